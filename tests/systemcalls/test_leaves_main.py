# SPDX-License-Identifier: MIT
"""The system calls of leaves_main, which returns from main without
ENDPROGRAM: the end STARTUP arranged makes the same calls ENDPROGRAM(0)
makes, a pending failure's report included."""

import unittest

from tests.faults.leaves_main_cases import LEAVESMAIN
from tests.systemcalls.test_system_calls import dialogue_failures
from tests.under_test import binary


class LeavesMainSystemCalls(unittest.TestCase):
    def test_dialogues(self):
        leaves_main = binary("tests/faults", "leaves_main")
        for dialogue in LEAVESMAIN.dialogues():
            with self.subTest(dialogue.name):
                failures = dialogue_failures(leaves_main, dialogue)
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
