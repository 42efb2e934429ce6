#!/usr/bin/env bash
# Builds every planted fault of tests/mutation/mutants.cmake into the
# FairSharedMutex test suites and runs them, then writes the table of what
# caught each (tests/mutation/results.md). See --help.
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() {
  cat <<'EOF'
Usage: tests/mutation/run_sweep.sh [OPTIONS]

Builds each planted fault listed in tests/mutation/mutants.cmake into the
FairSharedMutex suites (g++ Release) and runs them: first the suite the list
expects to catch it, then, if that does not, every other suite. Faults of
memory order (expected: tsan, memory-model or relacy:NAME) run the plain-data
stress under ThreadSanitizer (clang Debug) first; one that the check under
the C++ memory model catches (relacy:NAME) is caught by its planted copy
relacy_fair_planted_NAME, which the test command runs. Writes the table of
results.

Options:
  --jobs N        parallel compile jobs (default 4; the machine may be shared)
  --only NAMES    only these mutants (comma-separated), e.g. for a re-run: their
                  rows are replaced in place, the rest of the table (other rows,
                  notes written beside it) kept, and a line appended saying so
  --no-tsan       skip the ThreadSanitizer build
  --output FILE   the table (default tests/mutation/results.md)
  --build-dir DIR where the builds go (default build/sweep and build/sweep-tsan)
  -h, --help      this text

Exit status: 0 when every mutant is caught or listed as equivalent, speed
only, memory-model or relacy; 1 when one survives that should have been caught;
2 on a bad option.
EOF
}

jobs=4 only="" tsan=1 output=tests/mutation/results.md build_dir=build/sweep
while (($#)); do
  case $1 in
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --only) only=${2:?--only needs names}; shift 2 ;;
    --no-tsan) tsan=0; shift ;;
    --output) output=${2:?--output needs a file}; shift 2 ;;
    --build-dir) build_dir=${2:?--build-dir needs a directory}; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "run_sweep.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "run_sweep.sh: --jobs needs a positive number" >&2; exit 2; }

tsan_dir=$build_dir-tsan
suites=(lock stress wait_table edges clock syscall)
logs=$build_dir/logs
mkdir -p "$logs"

# name, expect, quick, sites, breaks, why: one line each, tab-separated.
mapfile -t listed < <(cmake -DHEADER_DIR=include/spin_rwlock -P tests/mutation/list.cmake)
declare -A expect breaks why sites result
names=()
for line in "${listed[@]}"; do
  IFS=$'\t' read -r name e _quick s b w <<<"$line"
  if [[ -n $only && ",$only," != *",$name,"* ]]; then continue; fi
  names+=("$name") expect[$name]=$e sites[$name]=$s breaks[$name]=$b why[$name]=${w:-}
