# Builds and runs the example consumer against this project the way another
# project would use it, then checks what it printed. Run with cmake -P and:
#   MODE          find_package (install BUILD_DIR into a prefix first)
#                 or add_subdirectory (add SOURCE_DIR as a subdirectory)
#   SOURCE_DIR    this project's source tree
#   BUILD_DIR     this project's configured build tree
#   WORK_DIR      scratch directory, emptied first
#   CXX_COMPILER  compiler for the consumer
#   GENERATOR     CMake generator for the consumer

function(run_step description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_cached name expected)
  load_cache(${WORK_DIR}/build READ_WITH_PREFIX cached_ ${name})
  if(NOT "${cached_${name}}" MATCHES "${expected}")
    message(FATAL_ERROR "consumer cache: ${name} is '${cached_${name}}', expected '${expected}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(consumer_args
  -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror")

if(MODE STREQUAL "find_package")
  set(prefix ${WORK_DIR}/prefix)
  run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  run_step("configure consumer" ${CMAKE_COMMAND} ${consumer_args}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  # Found in our prefix, not in some other installed copy.
  expect_cached(spin_rwlock_DIR "^${prefix}/")
elseif(MODE STREQUAL "add_subdirectory")
  run_step("configure consumer" ${CMAKE_COMMAND} ${consumer_args} -DSPIN_RWLOCK_SOURCE_DIR=${SOURCE_DIR})
  # As a subproject it builds only the lock's target and installs nothing.
  foreach(option SPIN_RWLOCK_BUILD_DEMO SPIN_RWLOCK_BUILD_TESTS SPIN_RWLOCK_INSTALL)
    expect_cached(${option} "^OFF$")
  endforeach()
else()
  message(FATAL_ERROR "MODE must be find_package or add_subdirectory, not '${MODE}'")
endif()

run_step("build consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run_step("run consumer" ${WORK_DIR}/build/square_cache)
if(NOT step_output STREQUAL "100 squares cached, 0 wrong answers\n")
  message(FATAL_ERROR "consumer printed:\n${step_output}")
endif()
message(STATUS "${MODE}: ${step_output}")
