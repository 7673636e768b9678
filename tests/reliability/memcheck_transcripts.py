# SPDX-License-Identifier: MIT
"""A program's transcript table run under valgrind's memcheck, in the
original texts and in every language: every case must still give its
exact stdout and status, and memcheck must find nothing (it would exit
with VALGRINDFOUND instead). The suppressions file is named in
ARITHMEUM_SUPPRESSIONS."""

import concurrent.futures
import os
import unittest

from tests import languages
from tests.programs import under_test
from tests.transcripts import transcript

VALGRINDFOUND = 99  # no program exits with it


class Memcheck(unittest.TestCase):
    def test_transcripts_under_memcheck(self):
        program, binary = under_test()
        memcheck = ("valgrind", "-q", f"--error-exitcode={VALGRINDFOUND}", "--leak-check=full",
                    "--errors-for-leak-kinds=definite,indirect",
                    f"--suppressions={os.environ['ARITHMEUM_SUPPRESSIONS']}")
        table = transcript.table(program).CASES
        runs = [(case, "original", {}) for case in table] + [
            (languages.case_in(case, program, language), language, setting)
            for language, setting in languages.SPOKEN.items() for case in table]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(
                lambda run: transcript.check_case(binary, run[0], prefix=memcheck, timeout=120,
                                                  env=languages.environment(run[2])), runs))
        for (case, language, _), failures in zip(runs, results):
            with self.subTest(case.name, language=language):
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
