# SPDX-License-Identifier: MIT
"""Programs of one's own on the installed library, as a developer new to it
writes them from its headers and its page: each case the statements of a
program's main routine, the bytes it writes, its report and exit status,
with standard output a pipe and a file (or those named: a dead pipe is one
whose reader has gone), and standard input the bytes given, or closed."""

import dataclasses

UNIT = 0x0101

# 2^126, and so REALADD(BIG, BIG) is beyond the largest REAL.
BIG = "REAL BIG = INTTOREAL(1); for (int i = 0; i < 126; ++i) BIG = REALMULTIPLY(BIG, INTTOREAL(2));"
HALF = "REAL HALF = REALDIVIDE(INTTOREAL(1), INTTOREAL(2));"


@dataclasses.dataclass
class Case:
    name: str
    body: str               # the statements, one or more lines
    stdout: bytes           # what the program writes before its report
    status: int = 0
    stop: tuple = ()        # (code, the statement it stops at): the report line
    outputs: tuple = ("pipe", "file")
    stdin: bytes = b""      # None: standard input closed


def written(*statements):
    """The statements that write one held line each: WRITETEXT and ENDLINE."""
    return " ".join(f'WRITETEXT(OUTPUT, "{s}"); ENDLINE(OUTPUT); IOCHECK();' for s in statements)


# A program's own stop exits with its code from 1 to 254; any other code
# would read as success, as the break key or as another code: it stops with 1.
STOPCODES = {0: 1, 1: 1, 254: 254, 255: 1, 256: 1, 512: 1, -1: 1, 70000: 1}

CASES = [
    *(Case(f"ERRORSTOP({code}) exits {status}", f'STARTUP(); {written("held")}\nERRORSTOP({code});',
           b"held\r\n", status, (status, "ERRORSTOP(")) for code, status in STOPCODES.items()),
    Case("a second STARTUP keeps what OUTPUT holds",
         f'STARTUP(); {written("hello")}\nSTARTUP(); {written("again")}\nENDPROGRAM(0);',
         b"hello\r\nagain\r\n"),
    Case("a second STARTUP keeps the input held",
         'STARTUP(); WRITEINT(OUTPUT, READINT(INPUT)); ENDSTATEMENT(OUTPUT); IOCHECK();\n'
         'STARTUP(); WRITEINT(OUTPUT, READINT(INPUT), 3); ENDLINE(OUTPUT); IOCHECK();\nENDPROGRAM(0);',
         b"12 34\r\n", stdin=b"12 34\n"),
    Case("a failure before STARTUP is reported on standard output",
         f'{written("early")}\nENDPROGRAM(0);', b"", 105, (105, "IOCHECK()"),
         ("pipe", "file", "dead pipe"), stdin=None),
    Case("REAL results back as integers",
         f'STARTUP(); {HALF}\n'
         'WRITEINT(OUTPUT, REALROUND(REALADD(INTTOREAL(2), HALF))); WRITECHAR(OUTPUT, 32);\n'
         'WRITEINT(OUTPUT, REALROUND(REALSUBTRACT(INTTOREAL(-2), HALF))); WRITECHAR(OUTPUT, 32);\n'
         'WRITEINT(OUTPUT, REALTRUNC(REALSUBTRACT(INTTOREAL(-2), HALF))); ENDLINE(OUTPUT); IOCHECK();\n'
         'ENDPROGRAM(0);',
         b"3 -3 -2\r\n"),
    Case("a sum beyond the largest REAL stops with 205",
         f'STARTUP(); {BIG} {written("held")}\nREALADD(BIG, BIG);',
         b"held\r\n", 205, (205, "REALADD(BIG, BIG)")),
    Case("a difference beyond the largest REAL stops with 205",
         f'STARTUP(); {BIG} {written("held")}\n'
         'REALSUBTRACT(BIG, REALSUBTRACT(INTTOREAL(0), BIG));',
         b"held\r\n", 205, (205, "REALSUBTRACT(BIG, REALSUBTRACT")),
    Case("truncating 2^31 stops with 207",
         f'STARTUP(); {written("held")}\n'
         'WRITEINT(OUTPUT, REALTRUNC(REALADD(INTTOREAL(2147483647), INTTOREAL(1))));',
         b"held\r\n", 207, (207, "REALTRUNC(REALADD")),
    Case("rounding the largest integer and a half stops with 207",
         f'STARTUP(); {HALF}\nREAL X = REALADD(INTTOREAL(2147483647), HALF);\n'
         'WRITEINT(OUTPUT, REALTRUNC(X)); ENDLINE(OUTPUT); IOCHECK();\n'
         'WRITEINT(OUTPUT, REALROUND(X));',
         b"2147483647\r\n", 207, (207, "REALROUND(X)")),
    Case("a REAL division by zero stops with 200",
         f'STARTUP(); {written("held")}\nREALDIVIDE(INTTOREAL(1), INTTOREAL(0));',
         b"held\r\n", 200, (200, "REALDIVIDE(INTTOREAL(1), INTTOREAL(0))")),
]
