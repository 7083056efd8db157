# Cross build for 32-bit Windows with the MinGW-w64 compilers of a Debian-like
# system (package g++-mingw-w64-i686). Use it through the windows-i686 preset,
# or with -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(QUORIN_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORIN_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORIN_MINGW_TRIPLET}-g++)

# Headers and libraries come from the cross environment only; build tools
# from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

