# SPDX-License-Identifier: MIT
# A release in one folder, run by the target `release`:
#   cmake -DBUILD=<build> -DSOURCE=<checkout> -DVERSION=<version> -P release.cmake
# The source release of the commit (package_source) first; then, built from
# that tarball unpacked (so from the commit and nothing else), the Debian
# packages, the Windows ZIP and the page as a tarball; then SHA256SUMS. All
# go to <build>/release; the work folder <build>/release-work is made anew.
# Every archive takes its times from the commit, so the same commit gives
# the same files wherever it is built.
set(NAME arithmeum-${VERSION})
set(out ${BUILD}/release)
set(work ${BUILD}/release-work)
file(REMOVE_RECURSE ${out} ${work})
file(MAKE_DIRECTORY ${out} ${work})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The source release, then its tree.
set(tree ${SOURCE})
run(${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackSourceConfig.cmake -B ${out})
file(ARCHIVE_EXTRACT INPUT ${out}/${NAME}.tar.gz DESTINATION ${work})
set(tree ${work}/${NAME})
file(STRINGS ${tree}/cmake/source-date-epoch.txt epoch LIMIT_COUNT 1)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

# The page's terminal widget comes from npm (web/package-lock.json), which
# a release does not hold: the checkout's is taken.
set(widget web/node_modules/@xterm/xterm)
if(NOT EXISTS ${SOURCE}/${widget}/lib/xterm.js)
  message(FATAL_ERROR "The page needs ${SOURCE}/${widget}: run tools/install-tools.sh")
endif()
file(COPY ${SOURCE}/${widget} DESTINATION ${tree}/web/node_modules/@xterm)

# Each part by its preset, without the tests (the suite runs them), four
# jobs at a time.
foreach(preset package windows web)
  run(${CMAKE_COMMAND} --preset ${preset} -DARITHMEUM_TESTS=OFF)
  run(${CMAKE_COMMAND} --build --preset ${preset} -j 4)
endforeach()
run(${CMAKE_CPACK_COMMAND} --config build/package/CPackConfig.cmake -B ${out})
run(${CMAKE_CPACK_COMMAND} --config build/windows/CPackConfig.cmake -B ${out})

# The page, a folder to serve as it is, as <name>-page.tar.gz.
file(WRITE ${work}/page.cmake "
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME arithmeum)
set(CPACK_PACKAGE_VERSION ${VERSION})
set(CPACK_PACKAGE_DESCRIPTION \"The Arithmeum programs on one static page\")
set(CPACK_PACKAGE_FILE_NAME ${NAME}-page)
set(CPACK_INSTALLED_DIRECTORIES \"${tree}/build/web/page;.\")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
")
run(${CMAKE_CPACK_COMMAND} --config ${work}/page.cmake -B ${out})
file(REMOVE_RECURSE ${out}/_CPack_Packages)

# The sums, as sha256sum writes them and `sha256sum -c SHA256SUMS` reads them.
file(GLOB files RELATIVE ${out} ${out}/*)
set(sums "")
foreach(file ${files})
  file(SHA256 ${out}/${file} sum)
  string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${out}/SHA256SUMS "${sums}")
message(STATUS "The release, in ${out}:\n${sums}")
