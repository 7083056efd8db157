# Installation and packages: a .deb on Debian-like systems, a .zip on Windows.
# `cpack` in a build directory makes the package of that build's platform.
include(GNUInstallDirs)

install(TARGETS quorin-demos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Brenlo")
set(CPACK_PACKAGE_CONTACT "Brenlo <brenlo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that demonstrates four classic graph algorithms on small "
    "graphs typed at the keyboard: the strongly connected components of a directed graph, "
    "Kruskal's minimum spanning tree, Dijkstra's shortest paths, and a depth-first and a "
    "breadth-first traversal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies (the C and C++ runtime libraries) are read off the program
# by dpkg-shlibdeps where it is installed (package dpkg-dev); otherwise the
# versions that it finds for a build on Debian 12 stand in for them.
find_program(QUORIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORIN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 5.2)")
endif()

include(CPack)
