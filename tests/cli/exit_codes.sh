#!/usr/bin/env bash
# exit_codes.sh TABLE COMMAND [ARG...]: runs COMMAND once per row of TABLE and
# checks its exit status and which stream it wrote to. A row is
#   STATUS STREAM ARGUMENTS...
# STREAM "out": something on standard output and nothing on standard error
# (usage text); "err": a message on standard error and nothing on standard
# output; "any": the streams are not checked. ARGUMENTS are words as the
# shell splits them, with quotes; {tmp} stands for a scratch folder of the
# run and {src} for the source tree. Blank rows and rows starting with #
# are skipped. Every row is run; the test fails if any row did not match.
set -euo pipefail
if (($# < 2)); then echo "usage: exit_codes.sh TABLE COMMAND [ARG...]" >&2; exit 2; fi
table=$1; shift
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rows=0 failures=0
while IFS= read -r row || [[ -n $row ]]; do
  [[ -z ${row// } || $row == \#* ]] && continue
  row=${row//\{tmp\}/$tmp} row=${row//\{src\}/$src}
  read -r want stream rest <<<"$row"
  eval "arguments=($rest)"
  rows=$((rows + 1))
  status=0
  timeout 120 "$@" "${arguments[@]}" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  problem=""
  [[ $status == "$want" ]] || problem="exit status $status, expected $want"
  case $stream in
    out) [[ -s $tmp/out && ! -s $tmp/err ]] || problem+="${problem:+; }expected output on stdout only" ;;
    err) [[ -s $tmp/err && ! -s $tmp/out ]] || problem+="${problem:+; }expected a message on stderr only" ;;
    any) ;;
    *) problem="row with stream \"$stream\": use out, err or any" ;;
  esac
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
    echo "FAIL: $* $rest: $problem"
    sed 's/^/   stdout: /' "$tmp/out" | head -n 5
    sed 's/^/   stderr: /' "$tmp/err" | head -n 5
  else
    echo "ok:   $status $stream  $rest"
  fi
done <"$table"
echo "$rows rows, $failures failed"
((rows > 0 && failures == 0))
