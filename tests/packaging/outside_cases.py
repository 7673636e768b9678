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
    *(Case(f"a text of {n} bytes is written whole",
           f'STARTUP(); static char TEXT[{n}]; for (char& c : TEXT) c = \'a\'; TEXT[{n} - 1] = \'z\';\n'
           f'WRITETEXT(OUTPUT, std::string_view(TEXT, {n}), 5); ENDLINE(OUTPUT); IOCHECK();\nENDPROGRAM(0);',
           b"a" * (n - 1) + b"z\r\n") for n in (65535, 65536, 65537, 200000)),
    Case("a width past the text fills with blanks",
         'STARTUP(); WRITETEXT(OUTPUT, "abc", 32767); ENDLINE(OUTPUT); IOCHECK();\nENDPROGRAM(0);',
         b" " * 32764 + b"abc\r\n"),
    Case("lines read until a byte 26 ends them",
         'STARTUP();\nfor (;;) {\n'
         '    bool empty = ATLINEEND(INPUT); IOCHECK();\n'
         '    while (!ATLINEEND(INPUT)) { WRITECHARACTER(OUTPUT, READCHARACTER(INPUT)); ENDSTATEMENT(INPUT); IOCHECK(); }\n'
         '    SKIPLINE(INPUT); IOCHECK();\n'
         '    if (empty && ATINPUTEND(INPUT)) break;\n'
         '    ENDLINE(OUTPUT); IOCHECK();\n}\nENDPROGRAM(0);',
         b"ab\r\n\xce\xb1\r\n", stdin=b"ab\n\xce\xb1\n\x1a\ncd\n"),
    Case("numbers read until a DOS file's Ctrl-Z",
         'STARTUP();\nfor (;;) {\n'
         '    int32_t n = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();\n'
         '    if (!TOKENFOUND() && ATINPUTEND(INPUT)) break;\n'
         '    WRITEINT(OUTPUT, n); ENDLINE(OUTPUT); IOCHECK();\n}\nENDPROGRAM(0);',
         b"7\r\n12\r\n", stdin=b"7\r\n12\r\n\x1a"),
    Case("ATLINEEND at the end of input is true at every call",
         'STARTUP(); for (int i = 0; i < 3; ++i) { WRITEINT(OUTPUT, ATLINEEND(INPUT)); ENDSTATEMENT(OUTPUT); IOCHECK(); }\n'
         'WRITEINT(OUTPUT, READINT(INPUT)); ENDLINE(OUTPUT); IOCHECK();\nENDPROGRAM(0);',
         b"1110\r\n"),
    Case("a token keeps its first 32 characters",
         'STARTUP(); WRITEINT(OUTPUT, READINT(INPUT)); SKIPLINE(INPUT); IOCHECK();\n'
         'WRITEINT(OUTPUT, READINT(INPUT), 2); SKIPLINE(INPUT); IOCHECK();\n'
         'WRITEINT(OUTPUT, READINT(INPUT), 12); ENDLINE(OUTPUT); IOCHECK();\nENDPROGRAM(0);',
         b"0 0 -2147483648\r\n", stdin=b"0" * 32 + b"3\n" + b"0" * 32 + b"x\n$80000000\n"),
    Case("decimal -2147483648 is no number",
         'STARTUP(); WRITEINT(OUTPUT, READINT(INPUT)); SKIPLINE(INPUT); IOCHECK();\nENDPROGRAM(0);',
         b"", 106, (106, "IOCHECK()"), stdin=b"-2147483648\n"),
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
