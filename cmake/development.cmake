# SPDX-License-Identifier: MIT
# The console library for programs outside this tree: the static library,
# its public headers, a CMake package, a pkg-config file and the section-3
# page, all in the install component `development`.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The headers go to their own folder, and a program includes them by it,
# <arithmeum/console.h>: on its search path is the folder above.
set(console_includedir ${CMAKE_INSTALL_INCLUDEDIR}/arithmeum)
set(console_cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/ArithmeumConsole)
set(console_pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# libarithmeum-console.a, seen by a program as Arithmeum::console. The public
# headers need C++17 (std::string_view).
set_target_properties(console PROPERTIES OUTPUT_NAME arithmeum-console EXPORT_NAME console)
target_include_directories(console PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(console PUBLIC cxx_std_17)
# With link-time optimisation g++ puts only its own intermediate code in the
# objects; fat objects hold machine code too, so that another compiler (or
# another g++) can link the installed library, and the programs here are
# still optimised across it.
# Compilers without fat objects (clang) would install a library of their
# intermediate code alone, so there the library is built without it.
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(console PRIVATE -ffat-lto-objects)
elseif(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  set_target_properties(console PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
endif()

install(TARGETS console EXPORT ArithmeumConsoleTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# The headers a program includes are the folder console/include/arithmeum
# (console.h and what it includes, and the dialogue helpers); the layer's
# internal ones sit beside its sources and stay behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/console/include/arithmeum/
  DESTINATION ${console_includedir} COMPONENT development FILES_MATCHING PATTERN "*.h")

install(EXPORT ArithmeumConsoleTargets NAMESPACE Arithmeum::
  DESTINATION ${console_cmakedir} COMPONENT development)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ArithmeumConsoleConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/ArithmeumConsoleConfig.cmake
              ${PROJECT_BINARY_DIR}/ArithmeumConsoleConfigVersion.cmake
  DESTINATION ${console_cmakedir} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so the installed
# tree can be moved (or installed with --prefix) and still be right.
file(RELATIVE_PATH console_pc_to_prefix
  /prefix/${console_pcdir} /prefix)
string(REGEX REPLACE "/$" "" console_pc_to_prefix "${console_pc_to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/arithmeum-console.pc.in
  ${PROJECT_BINARY_DIR}/arithmeum-console.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/arithmeum-console.pc
  DESTINATION ${console_pcdir} COMPONENT development)

# The example program shipped with the development files (packaging.cmake).
set(ARITHMEUM_EXAMPLE_FILES CMakeLists.txt README.md doubler.cpp)

# The library's page, installed with the development files by
# packaging.cmake, as the other pages are.
set(ARITHMEUM_DEVELOPMENT_PAGES arithmeum-console.3)
