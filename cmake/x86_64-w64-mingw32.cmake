# Cross build for 64-bit Windows with the MinGW-w64 compilers of a Debian-like
# system (package g++-mingw-w64-x86-64). Use it through the windows-x86_64
# preset, or with -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake. CI
# runs the end-to-end cases against this build under wine64 on hosts that
# cannot execute 32-bit code.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUORIN_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