done
((${#names[@]})) || { echo "run_sweep.sh: no mutant matches --only $only" >&2; exit 2; }
echo "== ${#names[@]} mutants"

# Warnings stay warnings: a mutant that only warns must still run.
configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DSPIN_RWLOCK_FAIR_SWEEP=ON -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_BUILD_MODEL=OFF \
    "$@" >"$logs/configure-$(basename "$dir").log" 2>&1
}

# build DIR TARGET...: builds what it can; a target that does not compile is
# built again alone, so that its log says why.
build() {
  local dir=$1; shift
  cmake --build "$dir" -j "$jobs" --target "$@" -- -k >"$logs/build-$(basename "$dir").log" 2>&1 || true
  local target
  for target in "$@"; do
    [[ -x $dir/tests/$target ]] || cmake --build "$dir" --target "$target" >"$logs/$target.log" 2>&1 || true
  done
}

# run DIR TARGET LABEL [RUNS]: runs a built suite up to its first failed test;
# sets caught to what caught the fault, or to nothing. A stress runs RUNS times, since a fault there
# shows only when the threads interleave at the wrong moment.
caught=""
run() {
  local dir=$1 target=$2 label=$3 runs=${4:-1} log=$logs/$2.run.log status i
  caught=""
  if [[ ! -x $dir/tests/$target ]]; then
    if grep -q "static assertion failed\|static_assert" "$logs/$target.log" 2>/dev/null; then
      caught="static_assert (does not compile)"
    else
      caught="does not compile (see $logs/$target.log)"
    fi
    return
  fi
  for ((i = 1; i <= runs; i++)); do
    set +e
    FAIR_STRESS_STALL=2 FAIR_STRESS_TIMEOUT=60 FAIR_STRESS_BUDGET=0 TSAN_OPTIONS="halt_on_error=1 exitcode=66" \
      timeout -k 5 240 "$dir/tests/$target" --gtest_fail_fast >"$log" 2>&1
    status=$?
    set -e
    ((status == 0)) && continue
    local failed
    # The failed tests by name, the first three of them.
    failed=$({ grep -oE '^\[  FAILED  \] [A-Za-z0-9_/]+\.[A-Za-z0-9_/.]+' "$log" || true; } |
      sed 's/^\[  FAILED  \] //' | sort -u | awk 'NR <= 3 { printf "%s%s", (NR > 1 ? ", " : ""), $0 }
        END { if (NR > 3) printf " and %d more", NR - 3 }')
    if grep -q "ThreadSanitizer: data race" "$log"; then caught="$label: ThreadSanitizer data race"
    elif grep -q "fair stress: stuck" "$log"; then caught="$label: hang (the stress's watchdog)"
    elif grep -q "fair stress: violation" "$log"; then caught="$label: torn or stale data"
    elif ((status == 124 || status == 137)); then caught="$label: hang (killed at the time limit)"
    elif [[ -n $failed ]]; then caught="$label: $failed"
    else caught="$label: exit status $status"
    fi
    ((runs == 1)) || caught+=" (run $i)"
    return 0
  done
}

# The suite the list expects to catch a mutant, to run first.
first_suite() {
  local e=${expect[$1]%%:*}
  case $e in
    stress|tsan) echo stress ;;
    lock|wait_table|edges|clock|syscall) echo "$e" ;;
    *) echo lock ;;
  esac
}
is_order() { [[ ${expect[$1]} == tsan || ${expect[$1]} == memory-model || ${expect[$1]} == relacy:* ]]; }

planted=()
for name in "${names[@]}"; do
  if ((sites[$name] == 0)); then result[$name]="not planted: the pattern no longer matches"; else planted+=("$name"); fi
done

