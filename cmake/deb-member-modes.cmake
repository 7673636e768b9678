# SPDX-License-Identifier: MIT
# Run by cpack once it has made the Debian packages. cpack gives the members
# of a .deb (debian-binary, control.tar.gz, data.tar.gz) the mode that its
# umask gave the files it packed; this writes 100644 into each member's
# header instead, as dpkg-deb does, so the umask leaves no trace.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(WRITE ${package}.mode "100644")
  file(SIZE ${package} size)
  # An ar archive: "!<arch>\n", then per member a 60-byte header (the mode
  # at 40, the size at 48) and the data, padded to an even length.
  set(header_at 8)
  while(header_at LESS size)
    file(READ ${package} header OFFSET ${header_at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    math(EXPR mode_at "${header_at} + 40")
    execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc
      INPUT_FILE ${package}.mode ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header_at "${header_at} + 60 + ${length} + ${length} % 2")
  endwhile()
  file(REMOVE ${package}.mode)
endforeach()
