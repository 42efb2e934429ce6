# Shows that a configuration macro keeps two translation units built with
# different settings out of one program. For HEADER and CLASS it compiles a
# unit that defines holdBriefly(CLASS&) and one that calls it, passing one
# lock between them:
#   both with DEFINE: the program must link (one setting);
#   the caller with DEFINE, the holder without: both units must compile and
#   the link must fail on the function they share.
# DEFINE is one compiler argument (-DNAME=VALUE, -D'NAME(args)=body'); with
# PRELUDE (a file), the units with DEFINE include that file first (what the
# setting names, for instance a platform).
# HEADER is a name in spin_rwlock/ of the first of INCLUDE_DIRS (a
# comma-separated list) that has it, CLASS a name in namespace spin_rwlock.
# Run with cmake -P and -DHEADER= -DCLASS= -DDEFINE= -DINCLUDE_DIRS=
# -DWORK_DIR= -DCXX_COMPILER=
cmake_minimum_required(VERSION 3.20)

function(run description expect_success)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect_success AND NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result}):\n${output}")
  endif()
  set(step_result ${result} PARENT_SCOPE)
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/holder.cpp
  "#include <spin_rwlock/${HEADER}>\n"
  "void holdBriefly(spin_rwlock::${CLASS}& lock) { lock.lock(); lock.unlock(); }\n")
file(WRITE ${WORK_DIR}/caller.cpp
  "#include <spin_rwlock/${HEADER}>\nvoid holdBriefly(spin_rwlock::${CLASS}& lock);\n"
  "int main() { static spin_rwlock::${CLASS} lock; holdBriefly(lock); }\n")
string(REPLACE "," ";" include_dirs "${INCLUDE_DIRS}")
list(TRANSFORM include_dirs PREPEND "-I")
set(compile ${CXX_COMPILER} -std=c++17 -pthread ${include_dirs} -c)
run("compile holder.cpp without ${DEFINE}" ON ${compile} ${WORK_DIR}/holder.cpp -o ${WORK_DIR}/holder.o)
set(setting "${DEFINE}")
if(PRELUDE)
  list(APPEND setting -include ${PRELUDE})
endif()
run("compile holder.cpp with ${DEFINE}" ON ${compile} ${setting} ${WORK_DIR}/holder.cpp -o ${WORK_DIR}/holder_set.o)
run("compile caller.cpp with ${DEFINE}" ON ${compile} ${setting} ${WORK_DIR}/caller.cpp -o ${WORK_DIR}/caller.o)
run("link both with ${DEFINE}" ON ${CXX_COMPILER} -pthread ${WORK_DIR}/holder_set.o ${WORK_DIR}/caller.o
  -o ${WORK_DIR}/same)
run("link" OFF ${CXX_COMPILER} -pthread ${WORK_DIR}/holder.o ${WORK_DIR}/caller.o -o ${WORK_DIR}/mixed)
if(step_result EQUAL 0)
  # STATUS keeps the line whole, for the test that matches it.
  message(STATUS "${CLASS}: a unit with ${DEFINE} linked with one without")
  message(FATAL_ERROR "the macro does not keep two settings apart")
elseif(NOT step_output MATCHES "undefined reference to `holdBriefly")
  message(FATAL_ERROR "${CLASS}: the link failed, but not on the shared function:\n${step_output}")
endif()
message(STATUS "${CLASS}: one setting links, two fail to link")
