# Shows that a lock's protocol namespace keeps two incompatible copies of its
# header out of one program. For each HEADER:CLASS of LOCKS it compiles two
# translation units that pass one CLASS between them, and links them:
#   SAME=ON   both include HEADER as it is: the program must link;
#   SAME=OFF  the second includes a copy whose inline namespace
#             LOCK_protocol_vN is renamed (wherever the name occurs), as the
#             next protocol would be (the
#             headers it includes stay as they are): both units must compile
#             and the link must fail on the function they share.
# HEADER is a name in INCLUDE_DIR/spin_rwlock/, included as
# <spin_rwlock/HEADER>, and CLASS is named in namespace spin_rwlock. An entry
# HEADER:CLASS:OTHER renames the protocol of the header OTHER instead (one
# that HEADER includes): the lock of HEADER must change its names with it.
# BASE_INCLUDE_DIR, if given, comes after INCLUDE_DIR: the headers a copy in
# INCLUDE_DIR includes but that folder lacks.
# Run with cmake -P and -DLOCKS=h:C,h:C -DINCLUDE_DIR= -DWORK_DIR= -DCXX_COMPILER= -DSAME= [-DBASE_INCLUDE_DIR=]
cmake_minimum_required(VERSION 3.20)

function(run description expect_success)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect_success AND NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_result ${result} PARENT_SCOPE)
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

set(base_include "")
if(BASE_INCLUDE_DIR)
  set(base_include -I${BASE_INCLUDE_DIR})
endif()

file(REMOVE_RECURSE ${WORK_DIR})
string(REPLACE "," ";" LOCKS "${LOCKS}")
foreach(entry IN LISTS LOCKS)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 header)
  list(GET parts 1 lock_class)
  set(renamed ${header})
  list(LENGTH parts fields)
  if(fields GREATER 2)
    list(GET parts 2 renamed)
  endif()
  set(dir ${WORK_DIR}/${lock_class}_${renamed})
  set(other_include ${INCLUDE_DIR})
  if(NOT SAME)
    file(READ ${INCLUDE_DIR}/spin_rwlock/${renamed} text)
    # The name is the namespace's, or the first part of the macro that names
    # it with the configuration (platform.h).
    string(REGEX MATCH "(inline namespace |SPIN_RWLOCK_JOIN\\()[a-z_]+_protocol_v[0-9]+" found "${text}")
    if(NOT found)
      message(FATAL_ERROR "${renamed} has no inline namespace LOCK_protocol_vN: two versions would link together")
    endif()
    string(REGEX REPLACE "([a-z_]+_protocol_v[0-9]+)" "\\1_next" text "${text}")
    set(other_include ${dir}/next)
    file(WRITE ${other_include}/spin_rwlock/${renamed} "${text}")
  endif()
  file(WRITE ${dir}/holder.cpp
    "#include <spin_rwlock/${header}>\n"
    "void holdBriefly(spin_rwlock::${lock_class}& lock) { lock.lock(); lock.unlock(); }\n")
  file(WRITE ${dir}/caller.cpp
    "#include <spin_rwlock/${header}>\nvoid holdBriefly(spin_rwlock::${lock_class}& lock);\n"
    "int main() { static spin_rwlock::${lock_class} lock; holdBriefly(lock); }\n")
  run("compile holder.cpp against ${header}" ON
    ${CXX_COMPILER} -std=c++17 -pthread -I${INCLUDE_DIR} ${base_include} -c ${dir}/holder.cpp -o ${dir}/holder.o)
  run("compile caller.cpp against the other ${header}" ON
    ${CXX_COMPILER} -std=c++17 -pthread -I${other_include} -I${INCLUDE_DIR} ${base_include} -c ${dir}/caller.cpp
      -o ${dir}/caller.o)
  # Windows' WaitOnAddress, as the CMake target adds it.
  set(system_libraries "")
  if(CXX_COMPILER MATCHES "mingw")
    set(system_libraries -lsynchronization)
  endif()
  run("link" ${SAME} ${CXX_COMPILER} -pthread ${dir}/holder.o ${dir}/caller.o -o ${dir}/program ${system_libraries})
  if(SAME)
    message(STATUS "${lock_class}: one protocol links")
  elseif(step_result EQUAL 0)
    # STATUS keeps the line whole, for the test that matches it.
    message(STATUS "${lock_class}: two protocols (of ${renamed}) linked into one program")
    message(FATAL_ERROR "a header's protocol namespace does not keep two versions apart")
  elseif(NOT step_output MATCHES "undefined reference to `holdBriefly")
    message(FATAL_ERROR "${lock_class}: the link failed, but not on the shared function:\n${step_output}")
  else()
    message(STATUS "${lock_class}: two protocols (of ${renamed}) fail to link")
  endif()
endforeach()
