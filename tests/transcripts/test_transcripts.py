# SPDX-License-Identifier: MIT
"""A program's table of transcripts, and its property checks (CHECKS, for
outputs judged by their properties rather than byte for byte)."""

import os
import unittest

from tests.programs import under_test
from tests.transcripts import transcript


class Transcripts(unittest.TestCase):
    def setUp(self):
        self.program, self.binary = under_test()
        self.table = transcript.table(self.program)

    def test_cases(self):
        for case in self.table.CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case)
                self.assertFalse(failures, "\n".join(failures))

    def test_checks(self):
        for check in getattr(self.table, "CHECKS", ()):
            with self.subTest(check.__name__):
                failures = check(self.binary)
                self.assertFalse(failures, "\n".join(failures))

    def test_unit_is_the_builds(self):
        # The build gives the program its unit; the expected reports use ours.
        self.assertEqual(self.program.unit, int(os.environ["ARITHMEUM_UNIT"], 16))


if __name__ == "__main__":
    unittest.main()
