# SPDX-License-Identifier: MIT
# The Windows ZIP (cpack -G ZIP in build/windows): the programs, the
# licence, README.txt and the manual pages as doc\<page>.txt (each
# program's and arithmeum-console's), all texts with Windows line ends. The
# ZIP holds no folder of its own: Explorer's Extract All, like most tools,
# unpacks it into a folder named after it, arithmeum-<version>-win64.

# Copy a text file with CR LF line ends.
function(arithmeum_crlf_text source target)
  file(READ ${source} text)
  # The marker lines of a generated list (tools/lists.py) are the tree's, not the reader's.
  string(REGEX REPLACE "(^|\n)## (begin|end) [a-z-]+\n" "\\1" text "${text}")
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${target} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

arithmeum_crlf_text(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION . COMPONENT programs)

# The manual pages made plain text at build time, worded for Windows, from
# the one source the Debian packages install them from.
find_program(GROFF groff REQUIRED)
set(page_texts)
foreach(page ${ARITHMEUM_PROGRAMS} arithmeum-console)
  set(source ${PROJECT_SOURCE_DIR}/man/${page}.1)
  if(page STREQUAL "arithmeum-console")
    set(source ${PROJECT_SOURCE_DIR}/man/${page}.7)
  endif()
  set(text ${PROJECT_BINARY_DIR}/doc/${page}.txt)
  add_custom_command(OUTPUT ${text}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${source}
            -DTEXT=${text} -P ${CMAKE_CURRENT_LIST_DIR}/manpage-text.cmake
    DEPENDS ${source} ${CMAKE_CURRENT_LIST_DIR}/manpage-text.cmake
    COMMENT "Making doc/${page}.txt"
    VERBATIM)
  list(APPEND page_texts ${text})
endforeach()

# README.txt names the folder with its version, and its exit statuses are
# those of doc\arithmeum-console.txt (windows-readme.cmake).
set(readme ${PROJECT_BINARY_DIR}/README.txt)
add_custom_command(OUTPUT ${readme}
  COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/windows/README.txt
          -DCONSOLE=${PROJECT_BINARY_DIR}/doc/arithmeum-console.txt -DVERSION=${PROJECT_VERSION}
          -DTEXT=${readme} -P ${CMAKE_CURRENT_LIST_DIR}/windows-readme.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/windows/README.txt ${PROJECT_BINARY_DIR}/doc/arithmeum-console.txt
          ${CMAKE_CURRENT_LIST_DIR}/windows-readme.cmake
  COMMENT "Making README.txt"
  VERBATIM)
add_custom_target(windows_texts ALL DEPENDS ${page_texts} ${readme})
install(FILES ${page_texts} DESTINATION doc COMPONENT programs)
install(FILES ${readme} DESTINATION . COMPONENT programs)

set(CPACK_GENERATOR ZIP)
# Only the programs' component (the console library's development files are
# for `cmake --install`, not for the ZIP), in one archive of the usual name.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME arithmeum)
set(CPACK_PACKAGE_VENDOR "Arithmeum")
set(CPACK_PACKAGE_FILE_NAME arithmeum-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
# The member times are the last commit's, as in the Debian packages.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in
  ${PROJECT_BINARY_DIR}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
