"""Real faults on a program's Windows build under wine: standard output on
a full device, closed, and a pipe whose reader has gone; standard input
closed; and the NUL device on both sides, which is no console.
Usage: wine_faults.py WINE PROGRAM.exe"""

import os
import re
import subprocess
import sys
import tempfile

wine, program = sys.argv[1:3]
failures = []
REPORT = re.compile(rb"Runtime error (\d{3}) at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n\Z")

# Windows' errors for a write to a pipe nobody reads any more: ERROR_NO_DATA
# on Windows, ERROR_PIPE_NOT_CONNECTED under wine, ERROR_BROKEN_PIPE too.
CLOSEDPIPE = {232, 233, 109}


def check(name, ok, detail):
    if not ok:
        failures.append(f"{name}: {detail}")


def run(command, **kw):
    kw.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(command, timeout=30, **kw)


def windows_path(path):
    """The path as wine's Windows programs see it (the Z: drive is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


# What the program does when its input is empty: the yardstick for NUL.
empty = run([wine, program], input=b"", stdout=subprocess.PIPE, stdin=None)

with open("/dev/full", "wb") as full:
    status = run([wine, program], stdout=full).returncode
check("stdout on /dev/full", status == 112, f"status {status}, expected 112 (ERROR_DISK_FULL)")

status = run(["sh", "-c", 'exec "$0" "$1" >&-', wine, program]).returncode
check("stdout closed", status == 6, f"status {status}, expected 6 (ERROR_INVALID_HANDLE)")

read_end, write_end = os.pipe()
os.close(read_end)
status = run([wine, program], stdout=write_end).returncode
os.close(write_end)
check("stdout a pipe with no reader", status in CLOSEDPIPE, f"status {status}, expected one of {CLOSEDPIPE}")

# Standard input closed: a program that reads fails with the error of its
# first read, and says so; one that reads nothing is not disturbed.
done = run(["sh", "-c", 'exec "$0" "$1" <&-', wine, program], stdout=subprocess.PIPE)
if os.path.basename(program) == "cubesum.exe":
    check("stdin closed", (done.returncode, done.stdout) == (0, empty.stdout),
          f"cubesum, which reads nothing: status {done.returncode}, {len(done.stdout)} bytes")
else:
    found = REPORT.search(done.stdout)
    check("stdin closed", found is not None and int(found.group(1)) == done.returncode % 256
          and done.returncode not in (0, 255),
          f"status {done.returncode}, last bytes {done.stdout[-40:]!r}")

# The NUL device is a character device but no console: as input it ends at
# once, as output it takes everything, and the program runs as on files.
with tempfile.TemporaryDirectory() as folder:
    out = os.path.join(folder, "out.txt")
    line = f"{windows_path(program)} < NUL > {windows_path(out)}"  # cmd: no quotes
    status = run([wine, "cmd", "/c", line]).returncode
    with open(out, "rb") as f:
        written = f.read()
    check("stdin NUL", (status, written) == (empty.returncode, empty.stdout),
          f"status {status}, {len(written)} bytes; with empty input: status {empty.returncode}, "
          f"{len(empty.stdout)} bytes")
status = run([wine, "cmd", "/c", f"{windows_path(program)} < NUL > NUL"]).returncode
check("stdin and stdout NUL", status == empty.returncode, f"status {status}, expected {empty.returncode}")

for failure in failures:
    print("FAIL", failure)
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
