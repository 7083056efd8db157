# Installation and packages: a .deb on Debian-like systems, a .zip on Windows.
# `cpack` in a build directory makes the package of that build's platform.
include(GNUInstallDirs)

set(QUORIN_CONTACT "Brenlo <brenlo@example.org>")

install(TARGETS quorin-demos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Directories made by the installation are rwxr-xr-x whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # The zip holds the program in bin\ and, next to it, what a reader opens
  # first: the README, the licence and the changes.
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
                ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)
  set(quorin_readme_dir .)
else()
  # The documentation as Debian lays it out: the terms in the machine-readable
  # copyright format, the changelog in Debian's syntax, both made from the
  # files at the root, and the manual page, the changelog compressed with
  # `gzip -9n` (no name, no time stamp, so the package is reproducible).
  find_program(QUORIN_GZIP gzip REQUIRED)
  set(docs ${PROJECT_BINARY_DIR}/package-docs)
  add_custom_command(
    OUTPUT ${docs}/copyright
    COMMAND
      ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DPACKAGE=${PROJECT_NAME}
      -DCONTACT=${QUORIN_CONTACT} -DOUTPUT=${docs}/copyright -P
      ${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake
    COMMENT "Writing the Debian copyright file from LICENSE"
    VERBATIM)
  add_custom_command(
    OUTPUT ${docs}/changelog.gz
    COMMAND
      ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DPACKAGE=${PROJECT_NAME}
      -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${QUORIN_CONTACT} -DOUTPUT=${docs}/changelog -P
      ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    COMMAND ${QUORIN_GZIP} -9nf ${docs}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    COMMENT "Writing the Debian changelog from CHANGELOG.md"
    VERBATIM)
  add_custom_command(
    OUTPUT ${docs}/quorin-demos.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/quorin-demos.1 ${docs}
    COMMAND ${QUORIN_GZIP} -9nf ${docs}/quorin-demos.1
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/quorin-demos.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(package_docs ALL DEPENDS ${docs}/copyright ${docs}/changelog.gz
                                             ${docs}/quorin-demos.1.gz)

  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${docs}/copyright ${docs}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${docs}/quorin-demos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(quorin_readme_dir ${CMAKE_INSTALL_DOCDIR})
endif()
# The documents and pictures the README links to (docs/trace.md, the format of
# --trace, among them), beside it as in the source tree, so that its links
# work where it is installed.
file(GLOB quorin_documents ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${quorin_documents} DESTINATION ${quorin_readme_dir}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images DESTINATION ${quorin_readme_dir}/docs)
# The lessons of examples/, for --replay, as the README shows them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples DESTINATION ${quorin_readme_dir}
        FILES_MATCHING PATTERN "*.txt")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Brenlo")
set(CPACK_PACKAGE_CONTACT ${QUORIN_CONTACT})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Debian's rules for the description: a summary of at most 80 characters with
# no final full stop, then paragraphs whose lines stay within 80 columns (CPack
# adds the leading space).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that demonstrates four classic graph\n"
    "algorithms on small graphs typed at the keyboard: the strongly connected\n"
    "components of a directed graph, Kruskal's minimum spanning tree, Dijkstra's\n"
    "shortest paths, and a depth-first and a breadth-first traversal. It can show\n"
    "each algorithm step by step and draw its results as Graphviz files.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
if(NOT WIN32 AND CMAKE_STRIP)
  set(CPACK_QUORIN_STRIP ${CMAKE_STRIP})
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStrip.cmake)
endif()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Files in the package keep their installed modes, and the control files get
# the modes Debian requires, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The dependencies (the C library, and the C++ runtime where it is not linked
# into the program) are read off the program by dpkg-shlibdeps where it is
# installed (package dpkg-dev); otherwise the versions that it finds for a
# build on Debian 12 stand in for them.
find_program(QUORIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORIN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  if(QUORIN_STATIC_CXX_RUNTIME)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36)")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 5.2)")
  endif()
endif()

include(CPack)