if ((tsan)); then
  echo "== ThreadSanitizer: configure"
  configure "$tsan_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSPIN_RWLOCK_SANITIZER=thread
  targets=()
  for name in "${planted[@]}"; do is_order "$name" && targets+=("sweep_${name}_stress"); done
  if ((${#targets[@]})); then
    echo "== ThreadSanitizer: build ${#targets[@]} stresses"
    build "$tsan_dir" "${targets[@]}"
    for name in "${planted[@]}"; do
      is_order "$name" || continue
      # Fewer threads than the stress's default: ThreadSanitizer slows each
      # tenfold, and a missing order shows within the first run or never.
      FAIR_STRESS_THREADS=16 run "$tsan_dir" "sweep_${name}_stress" "stress under ThreadSanitizer" 2
      [[ -n $caught ]] && result[$name]=$caught
      echo "   $name: ${result[$name]:-not caught}"
    done
  fi
fi

echo "== default build: configure"
configure "$build_dir" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release
# First the expected suite of every mutant still standing, then the others.
for wave in expected others; do
  targets=()
  for name in "${planted[@]}"; do
    [[ -n ${result[$name]:-} ]] && continue
    first=$(first_suite "$name")
    if [[ $wave == expected ]]; then targets+=("sweep_${name}_$first"); continue; fi
    for suite in "${suites[@]}"; do [[ $suite == "$first" ]] || targets+=("sweep_${name}_$suite"); done
  done
  ((${#targets[@]})) || continue
  echo "== default build: ${#targets[@]} targets, the $wave suites"
  build "$build_dir" "${targets[@]}"
  for name in "${planted[@]}"; do
    [[ -n ${result[$name]:-} ]] && continue
    first=$(first_suite "$name")
    for suite in "${suites[@]}"; do
      if [[ $wave == expected ]]; then [[ $suite == "$first" ]] || continue; else [[ $suite != "$first" ]] || continue; fi
      runs=1
      [[ $suite == stress ]] && runs=3
      run "$build_dir" "sweep_${name}_$suite" "$suite" "$runs"
      if [[ -n $caught ]]; then result[$name]=$caught; break; fi
    done
    [[ $wave == others || -n ${result[$name]:-} ]] && echo "   $name: ${result[$name]:-survived}"
  done
done

# ---- The table ----
# The row of a mutant that this run checked.
row_of() {
  local name=$1 quick=$2 e=${expect[$1]} r=${result[$1]:-} mark=""
  case $e in
    equivalent|speed|memory-model)
      if [[ -n $r ]]; then r="caught by $r"; else r="$e: ${why[$name]}"; fi ;;
    relacy:*)
      if [[ -n $r ]]; then r="caught by $r"; else r="caught by relacy_fair_planted_${e#relacy:} (the check under the C++ memory model)"; fi ;;
    *)
      if [[ -z $r ]]; then r="**survived**"
      elif [[ $r == "not planted"* ]]; then r="**$r**"
      else r="caught by $r"
      fi ;;
  esac
  [[ $quick == TRUE ]] && mark=" (Q)"
  echo "| $name$mark | ${breaks[$name]} | $e | $r |"
}

declare -A fresh
for line in "${listed[@]}"; do
  IFS=$'\t' read -r name _e quick _rest <<<"$line"
  [[ -n ${expect[$name]:-} ]] && fresh[$name]=$(row_of "$name" "$quick")
done
date_now=$(date -u '+%Y-%m-%d %H:%M UTC')

if [[ -n $only && -f $output ]]; then
  # A re-run of some rows: the table keeps everything else it says (the
  # notes written beside it too), and gets a line saying what was re-run.
  updated=$(mktemp)
  while IFS= read -r row; do
    row_name=${row#| }
    row_name=${row_name%% *}
    if [[ $row == '| '* && -n ${fresh[$row_name]:-} ]]; then
      echo "${fresh[$row_name]}"
      unset "fresh[$row_name]"
    else
      echo "$row"
    fi
  done <"$output" >"$updated"
  for name in "${!fresh[@]}"; do echo "run_sweep.sh: $name has no row in $output; run the whole sweep to add it" >&2; done
  printf '\nRe-run by `run_sweep.sh --only %s` on %s: the rows of %s.\n' "$only" "$date_now" "$only" >>"$updated"
  mv "$updated" "$output"
else
  machine="$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores; $(g++ --version | head -1); $(clang++ --version | head -1); Linux $(uname -r)"
  {
    echo "# Planted faults in FairSharedMutex and what caught them"
    echo
    echo "Written by \`tests/mutation/run_sweep.sh\` on $date_now."
    echo "Machine: $machine."
    echo "Builds: g++ Release with every suite; clang Debug under ThreadSanitizer with the plain-data stress for the"
    echo "faults of memory order. The faults themselves are listed in tests/mutation/mutants.cmake; the quick ones"
    echo "(marked Q) are also checked by every run of the test command."
    echo
    echo "| mutant | what it breaks | expected | result |"
    echo "|---|---|---|---|"
    for line in "${listed[@]}"; do
      IFS=$'\t' read -r name _rest <<<"$line"
      [[ -n ${fresh[$name]:-} ]] && echo "${fresh[$name]}"
    done
  } >"$output"
fi
survivors=$(grep -c '^| [a-z0-9_]* .*[*][*]' "$output" || true)
[[ -n $only ]] || printf '\nSurvivors that should have been caught: %s of %s.\n' "$survivors" "${#listed[@]}" >>"$output"
echo "== $output: $survivors survivors in the table"
((survivors == 0))
