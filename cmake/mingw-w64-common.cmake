# The part of the MinGW-w64 toolchain files that both targets share: the
# cross compilers of a Debian-like system, named after QUORIN_MINGW_TRIPLET,
# which the including toolchain file sets.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${QUORIN_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORIN_MINGW_TRIPLET}-g++)

# Headers and libraries come from the cross environment only; build tools
# from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
