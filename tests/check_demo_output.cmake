# cmake -DCHECK=PROGRAM (-DDEMO=PROGRAM | -DRECORDED=FILE) [-DEMULATOR=...] -P check_demo_output.cmake
# Runs the demonstration DEMO with its standard output on a pipe into CHECK
# (tests/demo_output_check.cpp), or gives CHECK the lines of the recorded run
# RECORDED (a file of tests/fixtures/, its times and comments taken off);
# each program under EMULATOR, a cross build's (a list), if given. With DEMO
# it passes when the demonstration exits 0 with nothing on standard error
# and CHECK finds every promise kept; with RECORDED, when CHECK fails.
if(DEMO)
  execute_process(COMMAND ${EMULATOR} ${DEMO} COMMAND ${EMULATOR} ${CHECK}
    RESULTS_VARIABLE statuses OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 50)
  if(NOT statuses STREQUAL "0;0" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the demonstration and its check ended with ${statuses}:\n${output}standard error:\n${errors}")
  endif()
  message(STATUS "${output}")
  return()
endif()
file(STRINGS ${RECORDED} recorded)
set(lines "")
foreach(line IN LISTS recorded)
  if(line MATCHES "^[0-9.]+ (.*)$")
    string(APPEND lines "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
get_filename_component(name ${RECORDED} NAME_WE)
set(lines_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_lines.txt)
file(WRITE ${lines_file} "${lines}")
execute_process(COMMAND ${EMULATOR} ${CHECK} INPUT_FILE ${lines_file} RESULT_VARIABLE status OUTPUT_VARIABLE output
  TIMEOUT 50)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed the recorded run ${RECORDED}:\n${output}")
endif()
message(STATUS "${output}")
