"""The break key that arrives as a read is starting still ends the program.

A debugger stops the program at the entry of read(), delivers SIGINT there
and lets it go on: the program must end with status 255 instead of going
on to wait for input that never comes. Usage: break_before_read.py BINARY"""

import os
import subprocess
import sys

binary = sys.argv[1]
commands = [
    "set pagination off",
    "set confirm off",
    "handle SIGINT nostop noprint pass",
    "break read",
    "run > /dev/null",
    "signal SIGINT",
    "delete",
    "continue",
]
# The program's stdin: a pipe held open and never written, so a read that
# missed the break key would wait for ever.
read_end, write_end = os.pipe()
try:
    done = subprocess.run(
        ["gdb", "-nx", "-q", "-batch", *[arg for c in commands for arg in ("-ex", c)], binary],
        stdin=read_end, capture_output=True, timeout=30)
    output = done.stdout.decode(errors="replace")
except subprocess.TimeoutExpired:
    output = "timed out: the read went on waiting after the break key"
finally:
    os.close(read_end)
    os.close(write_end)

if "exited with code 0377" in output:
    print("1 passed, 0 failed")
    sys.exit(0)
print("FAIL", output[-600:])
print("0 passed, 1 failed")
sys.exit(1)
