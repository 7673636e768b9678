# Manual pages and the Debian package (cpack -G DEB in a build directory).
include(GNUInstallDirs)

# One page per program in section 1, the console conventions in section 7.
set(ARITHMEUM_MANPAGES arithmeum-console.7)
foreach(program ${ARITHMEUM_PROGRAMS})
  list(APPEND ARITHMEUM_MANPAGES ${program}.1)
endforeach()

# Pages are installed compressed with gzip -9n, as Debian ships them; -n
# leaves out name and time, so the same page gives the same bytes.
set(packed_pages)
foreach(page ${ARITHMEUM_MANPAGES})
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  set(copy ${PROJECT_BINARY_DIR}/man/${page})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing manual page ${page}"
    VERBATIM)
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT programs)
  list(APPEND packed_pages ${copy}.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${packed_pages})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arithmeum)
set(CPACK_PACKAGE_VENDOR "Arithmeum")
set(CPACK_PACKAGE_CONTACT "Arithmeum developers <arithmeum@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five small console programs on elementary mathematics")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_PACKAGE_DESCRIPTION "Interactive terminal programs whose dialogues are Greek written in
Latin letters: a palindrome checker (mirrorword), a magic square builder
(oddsquare), a two-digit number sorter (digisort), a fraction calculator
(fractcalc) and a finder of the numbers equal to the sum of the cubes of
their digits (cubesum).")
# The programs are linked statically: the package depends on nothing.
#
# Two binary packages, one per install component: arithmeum holds the
# programs and their pages; arithmeum-dev the console library for programs
# of one's own (development.cmake), which needs nothing of the programs.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs development)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME arithmeum)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME arithmeum-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The summary line is CPACK_PACKAGE_DESCRIPTION_SUMMARY in both packages.
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "The development files of the console dialogue library the programs are
written on, for programs of the same kind: the static library, its
headers, a CMake package (Arithmeum::console), a pkg-config file
(arithmeum-console) and the manual page arithmeum-console(3).")
include(CPack)
