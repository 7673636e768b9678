# SPDX-License-Identifier: MIT
# The coverage build (the coverage preset): clang's source-based coverage of
# everything built, each binary's counts merged into build/profiles/ as it
# ends, and the `coverage` target that reports them per file.
#
# coverage_instrument(): the flags, before anything is built.
# coverage_report_target(): the writing of the counts before the platform's
# _exit (coverage-counts.cpp, in the layer), and the report over every
# executable of the build, once all are declared.
set(ARITHMEUM_PROFILES ${CMAKE_BINARY_DIR}/profiles)

macro(coverage_instrument)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ARITHMEUM_COVERAGE needs clang (the coverage preset)")
  endif()
  # %m: one file per binary, merged into as each run ends, so that thousands
  # of runs make a few dozen files.
  add_compile_options(-fprofile-instr-generate=${ARITHMEUM_PROFILES}/%m.profraw -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate=${ARITHMEUM_PROFILES}/%m.profraw)
  # The programs end with _exit, which skips the writing of the counts at
  # exit: the platform has them written first in this build.
  add_compile_definitions(ARITHMEUM_COVERAGE)
endmacro()

# The executables declared in `dir` and the folders below it.
function(coverage_executables dir variable)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    coverage_executables(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

function(coverage_report_target)
  target_sources(console PRIVATE ${PROJECT_SOURCE_DIR}/cmake/coverage-counts.cpp)
  # The tools of the compiler's own version: the counts' format is its.
  string(REGEX MATCH "^[0-9]+" major ${CMAKE_CXX_COMPILER_VERSION})
  find_program(LLVM_PROFDATA NAMES llvm-profdata-${major} llvm-profdata REQUIRED)
  find_program(LLVM_COV NAMES llvm-cov-${major} llvm-cov REQUIRED)
  coverage_executables(${PROJECT_SOURCE_DIR} executables)
  set(objects)
  foreach(target ${executables})
    string(APPEND objects "$<TARGET_FILE:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/coverage-objects.txt CONTENT "${objects}")
  add_custom_target(coverage
    COMMAND ${CMAKE_COMMAND} -DPROFILES=${ARITHMEUM_PROFILES} -DOBJECTS=${CMAKE_BINARY_DIR}/coverage-objects.txt
            -DPROFDATA=${LLVM_PROFDATA} -DCOV=${LLVM_COV} -DSOURCE=${PROJECT_SOURCE_DIR}
            "-DPROGRAMS=${ARITHMEUM_PROGRAMS}" -DMERGED=${CMAKE_BINARY_DIR}/coverage.profdata
            -P ${PROJECT_SOURCE_DIR}/cmake/coverage-report.cmake
    COMMENT "Coverage of console/, languages/ and the programs, per file"
    USES_TERMINAL VERBATIM)
endfunction()
