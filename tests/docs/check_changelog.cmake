# Fails unless the newest numbered entry of CHANGELOG ("## [X.Y.Z]") is
# VERSION, the project's version. Run with cmake -P and -DCHANGELOG= -DVERSION=
cmake_minimum_required(VERSION 3.20)
file(STRINGS ${CHANGELOG} headings REGEX "^## ")
foreach(heading IN LISTS headings)
  if(heading MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\]")
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
      # STATUS keeps the line whole, for the test that matches it.
      message(STATUS "${CHANGELOG}: the newest entry says ${CMAKE_MATCH_1}, the project is ${VERSION}")
      message(FATAL_ERROR "the changelog's newest entry is not the project's version")
    endif()
    message(STATUS "${CHANGELOG}: the newest entry is ${VERSION}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "${CHANGELOG}: no entry '## [X.Y.Z]'")
