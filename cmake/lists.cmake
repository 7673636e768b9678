# SPDX-License-Identifier: MIT
# The lists target: every list of the programs (programs.txt) and of the
# languages (po/LINGUAS) in the tracked documents written anew between their
# marker lines (tools/lists.py; CONTRIBUTING.md, "Lists made from the
# registry"), the template po/arithmeum.pot made again from the programs'
# texts, and each language's catalog brought up to it by msgmerge, so that a
# text shared by programs keeps its translation. The test doc_registry
# fails while a committed list is stale, and says to run this.
find_package(Python3 QUIET COMPONENTS Interpreter)
find_program(ARITHMEUM_MSGMERGE msgmerge)
if(NOT (Python3_Interpreter_FOUND AND ARITHMEUM_MSGMERGE))
  add_custom_target(lists
    COMMAND ${CMAKE_COMMAND} -E echo "the lists target needs Python 3 and gettext's msgmerge"
    COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()
set(merges)
foreach(language ${ARITHMEUM_LANGUAGES})
  list(APPEND merges COMMAND ${ARITHMEUM_MSGMERGE} --quiet --update --backup=none
       ${PROJECT_SOURCE_DIR}/po/${language}.po ${PROJECT_SOURCE_DIR}/po/arithmeum.pot)
endforeach()
add_custom_target(lists
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/lists.py ${PROJECT_SOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DPROGRAMS=${ARITHMEUM_PROGRAMS}"
          -DVERSION=${PROJECT_VERSION} -DOUTPUT=${PROJECT_SOURCE_DIR}/po/arithmeum.pot
          -P ${PROJECT_SOURCE_DIR}/languages/template.cmake
  ${merges}
  COMMENT "Writing the lists of the programs and the languages, the template and the catalogs"
  VERBATIM)
