# SPDX-License-Identifier: MIT
"""A program's transcript table on its Windows build under wine: the same
cases and bytes as on POSIX, standard input a pipe and a file, standard
output a pipe; and the table's property checks."""

import unittest

from tests.programs import under_test
from tests.transcripts import transcript
from tests.windows.wine import PREFIX


class WineTranscripts(unittest.TestCase):
    def setUp(self):
        self.program, self.binary = under_test()
        self.table = transcript.table(self.program)

    def test_cases(self):
        for case in self.table.CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case, prefix=PREFIX, timeout=30)
                self.assertFalse(failures, "\n".join(failures))

    def test_checks(self):
        for check in getattr(self.table, "CHECKS", ()):
            with self.subTest(check.__name__):
                failures = check(self.binary, prefix=PREFIX)
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
