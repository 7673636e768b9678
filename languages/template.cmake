# SPDX-License-Identifier: MIT
# Makes the template of the translations (po/arithmeum.pot) from the
# programs' texts: every TR("...") and TRC("context", "...") with the
# comment for its translators.
#
#   cmake -DROOT=source-tree -DPROGRAMS="mirrorword;..." -DVERSION=1.1.0 -DOUTPUT=file -P template.cmake
cmake_minimum_required(VERSION 3.25)
# The language choice's own text (the wait line), the keys and the decimal
# mark, and the programs' texts.
set(sources languages/language.cpp languages/answers.h)
foreach(program IN LISTS PROGRAMS)
  list(APPEND sources ${program}/${program}.cpp)
endforeach()
# Locations name the file alone: a line number would change with every edit.
execute_process(
  COMMAND xgettext --language=C++ --from-code=UTF-8 --keyword=TR --keyword=TRC:1c,2 --add-comments=TRANSLATORS:
          --add-location=file --package-name=arithmeum --package-version=${VERSION}
          --msgid-bugs-address=developers@arithmeum.example
          --output=${OUTPUT}.made ${sources}
  WORKING_DIRECTORY ${ROOT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed: ${failed}")
endif()
# A template whose texts have not changed keeps its date, so that a
# catalog merged with it is left as it was.
set(kept "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  file(READ ${OUTPUT}.made new)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" old "${old}")
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" new "${new}")
  if(old STREQUAL new)
    set(kept TRUE)
  endif()
endif()
if(kept)
  file(REMOVE ${OUTPUT}.made)
else()
  file(RENAME ${OUTPUT}.made ${OUTPUT})
endif()
