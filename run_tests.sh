#!/usr/bin/env bash
# Builds and runs every test. Installs what a fresh Debian machine lacks when
# run as root; otherwise names the packages and the command that installs them.
#
# The work is a list of steps (plan, below). Each prints one line as it goes,
#   == [2/4] tsan (clang++ Release): configure ... build ... test (41 s)
# and keeps its output in logs under build/NAME/; a failing step shows the
# end of its log and the log's path, and the run stops with its status.
# The run ends with a summary of the steps and their times.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/require_packages.sh
require_packages run_tests.sh \
  cmake:cmake \
  g++:g++ \
  libgtest-dev:/usr/include/gtest/gtest.h \
  spin:spin \
  clang:clang++ \
  libbenchmark-dev:/usr/include/benchmark/benchmark.h \
  pkgconf:pkg-config \
  ninja-build:ninja

jobs=$(nproc)
tail_lines=40

# Any sanitizer report ends the test that made it with a non-zero status.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
export ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"

# The steps, in order; one line each. Every build treats warnings as errors.
# The running builds cover g++ Release (with the model checks) and g++ Debug
# (under AddressSanitizer and UndefinedBehaviorSanitizer); clang's optimized
# code runs under ThreadSanitizer. Builds that only compile add clang Debug
# and Release, with Ninja. plan is called twice, first only to count the
# steps, so it holds nothing but step lines.
plan() {
  run_suite default -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release
  run_suite tsan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSPIN_RWLOCK_SANITIZER=thread -DSPIN_RWLOCK_BUILD_MODEL=OFF
  run_suite asan-ubsan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
    "-DSPIN_RWLOCK_SANITIZER=address;undefined" -DSPIN_RWLOCK_BUILD_MODEL=OFF
  compile_suite clang-debug -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
  compile_suite clang-release -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release
  # The recording reader under libFuzzer for a bounded time, in a small clang
  # build of the fuzz target alone (tests/fuzz/).
  run_suite fuzz -DCMAKE_CXX_COMPILER=clang++ -DSPIN_RWLOCK_BUILD_FUZZ=ON -DSPIN_RWLOCK_BUILD_DEMO=OFF \
    -DSPIN_RWLOCK_BUILD_TESTS=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_INSTALL=OFF
}

# step NAME COMMAND...: a step of its own; COMMAND's output goes to
# build/NAME/step.log.
step() {
  local name=$1; shift
  begin_step "$name" || return 0
  phase run "build/$name/step.log" "$@"
  end_step
}

# run_suite NAME CMAKE-ARGS...: configure, build and test one build of the
# tree in build/NAME.
run_suite() {
  local name=$1; shift
  begin_step "$name" "$(describe_build "$@")" || return 0
  configure_and_build "build/$name" "$@"
  phase test "build/$name/test.log" ctest --test-dir "build/$name" --output-on-failure --no-tests=error -j "$jobs"
  end_step "$(grep -o 'out of [0-9]*' "build/$name/test.log" | sed 's/out of \(.*\)/\1 tests/')"
}

# compile_suite NAME CMAKE-ARGS...: configure and build only, where another
# build runs the tests.
compile_suite() {
  local name=$1; shift
  begin_step "$name" "$(describe_build "$@")" || return 0
  configure_and_build "build/$name" "$@"
  end_step "compiled only"
}

configure_and_build() {
  local dir=$1; shift
  phase configure "$dir/configure.log" cmake -S . -B "$dir" -DSPIN_RWLOCK_WARNINGS_AS_ERRORS=ON "$@"
  phase build "$dir/build.log" cmake --build "$dir" -j "$jobs"
}

# "clang++ Debug, Ninja" from the compiler, build type and generator arguments.
describe_build() {
  local arg compiler=c++ type=RelWithDebInfo generator="" next_is_generator=0
  for arg; do
    if ((next_is_generator)); then generator=", $arg" next_is_generator=0; fi
    case $arg in
      -DCMAKE_CXX_COMPILER=*) compiler=${arg#*=} ;;
      -DCMAKE_BUILD_TYPE=*) type=${arg#*=} ;;
      -G) next_is_generator=1 ;;
    esac
  done
  echo "$compiler $type$generator"
}

planning=0 steps_total=0 step_number=0
step_names=() step_times=() step_details=()

# begin_step NAME [DESCRIPTION]: fails while the plan is only being counted.
begin_step() {
  step_number=$((step_number + 1))
  ((planning == 0)) || return 1
  current_step=$1 step_started=$SECONDS phase_times=() phase_separator=""
  printf '== [%d/%d] %s%s:' "$step_number" "$steps_total" "$1" "${2:+ ($2)}"
}

# phase LABEL LOG COMMAND...: runs COMMAND with its output in LOG, under
# set -e even when COMMAND is a shell function.
phase() {
  local label=$1 log=$2; shift 2
  mkdir -p "$(dirname "$log")"
  printf '%s %s' "$phase_separator" "$label"
  phase_separator=" ..."
  local started=$SECONDS status
  set +e
  (set -e; "$@") >"$log" 2>&1
  status=$?
  set -e
  phase_times+=("$label $((SECONDS - started)) s")
  if ((status != 0)); then
    printf ' FAILED (%d s)\n' $((SECONDS - step_started))
    echo "-- last $tail_lines lines of $log, leaving out ctest's lines of passing tests:"
    grep -vE '^ +Start +[0-9]+: | Passed +[0-9.]+ sec$' "$log" | tail -n "$tail_lines" || true
    echo "-- full log: $log"
    record_step "FAILED in $label"
    print_summary
    exit "$status"
  fi
}

# end_step [NOTE]
end_step() {
  printf ' (%d s)\n' $((SECONDS - step_started))
  record_step "${1:-}"
}

record_step() {
  local phases
  phases=$(IFS=,; echo "${phase_times[*]}")
  step_names+=("$current_step")
  step_times+=($((SECONDS - step_started)))
  step_details+=("${phases//,/, }${1:+; $1}")
}

print_summary() {
  local i
  echo "== summary: ${#step_names[@]} of $steps_total steps in $((SECONDS - run_started)) s on $jobs cores"
  for i in "${!step_names[@]}"; do
    printf '   %-14s %4d s   %s\n' "${step_names[i]}" "${step_times[i]}" "${step_details[i]}"
  done
}

planning=1; plan; planning=0
steps_total=$step_number step_number=0 run_started=$SECONDS
plan
print_summary
