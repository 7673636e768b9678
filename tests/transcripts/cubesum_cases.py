# SPDX-License-Identifier: MIT
"""cubesum: its whole output, whatever waits on its input."""

from tests.programs import CUBESUM
from tests.transcripts.transcript import Case

COMPLETE = CUBESUM.COMPLETE

CASES = [
    Case("complete output, nothing read", b"", COMPLETE),
    Case("waiting input is ignored", b"12 abc\n\x1a\xff\n", COMPLETE),
]
