# Runs one end-to-end case; see CMakeLists.txt beside this file.
# Inputs: PROGRAM (the program to run), INPUT (the file piped in), EXPECTED
# (the whole expected output; when empty, only the exit status is checked),
# STATUS (the expected exit status), ACTUAL (where to keep the output).
# A launcher such as valgrind may be put in front of the program through the
# environment variable QUORIN_E2E_LAUNCHER.
set(command ${PROGRAM})
if(DEFINED ENV{QUORIN_E2E_LAUNCHER} AND NOT "$ENV{QUORIN_E2E_LAUNCHER}" STREQUAL "")
  separate_arguments(launcher UNIX_COMMAND "$ENV{QUORIN_E2E_LAUNCHER}")
  set(command ${launcher} ${PROGRAM})
endif()

execute_process(COMMAND ${command}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${ACTUAL}
                RESULT_VARIABLE status
                TIMEOUT 300)

if(NOT "${status}" STREQUAL "${STATUS}")
  message(SEND_ERROR "exit status: expected ${STATUS}, got ${status}")
endif()
if(NOT "${EXPECTED}" STREQUAL "")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
                  RESULT_VARIABLE differ)
  if(differ)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u --text ${EXPECTED} ${ACTUAL})
    endif()
    message(SEND_ERROR "output differs from ${EXPECTED} (actual output kept in ${ACTUAL})")
  endif()
endif()
