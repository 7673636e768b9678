# SPDX-License-Identifier: MIT
"""A program's transcript table run under valgrind's memcheck: every case
must still give its exact stdout and status, and memcheck must find
nothing (it would exit with VALGRINDFOUND instead), with the suppressions
file ARITHMEUM_SUPPRESSIONS names."""

import concurrent.futures
import os
import unittest

from tests.transcripts import transcript
from tests.under_test import ProgramTest, program_tests, setting

VALGRINDFOUND = 99  # no program exits with it


class Memcheck(ProgramTest):
    def test_transcripts_under_memcheck(self):
        memcheck = ("valgrind", "-q", f"--error-exitcode={VALGRINDFOUND}", "--leak-check=full",
                    "--errors-for-leak-kinds=definite,indirect",
                    f"--suppressions={setting('SUPPRESSIONS')}")
        cases = transcript.table(self.program).CASES
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(
                lambda case: transcript.check_case(self.binary, case, prefix=memcheck, timeout=120), cases))
        for case, failures in zip(cases, results):
            with self.subTest(case.name):
                self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(Memcheck)


if __name__ == "__main__":
    unittest.main()
