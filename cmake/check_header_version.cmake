# check_header_version(HEADER PREFIX): stops the configure step unless the
# header's PREFIX_MAJOR, PREFIX_MINOR and PREFIX_PATCH macros give the
# version that project() declares, so a release cannot ship the two apart.
function(check_header_version header prefix)
  file(STRINGS ${header} defines REGEX "^#define ${prefix}_(MAJOR|MINOR|PATCH) ")
  foreach(part MAJOR MINOR PATCH)
    set(value "")
    foreach(define IN LISTS defines)
      if(define MATCHES "^#define ${prefix}_${part} +([0-9]+) *$")
        set(value ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(value STREQUAL "")
      message(FATAL_ERROR "${header} lacks a numeric #define ${prefix}_${part}")
    endif()
    list(APPEND header_version ${value})
  endforeach()
  list(JOIN header_version "." header_version)
  if(NOT header_version VERSION_EQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${header} says version ${header_version} (${prefix}_MAJOR/MINOR/PATCH) "
      "but project() says ${PROJECT_VERSION}: make the two agree")
  endif()
endfunction()
