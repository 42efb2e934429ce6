# cmake -DPROGRAM=... [-DEMULATOR=...] -DRUNS=N -P check_planted_crash.cmake
# Runs tests/planted_crash.cpp under EMULATOR (a cross build's, a list, if
# any): each way of crashing, RUNS times, must end with a status that is not
# 0 (a failed test), and the program run plainly must exit 0. Several runs,
# since Wine's default crash handler let a crash exit 0 only some of the time
# (every time, in a program that had started a thread).
foreach(how segfault segfault_in_a_thread abort throw)
  foreach(run RANGE 1 ${RUNS})
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${how} RESULT_VARIABLE status OUTPUT_VARIABLE output
      ERROR_VARIABLE errors TIMEOUT 30)
    if(NOT output MATCHES "crashing: ${how}")
      message(FATAL_ERROR "the program did not run (${status}):\n${output}${errors}")
    endif()
    if(status STREQUAL "0")
      message(FATAL_ERROR "a crash (${how}) exited 0 in run ${run}: a crashing test would pass\n${output}${errors}")
    endif()
  endforeach()
  message(STATUS "${how}: ${status} in each of ${RUNS} runs")
endforeach()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output TIMEOUT 30)
if(NOT status STREQUAL "0" OR NOT output MATCHES "not crashing")
  message(FATAL_ERROR "the program run plainly ended with ${status}:\n${output}")
endif()
message(STATUS "no crash: 0")
