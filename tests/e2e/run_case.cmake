# Runs one end-to-end case; see CMakeLists.txt beside this file.
# Inputs: PROGRAM (the program to run), INPUT (the file piped in), EXPECTED
# (the whole expected output; when empty, only the exit status is checked),
# STATUS (the expected exit status), ACTUAL (where to keep the output; the
# standard error goes beside it, in ACTUAL.err). Optional: ARGS_FILE (a file
# holding the program's arguments, split as a shell would), EXPECTED_ERR (the
# whole expected standard error).
# A launcher such as valgrind may be put in front of the program through the
# environment variable QUORIN_E2E_LAUNCHER.
set(command ${PROGRAM})
if(DEFINED ENV{QUORIN_E2E_LAUNCHER} AND NOT "$ENV{QUORIN_E2E_LAUNCHER}" STREQUAL "")
  separate_arguments(launcher UNIX_COMMAND "$ENV{QUORIN_E2E_LAUNCHER}")
  set(command ${launcher} ${PROGRAM})
endif()

if(NOT "${ARGS_FILE}" STREQUAL "")
  file(READ ${ARGS_FILE} args_text)
  string(STRIP "${args_text}" args_text)
  separate_arguments(args UNIX_COMMAND "${args_text}")
  list(APPEND command ${args})
endif()

execute_process(COMMAND ${command}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${ACTUAL}
                ERROR_FILE ${ACTUAL}.err
                RESULT_VARIABLE status
                TIMEOUT 300)

if(NOT "${status}" STREQUAL "${STATUS}")
  message(SEND_ERROR "exit status: expected ${STATUS}, got ${status}")
endif()
# Compares the file ACTUAL_FILE with EXPECTED_FILE byte for byte and shows a
# diff when they differ.
function(compare_output expected_file actual_file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_file} ${actual_file}
                  RESULT_VARIABLE differ)
  if(differ)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u --text ${expected_file} ${actual_file})
    endif()
    message(SEND_ERROR "output differs from ${expected_file} (actual output kept in ${actual_file})")
  endif()
endfunction()

if(NOT "${EXPECTED}" STREQUAL "")
  compare_output(${EXPECTED} ${ACTUAL})
endif()
if(NOT "${EXPECTED_ERR}" STREQUAL "")
  compare_output(${EXPECTED_ERR} ${ACTUAL}.err)
endif()
