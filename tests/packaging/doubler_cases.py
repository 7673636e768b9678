# SPDX-License-Identifier: MIT
"""doubler, the example program: the double of every number READINT
accepts, or its refusal where the double leaves 32 bits, the answers that
go on or end, the end of input, and the 106 stop with its own unit."""

import os

from tests.programs import ROOT, Program, lines
from tests.transcripts.transcript import Case, typed


class DOUBLER(Program):
    name = "doubler"
    unit = 0x0101  # what its CMakeLists.txt and its pkg-config build line set
    reads = numbers = True

    @classmethod
    def source(cls):
        return os.path.join(ROOT, "examples", "doubler", "doubler.cpp")


UNIT = DOUBLER.unit

GREETING = lines("Geia sou! Dose mou akeraious kai tha sou po to diplasio tous.")
PROMPT = b"Dose enan akeraio : "
AGAIN = b"Allos arithmos ? (y/n) : "
FAREWELL = lines("Antio!")


def answered(n, double):
    return PROMPT + lines(f"To diplasio tou {n} einai {double}.") + AGAIN


def refused(n):
    return PROMPT + lines(f"To diplasio tou {n} den xoraei se 32 bits.") + AGAIN


CASES = [
    Case("two numbers, then no", typed("21", "y", "-7", "n"),
         GREETING + answered(21, 42) + answered(-7, -14) + FAREWELL),
    Case("capital Y goes on, anything else ends", typed("1", "Y", "2", "x"),
         GREETING + answered(1, 2) + answered(2, 4) + FAREWELL),
    Case("beyond 16 bits", typed("70000", "y", "20000", "y", "-32768", "n"),
         GREETING + answered(70000, 140000) + answered(20000, 40000) + answered(-32768, -65536)
         + FAREWELL),
    Case("the largest and smallest numbers with a double",
         typed("1073741823", "y", "-1073741824", "n"),
         GREETING + answered(1073741823, 2147483646) + answered(-1073741824, -2147483648) + FAREWELL),
    Case("one further out is refused, not wrapped",
         typed("1073741824", "y", "-1073741825", "y", "2147483647", "y", "$80000000", "n"),
         GREETING + refused(1073741824) + refused(-1073741825) + refused(2147483647)
         + refused(-2147483648) + FAREWELL),
    Case("hexadecimal and the rest of the line ignored", typed("$10 99", "n"),
         GREETING + answered(16, 32) + FAREWELL),
    Case("end of input at the question ends", typed("5"),
         GREETING + answered(5, 10) + FAREWELL),
    Case("end of input at the number reads 0", b"",
         GREETING + answered(0, 0) + FAREWELL),
    Case("a bad number stops with 106 at the read", typed("4", "y", "abc"),
         GREETING + answered(4, 8) + PROMPT + DOUBLER.report(106, "READINT(INPUT)"), 106),
    Case("a number beyond 32 bits is no number: 106", typed("2147483648"),
         GREETING + PROMPT + DOUBLER.report(106, "READINT(INPUT)"), 106),
]
