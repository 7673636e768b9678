# SPDX-License-Identifier: MIT
"""leaves_main, a program that returns from main without ENDPROGRAM: all of
its output still comes out, and the status is the one ENDPROGRAM(0) gives,
with the report at STARTUP's statement when a failure is pending. Its
transcript table (CASES), and its dialogues statement by statement for the
system call record (LEAVESMAIN.dialogues())."""

import os

from tests.programs import Dialogue, Program, answer, line, lines
from tests.transcripts.transcript import Case, typed


class LEAVESMAIN(Program):
    name = "leaves_main"
    unit = 0xFFFF  # what its build sets
    reads = numbers = True
    HELD = "0123456789" * 20  # 202 bytes with the line end: one block out, the rest held

    @classmethod
    def source(cls):
        return os.path.join(os.path.dirname(os.path.abspath(__file__)), "leaves_main.cpp")

    @classmethod
    def dialogues(cls):
        start = [line(cls.HELD)]
        return [
            Dialogue("held output written", start + [answer("7\n"), line("7")]),
            Dialogue("pending failure", start + [answer("x\n")],
                     status=106, report=cls.report(106, "STARTUP();")),
        ]


WRITTEN = lines(LEAVESMAIN.HELD)

CASES = [
    Case("held output written, status 0", typed("7"), WRITTEN + lines("7")),
    Case("end of input", b"", WRITTEN + lines("0")),
    Case("pending failure reported at STARTUP", typed("x"),
         WRITTEN + LEAVESMAIN.report(106, "STARTUP();"), 106),
]
