# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files of the .deb: takes
# the .comment and .note sections out of the programs, as Debian's dh_strip
# does. CPack's own stripping leaves them, and they only name the compiler.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_QUORIN_STRIP} --remove-section=.comment --remove-section=.note
                          ${program} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CPACK_QUORIN_STRIP} failed on ${program}")
  endif()
endforeach()
