# cmake -DHEADERS=a.h,b.h -DINCLUDE_DIR= -P check_symbol_names.cmake
# The process-wide objects a header defines in assembler carry symbol names
# of their own, which the C++ name mangling does not version: each must name
# the header's protocol namespace (spin_rwlock_LOCK_protocol_vN_...), so
# that two protocols in one process keep their tables apart, as they keep
# their classes. Fails, naming each symbol that does not.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" headers "${HEADERS}")
set(failures "")
foreach(header IN LISTS headers)
  file(READ ${INCLUDE_DIR}/spin_rwlock/${header} text)
  # The namespace, or the first part of the macro that names it with the
  # configuration (platform.h).
  string(REGEX MATCH "(inline namespace |SPIN_RWLOCK_JOIN\\()([a-z_]+_protocol_v[0-9]+)" found "${text}")
  set(protocol ${CMAKE_MATCH_2})
  string(REGEX MATCHALL "\"spin_rwlock_[a-z0-9_]+\"" symbols "${text}")
  list(REMOVE_DUPLICATES symbols)
  if(NOT symbols)
    continue()
  endif()
  if(NOT protocol)
    list(APPEND failures "${header} defines process-wide symbols but has no protocol namespace")
    continue()
  endif()
  foreach(symbol IN LISTS symbols)
    string(REPLACE "\"" "" symbol "${symbol}")
    if(NOT symbol MATCHES "^spin_rwlock_${protocol}_")
      list(APPEND failures "${header}: ${symbol} does not name the protocol ${protocol}")
    else()
      message(STATUS "${header}: ${symbol}")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "FAIL:\n  ${report}")
endif()
