# cmake -DPROGRAM=... -DFILTER=... -DPLANTED=TRUE|FALSE [-DHEADER=NAME.h] [-DEMULATOR=...] -P expect_caught.cmake
# Passes if a test of PROGRAM that FILTER selects fails, or a sanitizer or
# the lock's check of its invariants reports the fault first: PROGRAM was
# built against a planted fault that those tests must catch. HEADER: the
# file in include/spin_rwlock/ that the fault was planted in; EMULATOR: the
# command that runs PROGRAM in a cross build (a list), if any.
if(NOT PLANTED)
  message(FATAL_ERROR "the fault was not planted: its pattern no longer matches include/spin_rwlock/${HEADER}")
endif()
# A hang is what many of these faults cause: the tests' hang limit is 5 s
# here instead of 20 s (FAIR_TEST_HANG_LIMIT, tests/fair_test_access.h).
execute_process(COMMAND ${CMAKE_COMMAND} -E env FAIR_TEST_HANG_LIMIT=5 ${EMULATOR} ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 100)
string(REGEX MATCHALL "\\[  FAILED  \\] [A-Za-z0-9_/.]+" failed "${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "the planted fault went unnoticed by ${FILTER}:\n${output}")
elseif(output MATCHES "runtime error: |ERROR: AddressSanitizer|WARNING: ThreadSanitizer")
  message(STATUS "caught by a sanitizer")
  return()
elseif(output MATCHES "spin_rwlock: broken invariant: ")
  # A build with SPIN_RWLOCK_CHECK_INVARIANTS (the sanitizer builds) stops at
  # the first word that breaks one, before the test can fail.
  message(STATUS "caught by the lock's check of its invariants")
  return()
elseif(NOT failed)
  message(FATAL_ERROR "${PROGRAM} ended with ${status} without a failed test:\n${output}")
endif()
list(REMOVE_DUPLICATES failed)
message(STATUS "caught: ${failed}")
