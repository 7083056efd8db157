# Runs one end-to-end case; see CMakeLists.txt beside this file.
# Inputs: PROGRAM (the program to run), CASE (the case path without extension),
# ACTUAL (where to keep the program's output for inspection).
set(expected_status 0)
if(EXISTS ${CASE}.status)
  file(STRINGS ${CASE}.status expected_status LIMIT_COUNT 1)
endif()

execute_process(COMMAND ${PROGRAM}
                INPUT_FILE ${CASE}.in
                OUTPUT_FILE ${ACTUAL}
                RESULT_VARIABLE status
                TIMEOUT 60)

set(failed FALSE)
if(NOT "${status}" STREQUAL "${expected_status}")
  message(SEND_ERROR "exit status: expected ${expected_status}, got ${status}")
  set(failed TRUE)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE}.out ${ACTUAL}
                RESULT_VARIABLE differ)
if(differ)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u --text ${CASE}.out ${ACTUAL})
  endif()
  message(SEND_ERROR "output differs from ${CASE}.out (actual output kept in ${ACTUAL})")
endif()
