# Runs a program built with ThreadSanitizer and checks what it reported.
#   cmake -DPROGRAM=path -DARGS=a;b -DEXPECT=none|REGEX -P expect_report.cmake
# EXPECT none: the program exits 0 and ThreadSanitizer reports nothing;
# otherwise its output must match REGEX (the exit status is the report's).
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "none")
  if(NOT status EQUAL 0 OR output MATCHES "ThreadSanitizer")
    message(FATAL_ERROR "expected no report, got status ${status}:\n${output}")
  endif()
  message(STATUS "no report, as expected")
elseif(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected a report matching '${EXPECT}', got status ${status}:\n${output}")
else()
  message(STATUS "reported '${EXPECT}', as expected")
endif()
