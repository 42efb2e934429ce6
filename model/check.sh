#!/usr/bin/env bash
# check.sh WORKDIR MODEL EXPECT SPIN-ARGS CC-ARGS PAN-ARGS [EXPLAIN]
#
# Generates the verifier for MODEL with spin, compiles it with cc (with clang
# where CC-ARGS ask for -O0 and clang is there: it compiles the verifier in
# half the time at -O0) and runs it in WORKDIR. EXPECT "no error" needs a
# complete search without error and with no unreached code in the workers'
# bodies (a worker that never gets past some step is a fault too). EXPECT
# "unreached: TEXT" needs a complete search without error that leaves
# unreached a worker's statement on a line of the model that contains TEXT.
# EXPECT "no error in a partial search" needs no error in a search that may be
# incomplete (bitstate hashing, a bounded depth): it finds faults but proves
# nothing, and it must have stored a thousand states at least. Any other
# EXPECT is a message that pan must print (the check must fail that way), and
# its trail is then shown one step of the C++ code per line, by the awk script
# EXPLAIN in this folder (explain_trail.awk unless given). The argument
# strings are split on blanks.
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0; fi
if (($# < 6 || $# > 7)); then
  echo "check.sh: needs WORKDIR MODEL EXPECT SPIN-ARGS CC-ARGS PAN-ARGS [EXPLAIN] (try --help)" >&2; exit 2
fi
workdir=$1 model=$2 expect=$3
read -ra spin_args <<<"$4"
read -ra cc_args <<<"$5"
read -ra pan_args <<<"$6"
here=$(cd "$(dirname "$0")" && pwd)
explain=$here/${7:-explain_trail.awk}

mkdir -p "$workdir" && cd "$workdir"
rm -f ./*.trail
cp "$model" model.pml
spin "${spin_args[@]}" -a model.pml >/dev/null
compiler=cc
if [[ " ${cc_args[*]} " == *" -O0 "* ]] && command -v clang >/dev/null; then compiler=clang; fi
$compiler -O2 -w -o pan pan.c "${cc_args[@]}"
# malloc's memory in huge pages where the kernel gives them on request
# (transparent_hugepage "madvise"): the search looks its hash table and
# states up at random, and takes a third less time so (the biggest fair
# model search: 31 s to 21 s of one core). run_tests.sh has asked already.
tunables=${GLIBC_TUNABLES:-}
[[ :$tunables: == *:glibc.malloc.hugetlb=* ]] || tunables=${tunables:+$tunables:}glibc.malloc.hugetlb=1
GLIBC_TUNABLES=$tunables ./pan "${pan_args[@]}" >pan.out 2>&1 || true
grep -E 'pan:1:|^State-vector|states, stored|total actual memory|elapsed time' pan.out

# The statements of the workers (proctypes, with the inlines they use) that
# no state reached, each as pan names it and then its line of the model.
# Every worker loops for ever, so its "-end-" is never reached; init and the
# never claims are not workers.
unreached_in_workers() {
  awk '/^unreached in proctype / { on = 1; next }
       /^unreached in / { on = 0 }
       on && /^\tmodel\.pml:[0-9]+,/ && !/"-end-"/ {
         split($1, at, /[:,]/); sub(/^\t/, ""); print $0 "  |" at[2] "|" }' pan.out |
  while IFS='|' read -r named line _; do
    printf '%s %s\n' "$named" "$(sed -n "${line}p" model.pml | sed 's/^ *//')"
  done
}

search_complete_without_error() {
  if grep -qE 'search depth too small|Search not completed' pan.out; then
    echo "FAIL: the search did not cover the whole state space" >&2; exit 1
  fi
  # A search for acceptance cycles must have had a claim to search with.
  if [[ " ${pan_args[*]} " == *" -a "* ]] && ! grep -qE 'acceptance +cycles.*\+' pan.out; then
    echo "FAIL: pan searched for no acceptance cycle (is the claim there?)" >&2; exit 1
  fi
  grep -q 'errors: 0$' pan.out || { echo "FAIL: SPIN found an error" >&2; exit 1; }
}

if [[ $expect == "no error" ]]; then
  search_complete_without_error
  unreached=$(unreached_in_workers)
  if [[ -n $unreached ]]; then
    printf 'FAIL: code of a worker is never reached:\n%s\n' "$unreached" >&2; exit 1
  fi
  echo "PASS: no error in the whole state space, every step of every worker reached"
elif [[ $expect == "no error in a partial search" ]]; then
  grep -q 'errors: 0$' pan.out || { echo "FAIL: SPIN found an error" >&2; exit 1; }
  # A search that ran out of memory, or never got going, found nothing.
  if grep -q 'out of memory' pan.out; then echo "FAIL: pan ran out of memory" >&2; exit 1; fi
  stored=$(awk '/states, stored/ { print int($1); exit }' pan.out)
  ((${stored:-0} >= 1000)) || { echo "FAIL: the search stored ${stored:-no} states: it searched nothing" >&2; exit 1; }
  echo "PASS: no error in the states searched (a partial search: it proves nothing)"
elif [[ $expect == unreached:* ]]; then
  search_complete_without_error
  unreached=$(unreached_in_workers)
  printf '%s\n' "$unreached"
  grep -qF -- "${expect#unreached: }" <<<"$unreached" ||
    { echo "FAIL: SPIN did not report unreached: ${expect#unreached: }" >&2; exit 1; }
  echo "PASS: SPIN reported unreached: ${expect#unreached: }"
else
  grep -qF "$expect" pan.out || { echo "FAIL: SPIN did not report: $expect" >&2; exit 1; }
  spin "${spin_args[@]}" -t -p -g model.pml 2>&1 | awk -v model=model.pml -f "$explain" >trail.txt
  # awk, not head: head leaves early, and the writer's SIGPIPE would fail the
  # check under pipefail whenever it lost that race.
  if grep -q 'repeats for ever' trail.txt; then awk '/repeats for ever/ { on = 1 } on && shown++ < 60' trail.txt
  else tail -n 40 trail.txt; fi
  echo "PASS: SPIN reported: $expect"
fi
