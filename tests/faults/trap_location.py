# SPDX-License-Identifier: MIT
"""Where a division trap's report may point: the offsets, from the start of
the program's image, of the function that divides, read from the binary's
symbols with nm. An ELF program's image starts at __ehdr_start; a Windows
one's at the ImageBase of its PE header, whose symbols carry no sizes, so
that a function there ends where the next one begins."""

import struct
import subprocess

from tests import report_line


def pe_image_base(binary):
    """The ImageBase of a PE32+ file's optional header, or None for another file."""
    with open(binary, "rb") as f:
        head = f.read(4096)
    if head[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", head, 0x3C)[0]
    optional = pe + 4 + 20
    if head[pe:pe + 4] != b"PE\0\0" or struct.unpack_from("<H", head, optional)[0] != 0x20B:
        return None
    return struct.unpack_from("<Q", head, optional + 24)[0]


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
    start = pe_image_base(binary)
    if start is None:
        start = values.get("__ehdr_start")
    if start is None or function not in values:
        raise AssertionError(f"{binary}: no image start or no {function} among its symbols")
    begin = values[function]
    end = begin + sizes[function] if function in sizes else min(v for v in values.values() if v > begin)
    return range(begin - start, end - start)


def reported_offset(stdout):
    """The location of the report that ends `stdout`, as one 32-bit number."""
    found = report_line.LINE.search(stdout, max(0, len(stdout) - len(report_line.report(0, 0, 0))))
    if not found or found.end() != len(stdout):
        raise AssertionError(f"no report line at the end of {stdout[-80:]!r}")
    return int(found.group("unit"), 16) << 16 | int(found.group("line"), 16)


def check_trap_runs(test, trap, runs, nm, prefix=()):
    """Runs `trap` (through `prefix`) `runs` times: each stops with 200 after
    the text it wrote, every run's bytes are the same, and the location lies
    in the function that divides."""
    outputs = []
    for _ in range(runs):
        done = subprocess.run([*prefix, trap], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=30)
        test.assertEqual(done.returncode, 200)
        test.assertEqual(report_line.last(done.stdout), (b"before the division\r\n", 200), done.stdout)
        outputs.append(done.stdout)
    test.assertEqual(len(set(outputs)), 1, outputs)
    test.assertIn(reported_offset(outputs[0]), function_offsets(nm, trap))
