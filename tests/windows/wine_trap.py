"""The division trap for real: a Windows program that divides by zero in
the processor stops with the report for code 200, after the text it wrote.
Usage: wine_trap.py WINE DIVISIONTRAP.exe"""

import re
import subprocess
import sys

wine, program = sys.argv[1:3]
done = subprocess.run([wine, program], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=30)
expected = re.compile(rb"before the division\r\nRuntime error 200 at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n\Z")
if done.returncode != 200 or not expected.match(done.stdout):
    print(f"FAIL status {done.returncode}, stdout {done.stdout!r}")
    sys.exit(1)
print("division trap: status 200 and the report after the text")
