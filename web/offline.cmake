# SPDX-License-Identifier: MIT
# Writes the page's service worker from its template: the list of the
# page's files and one hash of them all, so that a build that changes any
# file gives a new worker.
#   cmake -DPAGE=folder -DNAMES=a,b,... -DTEMPLATE=service-worker.js -P offline.cmake
string(REPLACE "," ";" files "${NAMES}")
list(SORT files)
set(hashes "")
foreach(file ${files})
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
endforeach()
string(SHA256 HASH "${hashes}")
string(SUBSTRING ${HASH} 0 16 HASH)
list(JOIN files " " FILES)
set(FILES "./ ${FILES}")
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
