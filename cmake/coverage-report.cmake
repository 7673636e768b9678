# SPDX-License-Identifier: MIT
# The coverage report (cmake --build --preset coverage --target coverage):
# the counts the test run left in PROFILES merged into MERGED, and removed,
# so that the next run counts afresh (with none, the last ones merged are
# reported again); then per file, from every executable
# listed in OBJECTS, the layer and the translations (console/, languages/)
# with their total, and the programs with theirs.
file(GLOB raws "${PROFILES}/*.profraw")
if(raws)
  execute_process(COMMAND ${PROFDATA} merge -sparse -o "${MERGED}" ${raws} RESULT_VARIABLE failed)
  file(REMOVE ${raws})
  if(failed)
    file(REMOVE "${MERGED}")
    message(FATAL_ERROR "The counts could not be merged (a run cut them off?); they are removed: run the tests again")
  endif()
elseif(NOT EXISTS "${MERGED}")
  message(FATAL_ERROR "No counts in ${PROFILES}: run the tests of this build first (ctest --preset coverage)")
endif()

# The paths as they are, letters past ASCII included.
file(STRINGS "${OBJECTS}" executables ENCODING UTF-8)
set(objects)
foreach(executable ${executables})
  # A binary that no test ran, or built without the flags, has no counts.
  if(EXISTS "${executable}")
    if(objects)
      list(APPEND objects -object)
    endif()
    list(APPEND objects ${executable})
  endif()
endforeach()

# With no source under the folders named (their paths mapped away), llvm-cov
# would report every file instead, the tests' too: that is refused.
function(report)
  execute_process(COMMAND ${COV} report "-instr-profile=${MERGED}" ${objects} -show-region-summary
                          -show-branch-summary ${ARGN}
                  WORKING_DIRECTORY "${SOURCE}" OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
  if(table MATCHES "(^|\n|/)tests/")
    message(FATAL_ERROR "The report of ${ARGN} names the tests' files: are the sources' paths mapped away?")
  endif()
  message("${table}")
endfunction()
report(console languages)
report(${PROGRAMS})
