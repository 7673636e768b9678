# SPDX-License-Identifier: MIT
# The program registry: each program is declared once, and every list of
# programs in the build is a loop over what was declared.
#
#   arithmeum_declare_program(NAME UNIT number [READS] [NUMBERS])
#
# NAME is the program and its folder; UNIT its unit in the run-time error
# report's location (CONSOLE_UNIT in its sources); READS that it reads
# standard input; NUMBERS that it reads numbers, so that a token that is no
# number stops it with 106. Sets ARITHMEUM_PROGRAMS, ARITHMEUM_READING_PROGRAMS,
# ARITHMEUM_NUMBER_PROGRAMS and ARITHMEUM_UNIT_<NAME>.
function(arithmeum_declare_program name)
  cmake_parse_arguments(PROGRAM "READS;NUMBERS" "UNIT" "" ${ARGN})
  if(NOT PROGRAM_UNIT MATCHES "^0x[0-9A-F][0-9A-F][0-9A-F][0-9A-F]$")
    message(FATAL_ERROR "program ${name}: UNIT must be four hexadecimal digits after 0x, not '${PROGRAM_UNIT}'")
  endif()
  foreach(other ${ARITHMEUM_PROGRAMS})
    if(ARITHMEUM_UNIT_${other} STREQUAL PROGRAM_UNIT)
      message(FATAL_ERROR "program ${name}: unit ${PROGRAM_UNIT} is already ${other}'s")
    endif()
  endforeach()
  set(ARITHMEUM_PROGRAMS ${ARITHMEUM_PROGRAMS} ${name} PARENT_SCOPE)
  set(ARITHMEUM_UNIT_${name} ${PROGRAM_UNIT} PARENT_SCOPE)
  if(PROGRAM_READS OR PROGRAM_NUMBERS)
    set(ARITHMEUM_READING_PROGRAMS ${ARITHMEUM_READING_PROGRAMS} ${name} PARENT_SCOPE)
  endif()
  if(PROGRAM_NUMBERS)
    set(ARITHMEUM_NUMBER_PROGRAMS ${ARITHMEUM_NUMBER_PROGRAMS} ${name} PARENT_SCOPE)
  endif()
endfunction()

# A declared program, built from its folder: its main routine as a library
# (so tests and fuzz targets can run the dialogue in process) and the
# executable around it, both with the program's unit.
function(arithmeum_program name)
  set(unit ${ARITHMEUM_UNIT_${name}})
  if(NOT unit)
    message(FATAL_ERROR "program ${name} is not declared with arithmeum_declare_program")
  endif()
  add_library(${name}_dialogue STATIC ${name}.cpp)
  target_link_libraries(${name}_dialogue PUBLIC console languages)
  target_include_directories(${name}_dialogue PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name}_dialogue PRIVATE CONSOLE_UNIT=${unit})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_dialogue)
  target_compile_definitions(${name} PRIVATE CONSOLE_UNIT=${unit})
  arithmeum_link_program(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
endfunction()
