#!/usr/bin/env bash
# Builds and runs every test. Installs what a fresh Debian machine lacks when
# run as root; otherwise names the packages and the command that installs them.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/require_packages.sh
require_packages run_tests.sh \
  cmake:cmake \
  g++:g++ \
  libgtest-dev:/usr/include/gtest/gtest.h \
  spin:spin \
  clang:clang++ \
  libbenchmark-dev:/usr/include/benchmark/benchmark.h

jobs=$(nproc)

# run_suite NAME CMAKE-ARGS...: configure, build and test one build of the tree
run_suite() {
  local name=$1; shift
  echo "== $name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "build/$name" -j "$jobs" >/dev/null
  ctest --test-dir "build/$name" --output-on-failure --no-tests=error -j "$jobs"
}

run_suite default

# The same tests again, model checks aside, under the sanitizers; clang
# compiles one build so that both compilers see the code with -Werror.
# Any report ends the test that made it with a non-zero status.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
export ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"
run_suite tsan -DCMAKE_CXX_COMPILER=clang++ -DSPIN_RWLOCK_SANITIZER=thread -DSPIN_RWLOCK_BUILD_MODEL=OFF
run_suite asan-ubsan -DCMAKE_CXX_COMPILER=g++ "-DSPIN_RWLOCK_SANITIZER=address;undefined" \
  -DSPIN_RWLOCK_BUILD_MODEL=OFF

# The recording reader under libFuzzer for a bounded time, in a small clang
# build of the fuzz target alone (tests/fuzz/).
run_suite fuzz -DCMAKE_CXX_COMPILER=clang++ -DSPIN_RWLOCK_BUILD_FUZZ=ON -DSPIN_RWLOCK_BUILD_DEMO=OFF \
  -DSPIN_RWLOCK_BUILD_TESTS=OFF -DSPIN_RWLOCK_BUILD_BENCH=OFF -DSPIN_RWLOCK_INSTALL=OFF
