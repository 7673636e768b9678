# SPDX-License-Identifier: MIT
# A manual page as a plain text file for Windows, run at build time:
#   cmake -DGROFF=groff -DPAGE=man/x.1 -DTEXT=doc/x.txt -P manpage-text.cmake
# Worded for a Windows console: the examples at a C:\arithmeum\bin> prompt
# with echo %ERRORLEVEL%, Ctrl-Z then Enter for the end of input, page names
# without their section numbers, no reference to the library's page (the
# ZIP has no library), and what the page keeps for Windows alone (a register
# `windows`) in place of what is Unix's. ASCII without overstrikes,
# left-aligned and unhyphenated (as Notepad shows text best), without the
# header and footer lines, lines ended by CR LF. A warning of groff's fails it.
file(READ ${PAGE} page)
set(prompt "C:\\\\earithmeum\\\\ebin>")
string(REGEX REPLACE "\n\\$ \\\\fBecho \\$\\?\\\\fP\n" "\n${prompt}\\\\fBecho %ERRORLEVEL%\\\\fP\n" page "${page}")
string(REGEX REPLACE "\n\\$ \\\\fBprintf '([^'\\\\]*)\\\\en' \\| " "\n${prompt}\\\\fBecho \\1| " page "${page}")
string(REGEX REPLACE "\n\\$ " "\n${prompt}" page "${page}")
string(REGEX REPLACE "Ctrl\\\\?-D" "Ctrl\\\\-Z then Enter" page "${page}")
string(REPLACE "(Ctrl-C)" "(Ctrl-C or Ctrl-Break)" page "${page}")
string(REGEX REPLACE ",\n\\.BR \\\\%arithmeum\\\\-console \\(3\\)\n" "\n" page "${page}")
string(REGEX REPLACE "\n(\\.BR [^ \n]+) \\([1-8]\\)" "\n\\1 " page "${page}")
file(WRITE ${TEXT}.roff ".ad l\n${page}")
execute_process(COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-u -rHY=0 -rwindows=1 -ww ${TEXT}.roff
  OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
file(REMOVE ${TEXT}.roff)
if(failed OR warnings)
  message(FATAL_ERROR "groff could not make ${TEXT} from ${PAGE}: ${failed}\n${warnings}")
endif()
# The header line and its blank lines, the footer line and those above it.
string(FIND "${text}" "\n" header_end)
math(EXPR body_start "${header_end} + 1")
string(SUBSTRING "${text}" ${body_start} -1 text)
string(REGEX REPLACE "\n+$" "" text "${text}")
string(FIND "${text}" "\n" footer_start REVERSE)
string(SUBSTRING "${text}" 0 ${footer_start} text)
string(REGEX REPLACE "^\n+" "" text "${text}")
string(REGEX REPLACE "\n+$" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
