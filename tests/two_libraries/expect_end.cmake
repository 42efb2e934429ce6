# cmake -DCOMMAND=program|arg|... -DMESSAGE=regex -P expect_end.cmake
# Passes if COMMAND ends without success and its output matches MESSAGE: a
# process that found two copies of a table in use ends itself, saying so.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the process went on, where it should have ended:\n${output}")
elseif(NOT output MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the process ended (${result}) without saying \"${MESSAGE}\":\n${output}")
endif()
message(STATUS "ended (${result}): ${output}")
