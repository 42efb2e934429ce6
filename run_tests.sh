#!/usr/bin/env bash
# run_tests.sh [--list] [--only STEP[,STEP...]]... [--help]
#
# Builds the tree once per step (each in build/STEP/, warnings as errors)
# and runs its CTest tests: natively, then cross-built for Windows (run
# under Wine), aarch64 (under qemu-user) and i686 (with a 32-bit and a
# 64-bit time_t). First it installs the Debian packages that the selected
# steps lack when run as root, naming them first; otherwise it names them
# with the command that installs them and stops.
#
#   --list         the steps, one a line: name, expected time on 2 cores,
#                  what the step builds and runs, the Debian packages it uses
#   --only STEP    run only STEP; repeat it or give a comma list for more
#                  (--only=STEP works too); the steps keep the list's order
#   -h, --help     show this and exit
#
# Each step opens with a line that names it and its expected time; each
# phase (configure, build, test) ends with a line of its time, and a phase
# that runs longer prints a heartbeat line every 20 s. The output of each
# phase goes to build/STEP/PHASE.log. A failing phase shows the end of its
# log and the log's path, and the run stops there. The run ends with a
# summary of the steps and, as its very last line, the CTest tests counted
# over the steps that ran: "N passed, N failed". Exit status: 0 when every
# step passed, 2 for a bad option, otherwise the failing command's status.
set -euo pipefail
cd "$(dirname "$0")"

usage() { sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; }

# NAME|EXPECTED SECONDS ON 2 CORES|WHAT IT RUNS|CMAKE ARGUMENTS
# The times are from a fresh clone on 2 cores of a shared machine (taskset
# -c 0,1 beside other work); a quiet machine is faster. The cross steps'
# (at f778b05: windows 24 s, aarch64 55 s, i686 46 s, i686-time64 48 s;
# at 6c2c4bd, with both locks on Windows and the portable steps: portable
# 68 s, portable-tsan 25 s, windows 114 s, aarch64 92 s, i686 78 s,
# i686-time64 79 s)
# leave room for a busier one, on which aarch64 took 108 s. The default step's
# tests wait mostly on the model checks, the biggest of them 1.6 GB and
# 20 to 30 s of one core.
# Each step configures, builds and runs its tests. The arguments are split
# on blanks; "\ " is a blank inside one. With warnings as errors the
# g++ builds add -Wuseless-cast (CMakeLists.txt). What keeps the builds
# cheap: -O2 rather than CMake's -O3 for Release, and line tables rather than
# full debug information under the sanitizers (their reports still name the
# file and line of every frame); the timeline tool, which runs one thread, is
# left out under ThreadSanitizer (AddressSanitizer and the fuzzer check it);
# the deterministic suites, whose verdict is the same in every build, run in
# the two sanitizer builds only (tests/CMakeLists.txt), where they check more.
# The sanitizer builds link with lld, a third of ld's time for their
# programs (the plain build keeps ld: its two-library tests are about what
# the system's linker makes of visibility). The cross builds (toolchain
# files in cmake/toolchains/) build GoogleTest from its sources and only
# what the platform can show: the locks' suites, the demonstration's tests
# and the package and link checks, not the models, the benchmark or the
# timeline tool; at -O1, where their builds take most of their time.
cross="-DSPIN_RWLOCK_GTEST_SOURCE_DIR=/usr/src/googletest -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1\\ -DNDEBUG -DSPIN_RWLOCK_BUILD_MODEL=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_BUILD_TIMELINE=OFF"
toolchains=$PWD/cmake/toolchains
steps=(
  "default|240|the stresses, the demonstration's and the two-library tests, the model checks (SPIN, Relacy), the package, thread-safety and command-line checks, the benchmarks' smoke tests|-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2\\ -DNDEBUG -DSPIN_RWLOCK_BUILD_UNIT_TESTS=OFF"
  "tsan|70|every test of the locks and the programs under ThreadSanitizer|-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DSPIN_RWLOCK_SANITIZER=thread -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DSPIN_RWLOCK_BUILD_MODEL=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_BUILD_TIMELINE=OFF"
  "asan-ubsan|160|the same under AddressSanitizer and UndefinedBehaviorSanitizer, the benchmarks' smoke tests, and the recording reader under libFuzzer for SPIN_RWLOCK_FUZZ_SECONDS (tests/fuzz/CMakeLists.txt)|-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DSPIN_RWLOCK_SANITIZER=address;undefined -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DSPIN_RWLOCK_BUILD_MODEL=OFF -DSPIN_RWLOCK_BUILD_FUZZ=ON"
  "portable|70|every lock's suites on the standard library's platform (SPIN_RWLOCK_PORTABLE_PLATFORM), with its planted copies|-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2\\ -DNDEBUG -DSPIN_RWLOCK_PORTABLE_PLATFORM=ON -DSPIN_RWLOCK_BUILD_MODEL=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_BUILD_TIMELINE=OFF"
  "portable-tsan|30|the same under ThreadSanitizer|-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DSPIN_RWLOCK_SANITIZER=thread -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DSPIN_RWLOCK_PORTABLE_PLATFORM=ON -DSPIN_RWLOCK_BUILD_MODEL=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_BUILD_TIMELINE=OFF"
  "windows|120|MinGW-w64 under Wine: every lock's suites but what needs Linux, the exe-and-DLL one-table test and its planted copy, the package and link checks, the demonstration's output, a planted crash|--toolchain $toolchains/windows-x86_64-mingw.cmake $cross"
  "aarch64|90|every lock's suites, the demonstration's, package and link tests, a planted crash, under qemu-user on one host CPU|--toolchain $toolchains/aarch64-linux-gnu.cmake $cross"
  "i686|65|the same for 32-bit x86 with a 32-bit time_t|--toolchain $toolchains/i686-linux-gnu.cmake $cross"
  "i686-time64|65|the same with a 64-bit time_t (_TIME_BITS=64)|--toolchain $toolchains/i686-linux-gnu-time64.cmake $cross"
)

