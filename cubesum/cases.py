# SPDX-License-Identifier: MIT
"""cubesum: its whole output, whatever waits on its input."""

from tests.programs import PROGRAMS
from tests.transcripts.transcript import Case

CUBESUM = PROGRAMS["cubesum"]

COMPLETE = CUBESUM.COMPLETE

CASES = [
    Case("complete output, nothing read", b"", COMPLETE),
    Case("waiting input is ignored", b"12 abc\n\x1a\xff\n", COMPLETE),
]
