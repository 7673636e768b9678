"""leaves_main, a program that returns from main without ENDPROGRAM: all of
its output still comes out, and the status is the one ENDPROGRAM(0) gives,
with the report at STARTUP's statement when a failure is pending."""

import os

from transcript import Case, lines, typed

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "leaves_main.cpp")
with open(SOURCE) as f:
    STARTUPLINE = [n for n, line in enumerate(f, 1) if "STARTUP();" in line][0]

WRITTEN = lines("0123456789" * 20)

CASES = [
    Case("held output written, status 0", typed("7"), WRITTEN + lines("7")),
    Case("end of input", b"", WRITTEN + lines("0")),
    Case("pending failure reported at STARTUP", typed("x"),
         WRITTEN + f"Runtime error 106 at FFFF:{STARTUPLINE:04X}.\r\n".encode(), 106),
]
