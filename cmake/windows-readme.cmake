# SPDX-License-Identifier: MIT
# The ZIP's README.txt, run at build time:
#   cmake -DREADME=windows/README.txt -DCONSOLE=doc/arithmeum-console.txt
#         -DVERSION=<version> -DTEXT=README.txt -P windows-readme.cmake
# windows/README.txt with the version in place of <version>, and between its
# two lines "[statuses: ...]" and "[end of statuses]" the EXIT STATUS
# section of doc\arithmeum-console.txt, so that the statuses have one
# wording, the manual's; the marker lines themselves are left out. Lines
# ended by CR LF.
file(READ ${README} readme)
string(REPLACE "\r\n" "\n" readme "${readme}")
string(REPLACE "<version>" "${VERSION}" readme "${readme}")

file(READ ${CONSOLE} console)
string(REPLACE "\r\n" "\n" console "${console}")
if(NOT console MATCHES "\nEXIT STATUS\n(.*)")
  message(FATAL_ERROR "${CONSOLE} has no EXIT STATUS section")
endif()
# Up to the next heading, the blank lines before it left out, indented as
# README.txt indents (the page's seven columns less five).
string(REGEX REPLACE "\n+[A-Z][^\n]*\n.*$" "\n" statuses "\n${CMAKE_MATCH_1}")
string(REPLACE "\n     " "\n" statuses "${statuses}")
string(SUBSTRING "${statuses}" 1 -1 statuses)

set(begin "\\[statuses: [^\n]*\\]\n")
set(end "\\[end of statuses\\]\n")
if(NOT readme MATCHES "${begin}.*${end}")
  message(FATAL_ERROR "${README} has no lines [statuses: ...] and [end of statuses]")
endif()
string(REGEX REPLACE "${begin}.*${end}" "${statuses}" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${TEXT} "${readme}")
