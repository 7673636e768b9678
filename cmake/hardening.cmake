# SPDX-License-Identifier: MIT
# Hardening flags and the packager's flags; how a program is linked is in
# link-policy.cmake.
#
# CMake takes CFLAGS, CXXFLAGS and LDFLAGS from the environment at the first
# configure; CPPFLAGS it does not, so they are taken here the same way (a
# cache entry that the first configure fills from the environment).
set(ARITHMEUM_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING "Preprocessor flags for C and C++ (from CPPFLAGS)")
separate_arguments(cppflags UNIX_COMMAND "${ARITHMEUM_CPPFLAGS}")
add_compile_options(${cppflags})

# Without a build type and without flags of a packager's own, a plain
# configure would build unoptimised; build as the presets do instead.
get_property(multiconfig GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multiconfig AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CXX_FLAGS)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# The flags below are those of ELF systems (Linux and the like); elsewhere
# (Windows, the web) a platform hardens in its own way or not at all.
set(ARITHMEUM_HARDENED OFF)
if(ARITHMEUM_HARDEN AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  set(ARITHMEUM_HARDENED ON)
endif()

if(ARITHMEUM_HARDENED)
  # Position-independent code everywhere; executables link as PIE, except
  # those that link as static PIE (CMake's own PIE linking would append
  # -pie or -no-pie after -static-pie and undo it).
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options("$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:ARITHMEUM_STATIC_PIE>>>>:-pie>")
  add_compile_options(-fstack-protector-strong)
  # Fortified calls need optimisation, and a packager who names a level of
  # their own keeps it (a second definition would only warn).
  string(FIND "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${ARITHMEUM_CPPFLAGS}" "_FORTIFY_SOURCE" packager_fortify)
  if(packager_fortify EQUAL -1)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# The source and build folders' paths stay out of the objects (the
# debugging data would name them), so that builds in two folders, of one
# commit in two places, give the same binaries; with link-time optimisation
# the link writes debugging data of its own too. The build folder's map
# comes last, as the last map that matches is the one applied and the build
# folder may lie inside the source folder.
# The coverage build keeps them: its report finds the sources by them.
set(prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
if(ARITHMEUM_COVERAGE)
  set(prefix_maps)
endif()
add_compile_options(${prefix_maps})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(${prefix_maps})
endif()
