# SPDX-License-Identifier: MIT
"""A program's table of transcripts, and its property checks (CHECKS, for
outputs judged by their properties rather than byte for byte)."""

import os
import unittest

from tests.programs import under_test
from tests.transcripts import transcript


class Transcripts(unittest.TestCase):
    PREFIX = ()  # the command that starts the binary (wine, for one)
    TIMEOUT = 10

    def setUp(self):
        self.program, self.binary = under_test()
        self.table = transcript.table(self.program)

    def test_cases(self):
        for case in self.table.CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case, prefix=self.PREFIX, timeout=self.TIMEOUT)
                self.assertFalse(failures, "\n".join(failures))

    def test_checks(self):
        for check in getattr(self.table, "CHECKS", ()):
            with self.subTest(check.__name__):
                failures = check(self.binary, prefix=self.PREFIX)
                self.assertFalse(failures, "\n".join(failures))

    def test_unit_is_the_builds(self):
        # The build and the tests each read the unit from programs.txt; the
        # expected reports use ours, so the two readings must agree.
        self.assertEqual(self.program.unit, int(os.environ["ARITHMEUM_UNIT"], 16))

    def test_reading_is_the_builds(self):
        # The build's choice of fault and stress cases and the tests' go by
        # what each reads in programs.txt for the program.
        ours = "NUMBERS" if self.program.numbers else "READS" if self.program.reads else ""
        self.assertEqual(ours, os.environ["ARITHMEUM_READS"])


if __name__ == "__main__":
    unittest.main()
