# SPDX-License-Identifier: MIT
# The copyright file and the changelog of the Debian packages, written at
# configure time from LICENSE and NEWS.md, so neither is kept twice.

# Writes TEXT to PATH unless PATH already holds it, so that what is made
# from the file is not remade at every configure.
function(arithmeum_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# The machine-readable copyright file: the licence text of LICENSE, from its
# first paragraph after the copyright line, as the Expat licence.
function(arithmeum_debian_copyright license output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
  file(STRINGS ${license} lines)
  set(holder "")
  set(body "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
      set(holder "${CMAKE_MATCH_1}")
    elseif(holder AND (body OR NOT line STREQUAL ""))
      if(line STREQUAL "")
        string(APPEND body " .\n")
      else()
        string(APPEND body " ${line}\n")
      endif()
    endif()
  endforeach()
  if(NOT holder)
    message(FATAL_ERROR "${license} has no line 'Copyright (c) YEAR HOLDER'")
  endif()
  arithmeum_write_if_changed(${output} "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${ARITHMEUM_CONTACT}

Files: *
Copyright: ${holder}
License: Expat
${body}")
endfunction()

# The day of the week of a date, as Debian changelogs write it.
function(arithmeum_weekday year month day result)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# The Debian changelog from NEWS.md: each "## VERSION - YYYY-MM-DD" heading
# starts an entry (" HH:MM" after the date, in UTC, dates a release made on
# the same day as the one before it: each entry must be newer than the
# last), each "- " item is a "*" item, indented lines go on the item. The
# newest entry must be the version the build declares.
function(arithmeum_debian_changelog news output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
  file(STRINGS ${news} lines)
  set(text "")
  set(trailer "")
  set(newest "")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9.]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])( [0-2][0-9]:[0-5][0-9])?$")
      set(version ${CMAKE_MATCH_1})
      set(time "00:00")
      if(CMAKE_MATCH_5)
        string(STRIP "${CMAKE_MATCH_5}" time)
      endif()
      set(year ${CMAKE_MATCH_2})
      math(EXPR month "${CMAKE_MATCH_3}")
      math(EXPR day "${CMAKE_MATCH_4}")
      arithmeum_weekday(${year} ${month} ${day} weekday)
      math(EXPR index "${month} - 1")
      list(GET months ${index} monthname)
      if(NOT newest)
        set(newest ${version})
      endif()
      string(APPEND text "${trailer}${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${ARITHMEUM_CONTACT}  ${weekday}, ${CMAKE_MATCH_4} ${monthname} ${year} ${time}:00 +0000\n\n")
    elseif(newest AND line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(newest AND line MATCHES "^  +(.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest entry of ${news} is '${newest}', the project's version is "
      "${PROJECT_VERSION}: add a '## ${PROJECT_VERSION} - YYYY-MM-DD' entry at its top, or fix the version")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
  arithmeum_write_if_changed(${output} "${text}${trailer}")
endfunction()
