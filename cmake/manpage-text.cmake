# SPDX-License-Identifier: MIT
# A manual page as a plain text file for Windows, run at build time:
#   cmake -DGROFF=groff -DPAGE=man/x.1 -DTEXT=doc/x.txt -P manpage-text.cmake
# ASCII without overstrikes, left-aligned and unhyphenated (as Notepad
# shows text best), lines ended by CR LF. A warning of groff's fails it.
file(READ ${PAGE} page)
file(WRITE ${TEXT}.roff ".ad l\n${page}")
execute_process(COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-u -rHY=0 -ww ${TEXT}.roff
  OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
file(REMOVE ${TEXT}.roff)
if(failed OR warnings)
  message(FATAL_ERROR "groff could not make ${TEXT} from ${PAGE}: ${failed}\n${warnings}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
