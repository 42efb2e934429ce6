# Reads the planted faults of mutants.cmake and writes planted copies of the
# header that holds each. Used by tests/CMakeLists.txt, model/relacy/ and, in
# script mode, by run_sweep.sh.
#
#   fair_mutants(OUT)                 the names, in the list's order
#   fair_mutant_get(NAME FIELD OUT)   EXPECT, WHY, BREAKS, PATTERN,
#                                     REPLACEMENT, DEFINES, FILE (the header,
#                                     fair_shared_mutex.h unless the entry
#                                     names another), QUICK or CHECKED
#                                     (TRUE/FALSE)
#   fair_mutant_plant(NAME HEADER_DIR DIR FOUND)
#                                     writes DIR/spin_rwlock/FILE, the copy of
#                                     HEADER_DIR/FILE with the fault; FOUND
#                                     says whether the pattern matched

set(FAIR_MUTATION_DIR ${CMAKE_CURRENT_LIST_DIR})

# Arguments are read one by one from ARGV#, so that a semicolon in a pattern
# stays part of it.
function(fair_mutant name)
  set(field "")
  set(quick FALSE)
  set(checked FALSE)
  set(defines "")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 1 ${last})
    set(arg "${ARGV${i}}")
    if(arg STREQUAL "QUICK")
      set(quick TRUE)
    elseif(arg STREQUAL "CHECKED")
      set(checked TRUE)
    elseif(arg MATCHES "^(EXPECT|WHY|BREAKS|PATTERN|REPLACEMENT|DEFINES|FILE)$")
      set(field ${arg})
    elseif(field STREQUAL "DEFINES")
      list(APPEND defines "${arg}")
    elseif(field STREQUAL "")
      message(FATAL_ERROR "mutant ${name}: ${arg} follows no field")
    else()
      set_property(GLOBAL PROPERTY "fair_mutant_${name}_${field}" "${arg}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "fair_mutant_${name}_QUICK" ${quick})
  set_property(GLOBAL PROPERTY "fair_mutant_${name}_CHECKED" ${checked})
  get_property(file GLOBAL PROPERTY "fair_mutant_${name}_FILE")
  if("${file}" STREQUAL "")
    set_property(GLOBAL PROPERTY "fair_mutant_${name}_FILE" fair_shared_mutex.h)
  endif()
  set_property(GLOBAL PROPERTY "fair_mutant_${name}_DEFINES" "${defines}")
  foreach(required EXPECT BREAKS PATTERN)
    get_property(value GLOBAL PROPERTY "fair_mutant_${name}_${required}")
    if("${value}" STREQUAL "")
      message(FATAL_ERROR "mutant ${name} has no ${required}")
    endif()
  endforeach()
  get_property(names GLOBAL PROPERTY fair_mutant_names)
  if(name IN_LIST names)
    message(FATAL_ERROR "mutant ${name} is listed twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY fair_mutant_names ${name})
endfunction()

function(fair_mutants out)
  get_property(names GLOBAL PROPERTY fair_mutant_names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(fair_mutant_get name field out)
  get_property(value GLOBAL PROPERTY "fair_mutant_${name}_${field}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(fair_mutant_plant name header_dir dir found_out)
  fair_mutant_get(${name} FILE file)
  file(READ ${header_dir}/${file} text)
  fair_mutant_get(${name} PATTERN pattern)
  fair_mutant_get(${name} REPLACEMENT replacement)
  string(REGEX MATCH "${pattern}" found "${text}")
  string(REGEX REPLACE "${pattern}" "${replacement}" planted "${text}")
  # A copy of another header, left by an earlier setting (a mutant whose FILE
  # moved), would shadow the real one.
  file(GLOB copies ${dir}/spin_rwlock/*)
  list(FILTER copies EXCLUDE REGEX "/${file}(\\.new)?$")
  if(copies)
    file(REMOVE ${copies})
  endif()
  file(WRITE ${dir}/spin_rwlock/${file}.new "${planted}")
  configure_file(${dir}/spin_rwlock/${file}.new ${dir}/spin_rwlock/${file} COPYONLY)
  if(found)
    set(${found_out} TRUE PARENT_SCOPE)
  else()
    set(${found_out} FALSE PARENT_SCOPE)
  endif()
endfunction()

include(${FAIR_MUTATION_DIR}/mutants.cmake)
