# 32-bit x86 Linux with a 32-bit time_t: Debian's g++-i686-linux-gnu (not
# gcc-multilib, which cannot be installed beside g++-aarch64-linux-gnu).
# The host runs the programs itself: static ones as they are, shared
# libraries and the programs that load them with Debian's i386 runtime
# (libc6-i386, lib32stdc++6, lib32gcc-s1).
#   cmake -S . -B build/i686 --toolchain cmake/toolchains/i686-linux-gnu.cmake
# A -DCMAKE_CXX_FLAGS=... on the command line replaces the flags set here:
# add to them with CMAKE_CXX_FLAGS_<CONFIG> instead.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
# Appended: a consumer may add roots of its own with -DCMAKE_FIND_ROOT_PATH.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(SPIN_RWLOCK_STATIC_PROGRAMS ON)
