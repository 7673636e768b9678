"""Real output faults on a real binary: stdout on a full device, stdout
closed, stdout a pipe whose reader has gone. Usage: output_faults.py BINARY"""

import os
import signal
import subprocess
import sys

binary = sys.argv[1]
failures = []


def expect(name, status, expected):
    if status < 0:
        failures.append(f"{name}: killed by signal {signal.Signals(-status).name}")
    elif status != expected:
        failures.append(f"{name}: status {status}, expected {expected}")


def run(stdout, **kw):
    return subprocess.run([binary], stdin=subprocess.DEVNULL, stdout=stdout, timeout=10, **kw).returncode


with open("/dev/full", "wb") as full:
    expect("stdout on /dev/full", run(full), 28)

# stdout closed: the child starts with descriptor 1 not open at all.
done = subprocess.run(["sh", "-c", 'exec "$0" >&-', binary], stdin=subprocess.DEVNULL, timeout=10)
expect("stdout closed", done.returncode, 9)

# A pipe whose reader is already gone: EPIPE, not death by SIGPIPE, and
# the default handling of SIGPIPE in the child is what the program meets.
read_end, write_end = os.pipe()
os.close(read_end)
expect("stdout a pipe with no reader", run(write_end, restore_signals=True), 32)
os.close(write_end)

for failure in failures:
    print("FAIL", failure)
print(f"{3 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
