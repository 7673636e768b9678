# SPDX-License-Identifier: MIT
"""A program's transcript table run under valgrind's memcheck: every case
must still give its exact stdout and status, and memcheck must find
nothing (it would exit with VALGRINDFOUND instead). The suppressions file
is named in ARITHMEUM_SUPPRESSIONS."""

import concurrent.futures
import os
import unittest

from tests.programs import under_test
from tests.transcripts import transcript

VALGRINDFOUND = 99  # no program exits with it


class Memcheck(unittest.TestCase):
    def test_transcripts_under_memcheck(self):
        program, binary = under_test()
        memcheck = ("valgrind", "-q", f"--error-exitcode={VALGRINDFOUND}", "--leak-check=full",
                    "--errors-for-leak-kinds=definite,indirect",
                    f"--suppressions={os.environ['ARITHMEUM_SUPPRESSIONS']}")
        cases = transcript.table(program).CASES
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(
                lambda case: transcript.check_case(binary, case, prefix=memcheck, timeout=120), cases))
        for case, failures in zip(cases, results):
            with self.subTest(case.name):
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
