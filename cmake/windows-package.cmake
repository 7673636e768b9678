# SPDX-License-Identifier: MIT
# The Windows ZIP (cpack -G ZIP in build/windows): the programs, the
# licence, README.txt and each program's manual page as doc\<program>.txt,
# all texts with Windows line ends.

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

arithmeum_crlf_text(${PROJECT_SOURCE_DIR}/windows/README.txt ${PROJECT_BINARY_DIR}/README.txt)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION . COMPONENT programs)
arithmeum_crlf_text(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION . COMPONENT programs)

# The manual pages made plain text at build time, from the one source the
# Debian packages install them from.
find_program(GROFF groff REQUIRED)
set(program_texts)
foreach(program ${ARITHMEUM_PROGRAMS})
  set(text ${PROJECT_BINARY_DIR}/doc/${program}.txt)
  add_custom_command(OUTPUT ${text}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${PROJECT_SOURCE_DIR}/man/${program}.1
            -DTEXT=${text} -P ${CMAKE_CURRENT_LIST_DIR}/manpage-text.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${program}.1 ${CMAKE_CURRENT_LIST_DIR}/manpage-text.cmake
    COMMENT "Making doc/${program}.txt"
    VERBATIM)
  list(APPEND program_texts ${text})
endforeach()
add_custom_target(program_texts ALL DEPENDS ${program_texts})
install(FILES ${program_texts} DESTINATION doc COMPONENT programs)

set(CPACK_GENERATOR ZIP)
# Only the programs' component (the console library's development files are
# for `cmake --install`, not for the ZIP), in one archive of the usual name.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME arithmeum)
set(CPACK_PACKAGE_VENDOR "Arithmeum")
set(CPACK_PACKAGE_FILE_NAME arithmeum-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
# The member times are the last commit's, as in the Debian packages.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in
  ${PROJECT_BINARY_DIR}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
