# Writes the Debian changelog of the package from CHANGELOG.md, in Debian's
# changelog syntax, one entry per version, newest first. Run as a script:
#   cmake -DCHANGELOG=CHANGELOG.md -DPACKAGE=name -DVERSION=x.y.z
#         -DMAINTAINER="Name <mail>" -DOUTPUT=changelog -P DebianChangelog.cmake
# CHANGELOG.md has a heading `## VERSION (YYYY-MM-DD)` per version and a
# bullet list under it, whose items may go on over lines indented by two
# spaces. The newest version must be VERSION, the project's version, so the
# package never ships a changelog that forgot the release it is part of.
foreach(variable CHANGELOG PACKAGE VERSION MAINTAINER OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "DebianChangelog.cmake needs -D${variable}=...")
  endif()
endforeach()

# The day of the week, 0 for Sunday (Sakamoto's method), for the RFC 5322
# date that Debian's changelog syntax wants.
function(day_of_week year month day result)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(${result} ${weekday} PARENT_SCOPE)
endfunction()

set(entries "")
set(entry "")
set(item "")
set(newest "")

# Appends the item gathered so far to the entry, as `  * ` and its words,
# wrapped to lines of at most 80 characters.
macro(flush_item)
  if(NOT item STREQUAL "")
    string(REPLACE "`" "" item "${item}")
    string(REGEX MATCHALL "[^ ]+" words "${item}")
    set(line "  *")
    foreach(word IN LISTS words)
      string(REGEX REPLACE "@[a-z]+@" "." shown "${line} ${word}")
      string(LENGTH "${shown}" length)
      if(length GREATER 80)
        string(APPEND entry "${line}\n")
        set(line "   ")
      endif()
      string(APPEND line " ${word}")
    endforeach()
    string(APPEND entry "${line}\n")
    set(item "")
  endif()
endmacro()

macro(flush_entry)
  flush_item()
  if(NOT entry_version STREQUAL "")
    string(APPEND entries "${PACKAGE} (${entry_version}) unstable; urgency=medium\n\n"
                          "${entry}\n -- ${MAINTAINER}  ${entry_date}\n\n")
  endif()
  set(entry "")
endmacro()

set(entry_version "")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(day_names Sun Mon Tue Wed Thu Fri Sat)
# The text is split into a CMake list of lines; the characters that a list
# would take as separators or brackets wait behind placeholders until the end.
file(READ "${CHANGELOG}" text)
string(REPLACE ";" "@semicolon@" text "${text}")
string(REPLACE "[" "@open@" text "${text}")
string(REPLACE "]" "@close@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    # Every string() call clears CMAKE_MATCH_n: take the parts first.
    set(heading_version "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_2}")
    set(month_text "${CMAKE_MATCH_3}")
    set(day_text "${CMAKE_MATCH_4}")
    flush_entry()
    set(entry_version "${heading_version}")
    # Leading zeros would make math() read octal.
    string(REGEX REPLACE "^0" "" month "${month_text}")
    string(REGEX REPLACE "^0" "" day "${day_text}")
    day_of_week(${year} ${month} ${day} weekday)
    list(GET day_names ${weekday} day_name)
    math(EXPR month_index "${month} - 1")
    list(GET month_names ${month_index} month_name)
    set(entry_date "${day_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000")
    if(newest STREQUAL "")
      set(newest "${entry_version}")
    endif()
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "${CHANGELOG}: a version heading must read `## VERSION (YYYY-MM-DD)`: ${line}")
  elseif(entry_version STREQUAL "")
    # The title and the introduction above the first version.
  elseif(line MATCHES "^- (.*)$")
    set(first_line "${CMAKE_MATCH_1}")
    flush_item()
    set(item "${first_line}")
  elseif(line MATCHES "^  +(.*)$" AND NOT item STREQUAL "")
    string(APPEND item " ${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG}: expected a list item under ${entry_version}: ${line}")
  endif()
endforeach()
flush_entry()

if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} starts with version '${newest}', but the project's "
                      "version is ${VERSION}: add a section for ${VERSION} at the top")
endif()
string(REPLACE "@semicolon@" ";" entries "${entries}")
string(REPLACE "@open@" "[" entries "${entries}")
string(REPLACE "@close@" "]" entries "${entries}")
file(WRITE "${OUTPUT}" "${entries}")
