# 64-bit Windows: MinGW-w64's GCC with POSIX threads (Debian's
# g++-mingw-w64-x86-64-posix; the -win32 variant has no std::thread in GCC
# 12), the programs run under Wine (Debian's wine and wine64) through wine.sh
# beside this file, in a Wine prefix in the build folder.
#   cmake -S . -B build/windows --toolchain cmake/toolchains/windows-x86_64-mingw.cmake
# MSVC is neither claimed nor tested.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Appended: a consumer may add roots of its own with -DCMAKE_FIND_ROOT_PATH.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# MinGW's runtime DLLs are not on Wine's path: a program that needs one
# ends with status 53 and no message. Static programs need none.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${CMAKE_BINARY_DIR}/wine-prefix)
