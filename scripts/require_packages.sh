# Sourced by the scripts that build: require_packages CALLER PACKAGE:PROBE...
# Each PROBE shows that its Debian PACKAGE is installed: a path (starting
# with /) that must exist, or else a command that must be on PATH. Missing
# packages are installed when running as root; otherwise they are named with
# the command that installs them, and the caller stops.
require_packages() {
  local caller=$1 requirement package probe
  shift
  local missing=()
  for requirement; do
    package=${requirement%%:*} probe=${requirement#*:}
    if [[ $probe == /* ]]; then [[ -e $probe ]] || missing+=("$package")
    else command -v "$probe" >/dev/null || missing+=("$package"); fi
  done
  ((${#missing[@]})) || return 0
  if [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
    echo "$caller: installing ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "$caller: missing packages: ${missing[*]}" >&2
    echo "install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}
