# Checks that the web page's npm package carries the project's version and
# licence: "version" and "license" of web/package.json and of its root entries
# in web/package-lock.json must be project(VERSION) and the SPDX name of
# LICENSE. Run as a script:
#   cmake -DVERSION=x.y.z -DSOURCE_DIR=top-of-the-tree -P package_metadata.cmake
foreach(variable VERSION SOURCE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "package_metadata.cmake needs -D${variable}=...")
  endif()
endforeach()

# LICENSE's first line names the licence; its SPDX identifier is what npm
# takes.
file(STRINGS ${SOURCE_DIR}/LICENSE title LIMIT_COUNT 1)
if(title STREQUAL "MIT License")
  set(licence MIT)
else()
  message(FATAL_ERROR "LICENSE starts with '${title}': give its SPDX identifier in "
                      "tests/web/package_metadata.cmake")
endif()

set(problems)
# Compares one field of a JSON document with what it must be.
function(expect file json want field)
  string(JSON got ERROR_VARIABLE error GET "${json}" ${ARGN})
  if(error)
    set(got "(none)")
  endif()
  if(NOT got STREQUAL want)
    set(problems "${problems}\n  ${file}: ${field} is '${got}', must be '${want}'" PARENT_SCOPE)
  endif()
endfunction()

file(READ ${SOURCE_DIR}/web/package.json json)
expect(web/package.json "${json}" "${VERSION}" "version" version)
expect(web/package.json "${json}" "${licence}" "license" license)
file(READ ${SOURCE_DIR}/web/package-lock.json json)
expect(web/package-lock.json "${json}" "${VERSION}" "version" version)
# The lock file's entry for the package itself is named "".
string(JSON root ERROR_VARIABLE error GET "${json}" packages "")
expect(web/package-lock.json "${root}" "${VERSION}" "packages[\"\"].version" version)
expect(web/package-lock.json "${root}" "${licence}" "packages[\"\"].license" license)

if(problems)
  message(FATAL_ERROR "The web page's package does not carry the project's version "
                      "(${VERSION}, project(VERSION) in CMakeLists.txt) and licence "
                      "(${licence}, LICENSE):${problems}")
endif()
message(STATUS "web/package.json and its lock file: version ${VERSION}, licence ${licence}")