# A step whose emulator keeps a server: started after the configure phase,
# which makes what it serves, and stopped when the step ends, however it
# ends. Wine's server for the step's own prefix alone: a program then starts
# in about 50 ms instead of 0.4-0.6 s.
declare -A step_server=(
  [windows]="$toolchains/wine.sh $PWD/build/windows/wine-prefix"
)

# Every package a step uses by name, each with the path or command that
# shows it is there; nothing comes in only as another's recommendation.
# The sanitizers' and libFuzzer's runtimes for clang are libclang-rt-14-dev, for
# the clang 14 of Debian 12. The cross steps build GoogleTest from
# googletest's sources; the i686 steps run their dynamic programs (the
# two-library tests, the package consumers) with Debian's i386 runtime.
common_packages="cmake:cmake make:make"
declare -A step_packages=(
  [default]="g++:g++ gcc:cc clang:clang++ libgtest-dev:/usr/include/gtest/gtest.h libbenchmark-dev:/usr/include/benchmark/benchmark.h nlohmann-json3-dev:/usr/include/nlohmann/json.hpp relacy-dev:/usr/include/relacy/relacy.hpp spin:spin pkgconf:pkg-config python3:python3 lintian:lintian git:git"
  [tsan]="clang:clang++ lld:ld.lld libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.tsan-x86_64.a libgtest-dev:/usr/include/gtest/gtest.h libboost-thread-dev:/usr/include/boost/thread/lock_types.hpp"
  [asan-ubsan]="clang:clang++ lld:ld.lld libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.tsan-x86_64.a libgtest-dev:/usr/include/gtest/gtest.h libbenchmark-dev:/usr/include/benchmark/benchmark.h nlohmann-json3-dev:/usr/include/nlohmann/json.hpp libboost-thread-dev:/usr/include/boost/thread/lock_types.hpp"
  [windows]="g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix wine:wine wine64:/usr/lib/wine/wine64 googletest:/usr/src/googletest/CMakeLists.txt"
  [aarch64]="g++-aarch64-linux-gnu:aarch64-linux-gnu-g++ qemu-user:qemu-aarch64 googletest:/usr/src/googletest/CMakeLists.txt pkgconf:pkg-config"
  [i686]="g++-i686-linux-gnu:i686-linux-gnu-g++ googletest:/usr/src/googletest/CMakeLists.txt pkgconf:pkg-config libc6-i386:/lib/ld-linux.so.2 lib32stdc++6:/usr/lib32/libstdc++.so.6 lib32gcc-s1:/usr/lib32/libgcc_s.so.1"
)
step_packages[i686-time64]=${step_packages[i686]}
step_packages[portable]="g++:g++ libgtest-dev:/usr/include/gtest/gtest.h"
step_packages[portable-tsan]=${step_packages[tsan]}

heartbeat_s=20 tail_lines=40

die_usage() { echo "run_tests.sh: $1 (try --help)" >&2; exit 2; }

step_field() { local IFS='|' fields; read -ra fields <<<"$1"; echo "${fields[$2]}"; }

known_step() {
  local step
  for step in "${steps[@]}"; do [[ $(step_field "$step" 0) == "$1" ]] && return 0; done
  return 1
}

# The Debian packages a step uses, by name.
package_names() { local requirement; for requirement in $common_packages ${step_packages[$1]}; do echo "${requirement%%:*}"; done; }

