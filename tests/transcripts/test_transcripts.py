# SPDX-License-Identifier: MIT
"""A program's table of transcripts, and its property checks (CHECKS, for
outputs judged by their properties rather than byte for byte)."""

import unittest

from tests.transcripts import transcript
from tests.under_test import ProgramTest, declared, program_tests


class Transcripts(ProgramTest):
    PREFIX = ()  # the command that starts the binary (wine, for one)
    TIMEOUT = 10

    def setUp(self):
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
        self.assertEqual(self.program.unit, declared(self.program)[0])

    def test_reading_is_the_builds(self):
        # The build's choice of fault and stress cases and the tests' go by
        # what each reads in programs.txt for the program.
        ours = "NUMBERS" if self.program.numbers else "READS" if self.program.reads else ""
        self.assertEqual(ours, declared(self.program)[1])


load_tests = program_tests(Transcripts)


if __name__ == "__main__":
    unittest.main()
