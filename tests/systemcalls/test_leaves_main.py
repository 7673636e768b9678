# SPDX-License-Identifier: MIT
"""The system calls of leaves_main, which returns from main without
ENDPROGRAM: the end STARTUP arranged makes the same calls ENDPROGRAM(0)
makes, a pending failure's report included. CTest names the binary in
ARITHMEUM_BINARY."""

import os
import unittest

from tests.faults.leaves_main_cases import LEAVESMAIN
from tests.systemcalls.test_system_calls import dialogue_failures


class LeavesMainSystemCalls(unittest.TestCase):
    def test_dialogues(self):
        for dialogue in LEAVESMAIN.dialogues():
            with self.subTest(dialogue.name):
                failures = dialogue_failures(os.environ["ARITHMEUM_BINARY"], dialogue)
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
