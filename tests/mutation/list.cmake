# cmake -DHEADER_DIR=include/spin_rwlock -P tests/mutation/list.cmake
cmake_minimum_required(VERSION 3.20)
# One line per mutant, fields separated by tabs: name, expect, quick, the
# number of places its pattern matches in its file of HEADER_DIR, what it
# breaks, why.
include(${CMAKE_CURRENT_LIST_DIR}/mutation.cmake)
fair_mutants(names)
foreach(name ${names})
  foreach(field EXPECT QUICK PATTERN BREAKS WHY FILE)
    fair_mutant_get(${name} ${field} ${field})
  endforeach()
  file(READ ${HEADER_DIR}/${FILE} text)
  string(REGEX REPLACE "${PATTERN}" "@MUTANT_SITE@" marked "${text}")
  string(REGEX MATCHALL "@MUTANT_SITE@" sites "${marked}")
  list(LENGTH sites count)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}\t${EXPECT}\t${QUICK}\t${count}\t${BREAKS}\t${WHY}")
endforeach()
