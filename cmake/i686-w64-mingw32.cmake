# Cross build for 32-bit Windows with the MinGW-w64 compilers of a Debian-like
# system (package g++-mingw-w64-i686). Use it through the windows-i686 preset,
# or with -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUORIN_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
