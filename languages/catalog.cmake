# SPDX-License-Identifier: MIT
# Writes the C++ catalog of the translations: every text of the programs with
# its translation in each language, for the programs to carry compiled in.
#
#   cmake -DPO_DIR=po -DLANGUAGES="el;en" -DOUTPUT=catalog.h -P catalog.cmake
#
# The PO strings are C string literals, so their escapes are copied as they
# stand; a text spread over several quoted pieces is joined into one.
# An entry marked fuzzy or left empty is no translation; its language shows
# the original, as gettext does.
cmake_minimum_required(VERSION 3.25)

# Brackets and semicolons would split or join CMake's lists; they travel
# as control characters through the parsing and are put back at the end.
string(ASCII 1 SEMICOLON)
string(ASCII 2 OPENING)
string(ASCII 3 CLOSING)

# A text's name in the lists: its msgid, or for a text with a context the
# context, byte 4 and the msgid, as gettext joins them.
string(ASCII 4 CONTEXTEND)

# Reads one PO file: sets <language>_IDS to its texts' names, and for each
# TEXT_<language>_<hash of the name> to its translation.
function(read_po language file)
  file(READ ${file} content)
  string(REPLACE ";" "${SEMICOLON}" content "${content}")
  string(REPLACE "[" "${OPENING}" content "${content}")
  string(REPLACE "]" "${CLOSING}" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(ids)
  # One entry's state: its flag, the keyword being read, and its strings.
  set(fuzzy FALSE)
  set(keyword "")
  set(id "")
  set(context "")
  set(translation "")
  foreach(line IN LISTS content ITEMS "#")
    # A comment, a blank line or the next msgid ends the entry before it.
    if(keyword STREQUAL "msgstr" AND NOT line MATCHES "^\"")
      if(NOT id STREQUAL "" AND NOT fuzzy AND NOT translation STREQUAL "")
        if(NOT context STREQUAL "")
          set(id "${context}${CONTEXTEND}${id}")
        endif()
        list(APPEND ids "${id}")
        string(MD5 key "${id}")
        set(TEXT_${language}_${key} "${translation}" PARENT_SCOPE)
      endif()
      set(fuzzy FALSE)
      set(keyword "")
      set(context "")
    endif()
    if(line MATCHES "^(msgid|msgstr|msgctxt|msgid_plural) \"(.*)\"$")
      set(keyword ${CMAKE_MATCH_1})
      set(piece "${CMAKE_MATCH_2}")
      if(keyword STREQUAL "msgid")
        set(id "")
        set(translation "")
      endif()
    elseif(line MATCHES "^\"(.*)\"$")
      set(piece "${CMAKE_MATCH_1}")
    else()
      set(keyword "")
      if(line MATCHES "^#,.*fuzzy")
        set(fuzzy TRUE)
      endif()
      continue()
    endif()
    # A string's pieces, within their quotes, joined.
    if(keyword STREQUAL "msgctxt")
      string(APPEND context "${piece}")
    elseif(keyword STREQUAL "msgid")
      string(APPEND id "${piece}")
    elseif(keyword STREQUAL "msgstr")
      string(APPEND translation "${piece}")
    endif()
  endforeach()
  set(${language}_IDS "${ids}" PARENT_SCOPE)
endfunction()

# Every msgid of any language, in the order first met.
set(all_ids)
foreach(language IN LISTS LANGUAGES)
  read_po(${language} ${PO_DIR}/${language}.po)
  foreach(id IN LISTS ${language}_IDS)
    if(NOT id IN_LIST all_ids)
      list(APPEND all_ids "${id}")
    endif()
  endforeach()
endforeach()

list(LENGTH LANGUAGES count)
set(codes)
foreach(language IN LISTS LANGUAGES)
  string(APPEND codes " \"${language}\",")
endforeach()
set(entries)
foreach(name IN LISTS all_ids)
  string(MD5 key "${name}")
  set(context "")
  set(id "${name}")
  if(name MATCHES "^(.*)${CONTEXTEND}(.*)$")
    set(context "${CMAKE_MATCH_1}")
    set(id "${CMAKE_MATCH_2}")
  endif()
  set(columns "\"${id}\"")
  foreach(language IN LISTS LANGUAGES)
    if(DEFINED TEXT_${language}_${key})
      string(APPEND columns ",\n      \"${TEXT_${language}_${key}}\"")
    else()
      string(APPEND columns ",\n      \"${id}\"")
    endif()
  endforeach()
  string(APPEND entries "    {{${columns}}, \"${context}\"},\n")
endforeach()

set(header "// Made from the PO files by languages/catalog.cmake; edit those instead.
#pragma once
#include <cstddef>
#include <string_view>

// The languages, in the order their columns follow the original's.
inline constexpr std::size_t LANGUAGECOUNT = ${count};
// Bytes, not pointers: nothing of the catalog needs relocating at start-up.
inline constexpr char LANGUAGECODES[LANGUAGECOUNT][16] = {${codes}};

// A text: the original first, then its translation in each language; and
// its context, which tells apart texts written alike (empty for most).
// Read while compiling only: texts.h packs what a program shows.
struct MESSAGE {
    std::string_view texts[1 + LANGUAGECOUNT];
    std::string_view context;
};

inline constexpr MESSAGE CATALOG[] = {
${entries}};
")
string(REPLACE "${SEMICOLON}" ";" header "${header}")
string(REPLACE "${OPENING}" "[" header "${header}")
string(REPLACE "${CLOSING}" "]" header "${header}")
# Rewritten only when it changes, so that nothing is rebuilt for nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} before)
endif()
if(NOT before STREQUAL header)
  file(WRITE ${OUTPUT} "${header}")
endif()
