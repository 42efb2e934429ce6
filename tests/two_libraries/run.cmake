# cmake -DSOURCE_DIR= -DWORK_DIR= -DCXX_COMPILER=|-DTOOLCHAIN_FILE= -DINCLUDE_DIR= [-DGENERATOR=] -P run.cmake
# Configures and builds the two-library project (SOURCE_DIR) with
# CXX_COMPILER, or for another target with TOOLCHAIN_FILE (whose emulator
# runs its programs), in WORK_DIR, and runs its tests; fails if any fails.
cmake_minimum_required(VERSION 3.20)
function(run description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()
file(REMOVE_RECURSE ${WORK_DIR})
set(generator_args "")
if(GENERATOR)
  set(generator_args -G ${GENERATOR})
endif()
if(TOOLCHAIN_FILE)
  set(compiler_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
  set(CXX_COMPILER "the toolchain of ${TOOLCHAIN_FILE}")
else()
  set(compiler_args -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()
run("configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} ${generator_args} ${compiler_args}
  -DSPIN_RWLOCK_INCLUDE=${INCLUDE_DIR})
run("build" ${CMAKE_COMMAND} --build ${WORK_DIR} -j 2)
run("the tests" ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR} --output-on-failure -j 2)
string(REGEX MATCH "[0-9]+ tests passed, 0 tests failed out of [0-9]+|100% tests passed[^\n]*" summary "${step_output}")
message(STATUS "${CXX_COMPILER}: ${summary}")
