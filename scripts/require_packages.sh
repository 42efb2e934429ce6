# Sourced by the scripts that build: require_packages CALLER PACKAGE:PROBE...
# Each PROBE shows that its Debian PACKAGE is installed: a path (starting
# with /, and it may hold a glob, for a path with a version in it) that must
# exist, or else a command that must be on PATH. Missing packages are named,
# then installed when running as root, with apt-get's own output and
# without the packages they only recommend (so every package a caller uses
# must be in its own list); otherwise the caller stops with the command that
# installs them.
require_packages() {
  local caller=$1 requirement package probe
  shift
  local missing=()
  for requirement; do
    package=${requirement%%:*} probe=${requirement#*:}
    if [[ $probe == /* ]]; then compgen -G "$probe" >/dev/null || missing+=("$package")
    else command -v "$probe" >/dev/null || missing+=("$package"); fi
  done
  ((${#missing[@]})) || return 0
  if [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
    echo "$caller: installing ${missing[*]} (apt-get install --no-install-recommends)"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "$caller: missing packages: ${missing[*]}" >&2
    echo "install them with: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
}
