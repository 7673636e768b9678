# SPDX-License-Identifier: MIT
"""Where a division trap's report may point: the offsets, from the start of
the program's image, of the function that divides, read from the binary's
symbols with nm (an ELF program's image starts at __ehdr_start, a Windows
one's at __ImageBase)."""

import subprocess

from tests import report_line

IMAGE_STARTS = ("__ehdr_start", "__ImageBase")


def function_offsets(nm, binary, function="main"):
    """The range of `function`'s bytes as offsets in the image."""
    listing = subprocess.run([nm, "-P", "-S", binary], check=True, capture_output=True, text=True).stdout
    values, sizes = {}, {}
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 3:
            values[fields[0]] = int(fields[2], 16)
            if len(fields) >= 4:
                sizes[fields[0]] = int(fields[3], 16)
    starts = [values[name] for name in IMAGE_STARTS if name in values]
    if len(starts) != 1 or function not in sizes:
        raise AssertionError(f"{binary}: no image start or no {function} with its size among its symbols")
    start = values[function] - starts[0]
    return range(start, start + sizes[function])


def reported_offset(stdout):
    """The location of the report that ends `stdout`, as one 32-bit number."""
    found = report_line.LINE.search(stdout, max(0, len(stdout) - len(report_line.report(0, 0, 0))))
    if not found or found.end() != len(stdout):
        raise AssertionError(f"no report line at the end of {stdout[-80:]!r}")
    return int(found.group("unit"), 16) << 16 | int(found.group("line"), 16)
