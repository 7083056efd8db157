# Writes the Debian copyright file of the package, in Debian's machine-readable
# format, from the project's LICENSE (the MIT licence, which Debian names
# Expat), so that the package states the same terms. Run as a script:
#   cmake -DLICENSE=LICENSE -DPACKAGE=name -DCONTACT="Name <mail>"
#         -DOUTPUT=copyright -P DebianCopyright.cmake
foreach(variable LICENSE PACKAGE CONTACT OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "DebianCopyright.cmake needs -D${variable}=...")
  endif()
endforeach()

file(READ "${LICENSE}" text)
if(NOT text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "${LICENSE}: no line `Copyright (c) YEAR HOLDER` before the terms")
endif()
set(holder "${CMAKE_MATCH_1}")
set(terms "${CMAKE_MATCH_2}")
# Continuation lines of a field start with a space; an empty line is a `.`.
string(REPLACE "\n" "\n " terms " ${terms}")
string(REPLACE "\n \n" "\n .\n" terms "${terms}")

file(WRITE "${OUTPUT}"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${PACKAGE}\n"
     "Upstream-Contact: ${CONTACT}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "${terms}\n")
