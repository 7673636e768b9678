# SPDX-License-Identifier: MIT
# Manual pages, the documents of the packages, and the Debian packages
# (cpack -G DEB in a build directory; the package preset builds them).

# One page per program in section 1, the console conventions in section 7.
set(ARITHMEUM_MANPAGES arithmeum-console.7)
foreach(program ${ARITHMEUM_PROGRAMS})
  list(APPEND ARITHMEUM_MANPAGES ${program}.1)
endforeach()
set(ARITHMEUM_CONTACT "Arithmeum developers <developers@arithmeum.example>")

# gzip -9n, as Debian ships documents: -n leaves out name and time, so the
# same text gives the same bytes. Without gzip on PATH (trying the programs
# needs only CMake and a compiler) the documents are installed as they are,
# which man reads just as well. arithmeum_pack sets ${plain}_installed to
# the file to install and adds it to the target `documents`.
find_program(ARITHMEUM_GZIP gzip NO_CMAKE_SYSTEM_PATH)
if(NOT ARITHMEUM_GZIP)
  message(STATUS "gzip not found: the manual pages and changelogs are installed uncompressed.")
endif()
set(packed_documents)
function(arithmeum_pack plain)
  if(NOT ARITHMEUM_GZIP)
    set(${plain}_installed ${plain} PARENT_SCOPE)
    return()
  endif()
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${ARITHMEUM_GZIP} -9nkf ${plain}
    DEPENDS ${plain}
    COMMENT "Compressing ${plain}"
    VERBATIM)
  set(${plain}_installed ${plain}.gz PARENT_SCOPE)
  set(packed_documents ${packed_documents} ${plain}.gz PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/debian-documents.cmake)

# A page, installed (compressed when gzip is there) with the files of COMPONENT. The pages take
# the version from the build: the footer's "arithmeum" becomes
# "arithmeum <version>".
macro(arithmeum_install_page page component)
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  set(copy ${PROJECT_BINARY_DIR}/man/${page})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REGEX REPLACE "^(\\.TH [^\n]* \"arithmeum)\"" "\\1 ${PROJECT_VERSION}\"" text "${text}")
  arithmeum_write_if_changed(${copy} "${text}")
  arithmeum_pack(${copy})
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${${copy}_installed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endmacro()
foreach(page ${ARITHMEUM_MANPAGES})
  arithmeum_install_page(${page} programs)
endforeach()
# The library's pages (development.cmake) go with the development files.
foreach(page ${ARITHMEUM_DEVELOPMENT_PAGES})
  arithmeum_install_page(${page} development)
endforeach()

# The static library is stripped as Debian strips one: no debugging data
# and none of GCC's link-time optimisation code, which names the folder it
# was built in (and a seed drawn from it), so that builds in two folders
# give the same archive; the fat objects' machine code is what a program
# links.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --enable-deterministic-archives
        -R .gnu.lto_* -R .gnu.debuglto_* -N __gnu_lto_v1 -N __gnu_lto_slim
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:console>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT development)
endif()

arithmeum_debian_copyright(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/doc/copyright)
arithmeum_debian_changelog(${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_BINARY_DIR}/doc/changelog)
set(changelog ${PROJECT_BINARY_DIR}/doc/changelog)
arithmeum_pack(${changelog})
add_custom_target(documents ALL DEPENDS ${packed_documents})

# Each package carries the copyright file and the changelog in its own
# folder under /usr/share/doc.
set(packages programs development)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME arithmeum)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME arithmeum-dev)
foreach(component ${packages})
  string(TOUPPER ${component} COMPONENT)
  install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${${changelog}_installed}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME}
    COMPONENT ${component})
endforeach()

# The development package's example, a complete program to start from, in
# the folder Debian gives a package's examples.
list(TRANSFORM ARITHMEUM_EXAMPLE_FILES PREPEND ${PROJECT_SOURCE_DIR}/examples/doubler/
  OUTPUT_VARIABLE example_files)
install(FILES ${example_files}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME}/examples/doubler
  COMPONENT development)

# Folders made by the installation are drwxr-xr-x whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${packages})
set(CPACK_PACKAGE_NAME arithmeum)
set(CPACK_PACKAGE_VENDOR "Arithmeum")
set(CPACK_PACKAGE_CONTACT "${ARITHMEUM_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are computed from the binaries (dpkg-shlibdeps): the C
# library alone for the dynamically linked programs, nothing when static.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Appends to `var` the words of `text` as lines after a line end each, no
# longer than `width` before a word is put on the next one: the first line
# starts with `first`, the others with `next`, one blank before each word
# that follows something.
function(arithmeum_append_wrapped var text width first next)
  string(REPLACE " " ";" words "${text}")
  set(wrapped "${${var}}")
  set(line "${first}")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(length GREATER width)
      string(APPEND wrapped "\n${line}")
      set(line "${next}")
    endif()
    if(line STREQUAL "")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${var} "${wrapped}\n${line}" PARENT_SCOPE)
endfunction()

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION math)
# The description, made from the registry: a line per program, wrapped
# to fit 80 columns, its continuation lines indented to show they go on.
set(count_words zero one two three four five six seven eight nine ten eleven twelve)
list(LENGTH ARITHMEUM_PROGRAMS count)
list(GET count_words ${count} count_word)
# Those that read nothing carry on no dialogue, and it says so.
set(quiet_programs ${ARITHMEUM_PROGRAMS})
list(REMOVE_ITEM quiet_programs ${ARITHMEUM_READING_PROGRAMS})
list(JOIN quiet_programs " and " quiet_programs)
set(dialogues "Each asks for its input line by line")
if(quiet_programs)
  set(dialogues "All but ${quiet_programs} ask for their input line by line")
endif()
set(intro "Terminal programs whose texts are Greek written in Latin letters, or \
Greek script or English as the locale asks. ${dialogues}:")
set(description "${count_word} small console programs on elementary mathematics")
arithmeum_append_wrapped(description "${intro}" 73 "" "")
foreach(program ${ARITHMEUM_PROGRAMS})
  arithmeum_append_wrapped(description "${program}: ${ARITHMEUM_DESCRIPTION_${program}}" 76 " " "   ")
endforeach()
# CPack strips the last line of blanks, its indent too, unless a line end
# follows it.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "${description}\n")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# A program built on the static library links the C library and nothing
# else; the page it refers to, arithmeum-console(7), is the programs'.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libc6-dev | libc-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS arithmeum)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "console dialogue library of the Arithmeum programs
The development files of the console layer that the Arithmeum programs
talk to the terminal through, for programs of the same kind: the static
library, its headers, a CMake package (Arithmeum::console), a pkg-config
file (arithmeum-console) and the manual page arithmeum-console(3). It
gives console files with their buffering, integer and character input,
integer, character and fixed-point output, the run-time error report and
exit statuses.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in
  ${PROJECT_BINARY_DIR}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)
# The source release, arithmeum-<version>.tar.gz (the target package_source):
# the files of the commit, put in place by source-release.cmake.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "")
include(CPack)

# `cmake --build <build> --target release`: the source release, the Debian
# packages, the Windows ZIP and the page, built from the commit checked out,
# with their SHA256SUMS, in <build>/release (release.cmake).
if(NOT CMAKE_CROSSCOMPILING)
  add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/release.cmake
    USES_TERMINAL VERBATIM)
endif()
