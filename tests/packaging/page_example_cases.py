# SPDX-License-Identifier: MIT
"""The loop example of arithmeum-console(3): numbers until the input ends,
then the largest; none at all; empty lines; a byte 26; the extremes; and
the 106 stop at its read. Built with the page's unit, 0x0101. And the
page's short example of each group of functions, on what the page says it
writes."""

from tests import report_line
from tests.programs import lines
from tests.transcripts.transcript import Case, typed

UNIT = 0x0101
PROMPT = b"Arithmos : "


def largest(n):
    return lines("", f"O megalyteros : {n}")


def report(source, code, statement):
    """The report for a stop at the only line of `source` holding `statement`."""
    found = [n for n, line in enumerate(source.split("\n"), 1) if statement in line]
    assert len(found) == 1, f"{statement!r} stands on lines {found} of the page's example"
    return report_line.report(code, UNIT, found[0])


def cases(source):
    return [
        Case("three numbers", typed("7", "-3", "12"), PROMPT * 4 + largest(12)),
        Case("the first is the largest", typed("5", "-9"), PROMPT * 3 + largest(5)),
        Case("all negative", typed("-8", "-2", "-5"), PROMPT * 4 + largest(-2)),
        Case("nothing at all", b"", PROMPT + lines("", "Kanenas arithmos.")),
        Case("empty lines are no end", typed("", "4", "", ""), PROMPT * 2 + largest(4)),
        Case("a last line without its line end", b"3\n9", PROMPT * 3 + largest(9)),
        Case("the 32-bit extremes", typed("-2147483647", "2147483647", "$80000000"),
             PROMPT * 4 + largest(2147483647)),
        Case("a byte 26 ends the input", b"7\n\x1a\n12\n", PROMPT * 2 + largest(7)),
        Case("a DOS file's closing Ctrl-Z", b"7\r\n12\r\n\x1a", PROMPT * 3 + largest(12)),
        Case("a bad number stops with 106", typed("1", "abc", "2"),
             PROMPT * 2 + report(source, 106, "READINT(INPUT)"), 106),
    ]


FRAME_PROMPT = b"Thetikos arithmos : "
ALPHA, ALPHABETA = "\u03b1".encode(), "\u03b1\u03b2".encode()


def fragment_cases(program_of):
    """(group, case) for each short example: `program_of(group)` is the
    program its block makes, whose lines the report's location counts."""
    frame = program_of("The frame")
    return [
        ("Output", Case("fields and a character", b"", b"  Athroisma:  -42!\r\n\xce\x91\r\n")),
        ("Input", Case("first characters", typed("abc", "") + ALPHABETA + b"\n", lines("a", "") + ALPHA + b"\r\n")),
        ("Input", Case("a byte 26 ends it", b"ab\n\x1a\ncd\n", lines("a"))),
        ("Input", Case("a last line without its line end", b"xy", lines("x"))),
        ("REAL", Case("a third", b"", lines("  0.3333", "3"))),
        ("The frame", Case("a positive number", typed("9"), FRAME_PROMPT + lines("4"))),
        ("The frame", Case("no positive number stops with 3", typed("-5"),
                           FRAME_PROMPT + report(frame, 3, "ERRORSTOP(3)"), 3)),
        ("The frame", Case("past 16 bits stops with 3", typed("32768"),
                           FRAME_PROMPT + report(frame, 3, "ERRORSTOP(3)"), 3)),
    ]
