# SPDX-License-Identifier: MIT
"""A program's transcript table run under valgrind's memcheck, in the
original texts and in every language: every case must still give its
exact stdout and status, and memcheck must find nothing (it would exit
with VALGRINDFOUND instead), with the suppressions file
ARITHMEUM_SUPPRESSIONS names."""

import concurrent.futures
import os
import unittest

from tests import languages
from tests.transcripts import transcript
from tests.under_test import ProgramTest, program_tests, setting

VALGRINDFOUND = 99  # no program exits with it


class Memcheck(ProgramTest):
    def test_transcripts_under_memcheck(self):
        memcheck = ("valgrind", "-q", f"--error-exitcode={VALGRINDFOUND}", "--leak-check=full",
                    "--errors-for-leak-kinds=definite,indirect",
                    f"--suppressions={setting('SUPPRESSIONS')}")
        table = transcript.table(self.program).CASES
        runs = [(case, "original", {}) for case in table] + [
            (languages.case_in(case, self.program, language), language, asked)
            for language, asked in languages.SPOKEN.items() for case in table]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(
                lambda run: transcript.check_case(self.binary, run[0], prefix=memcheck, timeout=120,
                                                  env=languages.environment(run[2])), runs))
        for (case, language, _), failures in zip(runs, results):
            with self.subTest(case.name, language=language):
                self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(Memcheck)


if __name__ == "__main__":
    unittest.main()
