# 32-bit x86 Linux with a 64-bit time_t, as some distributions' 32-bit ports
# build by default: i686-linux-gnu.cmake with glibc's 64-bit time and file
# offsets.
#   cmake -S . -B build/i686-time64 --toolchain cmake/toolchains/i686-linux-gnu-time64.cmake
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)
set(CMAKE_C_FLAGS_INIT "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64")
set(CMAKE_CXX_FLAGS_INIT "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64")