list_steps() {
  local step name
  for step in "${steps[@]}"; do
    name=$(step_field "$step" 0)
    printf '%-14s ~%4s s  %s; packages: %s\n' "$name" "$(step_field "$step" 1)" "$(step_field "$step" 2)" \
      "$(package_names "$name" | xargs)"
  done
}

only=()
add_only() {
  local name names
  [[ -n $1 ]] || die_usage "--only needs a step name"
  IFS=, read -ra names <<<"$1"
  for name in "${names[@]}"; do
    known_step "$name" || die_usage "no step $name (the steps: $(list_steps | cut -d' ' -f1 | xargs))"
    only+=("$name")
  done
}

while (($#)); do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --list) list_steps; exit 0 ;;
    --only) (($# > 1)) || die_usage "--only needs a step name"; add_only "$2"; shift ;;
    --only=*) add_only "${1#*=}" ;;
    --list=*|--help=*) die_usage "${1%%=*} takes no value" ;;
    *) die_usage "unknown argument $1" ;;
  esac
  shift
done

selected=()
for step in "${steps[@]}"; do
  name=$(step_field "$step" 0)
  if ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" $name "* ]]; then selected+=("$step"); fi
done

jobs=$(nproc)
# Twice as many tests as cores at a time: many of them spend their time
# asleep (in child processes, in futex waits, at a hang limit a planted copy
# must reach), and none needs a core of its own. The model searches count
# against a memory budget of 2400 MB (model/memory_budget.json, and what each
# takes in model/CMakeLists.txt), which keeps a run under 3 GB.
test_jobs=$((2 * jobs))
passed=0 failed=0 run_started=$EPOCHSECONDS
step_names=() step_times=() step_details=() ticker_pid=""

# The server of the step that runs (step_server), if it has one.
server=""
start_server() {
  server=${step_server[$1]-}
  [[ -z $server ]] || $server --serve
}
stop_server() {
  [[ -n ${server-} ]] || return 0
  $server --stop
  server=""
}

# Whatever ends the run, its last lines are the summary and the count.
finish() {
  stop_ticker
  stop_server
  print_summary
  echo "$passed passed, $failed failed"
}
trap finish EXIT

# The packages of the selected steps, each once.
needed=()
for step in "${selected[@]}"; do
  for requirement in $common_packages ${step_packages[$(step_field "$step" 0)]}; do
    [[ " ${needed[*]} " == *" $requirement "* ]] || needed+=("$requirement")
  done
done
source scripts/require_packages.sh
require_packages run_tests.sh "${needed[@]}"

# malloc's memory in huge pages where the kernel gives them on request
# (transparent_hugepage "madvise"; no change where it gives them always or
# never): clang takes a fifth less time, g++ a twentieth, the model searches
# a third (model/check.sh asks for it too). The sanitizers' allocators
# ignore it.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1

# Any sanitizer report ends the test that made it with a non-zero status.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
export ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"

# How far a phase has got, from its log: ctest's count of finished tests,
# or the build tool's last progress mark.
progress_of() {
  local label=$1 log=$2
  if [[ $label == test ]]; then
    printf '%d tests done' "$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$log" || true)"
  else
    grep -oE '^\[ *[0-9]+(%|/[0-9]+)\]' "$log" | tail -n 1 | tr -d ' ' || true
  fi
}

start_ticker() {
  local label=$1 log=$2 started=$EPOCHSECONDS progress
  (
    # sleep's output elsewhere: a sleep left over after the kill must not
    # hold open a pipe that the run's output goes to.
    while sleep "$heartbeat_s" </dev/null >/dev/null 2>&1; do
      progress=$(progress_of "$label" "$log")
      echo "   ... $current_step: $label, $((EPOCHSECONDS - started)) s so far${progress:+, $progress}"
    done
  ) &
  ticker_pid=$!
}

stop_ticker() {
  [[ -n $ticker_pid ]] || return 0
  kill "$ticker_pid" 2>/dev/null || true
  wait "$ticker_pid" 2>/dev/null || true
  ticker_pid=""
}

