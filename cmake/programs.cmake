# SPDX-License-Identifier: MIT
# The program registry: programs.txt declares each program once, and every
# list of programs in the build is a loop over what it declares.
#
# Each line of programs.txt is NAME UNIT READS DESCRIPTION: the program and
# its folder; its unit in the run-time error report's location (CONSOLE_UNIT
# in its sources); what it reads (nothing, text, or numbers, so that a token
# that is no number stops it with 106); and its one-line description. Sets
# ARITHMEUM_PROGRAMS, ARITHMEUM_READING_PROGRAMS, ARITHMEUM_NUMBER_PROGRAMS,
# ARITHMEUM_UNIT_<NAME> and ARITHMEUM_DESCRIPTION_<NAME>.
# (A test of the reader hands it a registry of its own.)
if(NOT DEFINED ARITHMEUM_REGISTRY)
  set(ARITHMEUM_REGISTRY ${PROJECT_SOURCE_DIR}/programs.txt)
endif()

function(arithmeum_declare_program name unit reads description)
  if(NOT unit MATCHES "^0x[0-9A-F][0-9A-F][0-9A-F][0-9A-F]$")
    message(FATAL_ERROR "program ${name}: the unit must be four hexadecimal digits after 0x, not '${unit}'")
  endif()
  foreach(other ${ARITHMEUM_PROGRAMS})
    if(ARITHMEUM_UNIT_${other} STREQUAL unit)
      message(FATAL_ERROR "program ${name}: unit ${unit} is already ${other}'s")
    endif()
  endforeach()
  set(ARITHMEUM_PROGRAMS ${ARITHMEUM_PROGRAMS} ${name} PARENT_SCOPE)
  set(ARITHMEUM_UNIT_${name} ${unit} PARENT_SCOPE)
  set(ARITHMEUM_DESCRIPTION_${name} "${description}" PARENT_SCOPE)
  if(reads STREQUAL "text" OR reads STREQUAL "numbers")
    set(ARITHMEUM_READING_PROGRAMS ${ARITHMEUM_READING_PROGRAMS} ${name} PARENT_SCOPE)
  endif()
  if(reads STREQUAL "numbers")
    set(ARITHMEUM_NUMBER_PROGRAMS ${ARITHMEUM_NUMBER_PROGRAMS} ${name} PARENT_SCOPE)
  endif()
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARITHMEUM_REGISTRY})
file(STRINGS ${ARITHMEUM_REGISTRY} registry_lines REGEX "^[^#]")
foreach(line ${registry_lines})
  if(NOT line MATCHES "^([a-z][a-z0-9]*) +([^ ]+) +(nothing|text|numbers) +([^ ].*)$")
    message(FATAL_ERROR "programs.txt: '${line}' is not NAME UNIT nothing|text|numbers DESCRIPTION")
  endif()
  arithmeum_declare_program(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} "${CMAKE_MATCH_4}")
endforeach()

# The entries FILE|WHAT whose file the tree lacks, a line each, in `variable`.
function(arithmeum_missing variable)
  set(missing "")
  foreach(entry ${ARGN})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 what)
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${file}")
      string(APPEND missing "\n  ${file}: ${what}")
    endif()
  endforeach()
  set(${variable} "${missing}" PARENT_SCOPE)
endfunction()

# What a declared program's folder must hold, named at configure time with
# what to add (CONTRIBUTING.md, "Adding a program"): its dialogue and manual
# page, and for the tests its facts, its transcript table, its reference
# output in each language and, if it reads, its fuzz corpus.
function(arithmeum_check_program name)
  string(TOUPPER ${name} routine)
  set(wanted "${name}/${name}.cpp|its dialogue, the main routine ${routine}"
             "man/${name}.1|its manual page")
  if(ARITHMEUM_TESTS)
    list(APPEND wanted "${name}/facts.py|what the tests know of it"
                       "${name}/cases.py|its table of transcripts")
    if(name IN_LIST ARITHMEUM_READING_PROGRAMS)
      list(APPEND wanted "${name}/corpus|the fuzz corpus its dialogue starts from")
    endif()
    # A language's reference output is its reader's check: until one is
    # written, the test holds the program to the catalog's texts put into
    # its original output, as the transcript tables are held.
    set(references ${ARITHMEUM_LANGUAGES})
    list(TRANSFORM references REPLACE "^(.+)$"
         "${name}/reference/\\1.out|the bytes its reference dialogue writes in \\1, read through by a reader of it")
    arithmeum_missing(unread ${references})
    if(unread)
      message(WARNING "${name} has no reference output in each language:${unread}")
    endif()
  endif()
  arithmeum_missing(missing ${wanted})
  if(missing)
    message(FATAL_ERROR "programs.txt declares ${name}, but its files are missing; add them "
      "(CONTRIBUTING.md, \"Adding a program\"):${missing}")
  endif()
endfunction()

# A declared program, built from its folder: its main routine (the name in
# capitals) as a library, so tests and fuzz targets can run the dialogue in
# process, and the executable around it, both with the program's unit. The
# routine's declaration and main.cpp are the same for every program, so the
# build writes them (programs/<name>/ in the build). The executable goes to
# the folder of its name in the build, as a folder's own build puts it.
function(arithmeum_program name)
  string(TOUPPER ${name} routine)
  arithmeum_check_program(${name})
  set(unit ${ARITHMEUM_UNIT_${name}})
  set(folder ${PROJECT_SOURCE_DIR}/${name})
  set(made ${PROJECT_BINARY_DIR}/programs/${name})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program-routine.h.in ${made}/${name}.h @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program-main.cpp.in ${made}/main.cpp @ONLY)
  add_library(${name}_dialogue STATIC ${folder}/${name}.cpp)
  target_link_libraries(${name}_dialogue PUBLIC console languages)
  target_include_directories(${name}_dialogue PUBLIC ${made})
  target_compile_definitions(${name}_dialogue PRIVATE CONSOLE_UNIT=${unit})
  add_executable(${name} ${made}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_dialogue)
  target_compile_definitions(${name} PRIVATE CONSOLE_UNIT=${unit})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${name})
  arithmeum_link_program(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
endfunction()
