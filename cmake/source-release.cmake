# SPDX-License-Identifier: MIT
# Run by cpack for the source release (the target package_source): the files
# of the commit checked out, as git archive gives them, so with the commit's
# time in cmake/source-date-epoch.txt, and with the modes git records
# (644, or 755 for a program), into the folder that cpack packs.
set(source ${ARITHMEUM_SOURCE_DIR})
string(REGEX REPLACE "/$" "" staging "${CMAKE_INSTALL_PREFIX}")
execute_process(COMMAND git -C ${source} rev-parse --show-toplevel
  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR NOT top STREQUAL source)
  message(FATAL_ERROR "The source release is made from a git checkout; ${source} is none.")
endif()
execute_process(COMMAND git -C ${source} status --porcelain --untracked-files=no
  OUTPUT_VARIABLE changed)
if(changed)
  message(WARNING "The source release holds the commit; these changes are not in it:\n${changed}")
endif()

execute_process(COMMAND git -C ${source} archive --format=tar -o ${staging}.tar HEAD
  COMMAND_ERROR_IS_FATAL ANY)
file(ARCHIVE_EXTRACT INPUT ${staging}.tar DESTINATION ${staging})
file(REMOVE ${staging}.tar)

set(plain OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(program ${plain} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${staging}/*)
foreach(path ${staging} ${folders})
  if(IS_DIRECTORY ${path})
    file(CHMOD ${path} PERMISSIONS ${program})
  endif()
endforeach()
execute_process(COMMAND git -C ${source} ls-tree -r HEAD
  OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9]+ blob [0-9a-f]+\t[^\n]+" entries "${entries}")
foreach(entry ${entries})
  string(REGEX MATCH "^([0-9]+) blob [0-9a-f]+\t(.*)$" _ "${entry}")
  if(CMAKE_MATCH_1 STREQUAL "100755")
    file(CHMOD ${staging}/${CMAKE_MATCH_2} PERMISSIONS ${program})
  else()
    file(CHMOD ${staging}/${CMAKE_MATCH_2} PERMISSIONS ${plain})
  endif()
endforeach()
