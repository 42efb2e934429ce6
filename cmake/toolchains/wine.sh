#!/bin/sh
# wine.sh PREFIX PROGRAM [ARGUMENT...]   runs a Windows program under Wine
# wine.sh PREFIX --create                makes the prefix, if it is not there
# wine.sh PREFIX --serve | --stop        keeps this prefix's wineserver up,
#                                        or stops it (no other prefix's)
#
# PREFIX is a Wine prefix of the build's own (CMake's emulator passes
# BUILD/wine-prefix). No display, no Wine messages, no Mono or Gecko
# installer. The prefix's crash handler is turned off: Wine's default one
# (winedbg --auto) prints a backtrace and lets a crashed program exit 0, so
# a crashing test would pass. With it off a crash exits with status 5.
# Making a prefix takes a few seconds and about 700 MB; a program then
# starts in about 50 ms while the server is kept up, 0.4-0.6 s otherwise.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
ready="$prefix/.crash-handler-off"

create() {
  [ -e "$ready" ] && return 0
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  [ -e "$ready" ] && return 0
  # Making a prefix has failed once on a busy machine ("could not load
  # kernel32.dll"): a prefix without its system files is made again, up to
  # three times, rather than marked ready.
  for attempt in 1 2 3; do
    rm -rf "$prefix"
    if wine wineboot --init && [ -e "$prefix/drive_c/windows/system32/kernel32.dll" ]; then
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d false /f
      # The registry reaches the prefix's files when the server exits.
      wineserver --wait
      : >"$ready"
      return 0
    fi
    echo "wine.sh: making the prefix $prefix failed (attempt $attempt of 3)" >&2
    wineserver --kill 2>/dev/null || true
  done
  return 1
}

case ${1-} in
  --create) create ;;
  # The first program of a new server starts the prefix's own services (a
  # few seconds on busy cores); a server kept up keeps them.
  --serve) create && wineserver --persistent </dev/null >/dev/null 2>&1 && wine cmd /c exit 0 </dev/null >/dev/null 2>&1 ;;
  --stop) wineserver --kill 2>/dev/null || true ;;
  *) create >/dev/null 2>&1 && exec wine "$@" ;;
esac