# Adds the tests of a ctest log to the run's count, from ctest's line per
# finished test, so that a run cut short still counts what it ran. A test
# that skipped itself (one that needs another build's sanitizer) is neither.
count_tests() {
  local log=$1 results finished ok skipped
  # Each test's last line: a test run once more (the windows step; ctest
  # prints that run without the N/M count) counts by its second run.
  results=$(grep -E '^ *([0-9]+/[0-9]+ )?Test +#[0-9]+: ' "$log" |
    awk '{ match($0, /Test +#[0-9]+/); last[substr($0, RSTART, RLENGTH)] = $0 } END { for (t in last) print last[t] }' || true)
  finished=$(grep -cE 'Test +#' <<<"$results" || true)
  ok=$(grep -cE ' Passed +[0-9.]+ sec$' <<<"$results" || true)
  skipped=$(grep -cE '\*\*\*Skipped +[0-9.]+ sec$' <<<"$results" || true)
  passed=$((passed + ok)) failed=$((failed + finished - ok - skipped))
  step_note="$ok passed, $((finished - ok - skipped)) failed"
  ((skipped == 0)) || step_note+=", $skipped skipped"
}

# phase LABEL COMMAND...: runs COMMAND with its output in
# build/STEP/LABEL.log, under set -e even when COMMAND is a shell function.
phase() {
  local label=$1 log=build/$current_step/$1.log started=$EPOCHSECONDS status
  shift
  mkdir -p "build/$current_step"
  start_ticker "$label" "$log"
  set +e
  (set -e; "$@") >"$log" 2>&1
  status=$?
  set -e
  stop_ticker
  [[ $label == test ]] && count_tests "$log"
  phase_times+=("$label $((EPOCHSECONDS - started)) s")
  if ((status == 0)); then
    echo "   $label: $((EPOCHSECONDS - started)) s${step_note:+, $step_note}"
    return 0
  fi
  echo "   $label: FAILED after $((EPOCHSECONDS - started)) s${step_note:+, $step_note}"
  echo "-- last $tail_lines lines of $log, leaving out ctest's lines of passing tests:"
  grep -vE '^ +Start +[0-9]+: | Passed +[0-9.]+ sec$' "$log" | tail -n "$tail_lines" || true
  echo "-- full log: $log"
  record_step "FAILED in $label"
  exit "$status"
}

# "clang++ Debug" from the compiler and build type arguments, or the
# toolchain file's name.
describe_build() {
  local arg compiler=c++ type=RelWithDebInfo next=""
  for arg; do
    [[ $next == toolchain ]] && compiler=$(basename "$arg" .cmake)
    next=""
    case $arg in
      -DCMAKE_CXX_COMPILER=*) compiler=${arg#*=} ;;
      -DCMAKE_BUILD_TYPE=*) type=${arg#*=} ;;
      --toolchain) next=toolchain ;;
    esac
  done
  echo "$compiler $type"
}

run_step() {
  local number=$1 name expected args
  name=$(step_field "$2" 0) expected=$(step_field "$2" 1)
  read -a args <<<"$(step_field "$2" 3)"
  current_step=$name step_started=$EPOCHSECONDS phase_times=() step_note=""
  echo "== [$number/${#selected[@]}] $name ($(describe_build "${args[@]}")), expected about $expected s on 2 cores"
  phase configure cmake -S . -B "build/$name" -DSPIN_RWLOCK_WARNINGS_AS_ERRORS=ON "${args[@]}"
  start_server "$name"
  phase build cmake --build "build/$name" -j "$jobs"
  # A static i686 program of glibc 2.36 may crash in its start-up while it
  # reads GLIBC_TUNABLES (in __tunables_init's first mmap): its tests run
  # without the huge-pages setting, which only the builds need.
  local tunables=()
  [[ $name == i686* ]] && tunables=(env -u GLIBC_TUNABLES)
  # Under Wine one test at a time per core, and a failed test once more: on
  # 2 busy cores a program now and then never started (no output, 0.00 s)
  # or was killed as it exited after its test had passed, Wine's doing, not
  # the locks' (the Linux steps run the same suites without a second try).
  local jobs_here=$test_jobs again=()
  [[ $name == windows ]] && jobs_here=$jobs again=(--repeat until-pass:2)
  phase test "${tunables[@]}" ctest --test-dir "build/$name" --output-on-failure --no-tests=error -j "$jobs_here" "${again[@]}" \
    --resource-spec-file "$PWD/model/memory_budget.json"
  stop_server
  record_step "$step_note"
}

record_step() {
  local phases
  phases=$(IFS=,; echo "${phase_times[*]}")
  step_names+=("$current_step")
  step_times+=($((EPOCHSECONDS - step_started)))
  step_details+=("${phases//,/, }${1:+; $1}")
}

print_summary() {
  local i
  echo "== summary: ${#step_names[@]} of ${#selected[@]} steps in $((EPOCHSECONDS - run_started)) s on $jobs cores"
  for i in "${!step_names[@]}"; do
    printf '   %-14s %4d s   %s\n' "${step_names[i]}" "${step_times[i]}" "${step_details[i]}"
  done
}

for i in "${!selected[@]}"; do run_step $((i + 1)) "${selected[i]}"; done
