# SPDX-License-Identifier: MIT
"""The break key as the parent hands it over, on a real terminal: blocked
at start, Ctrl-C still ends the program with 255 and no report; ignored at
start (blocked or not), Ctrl-C changes nothing and the dialogue goes on to
its end."""

import signal
import unittest

from tests.terminal.pty_harness import Terminal
from tests.under_test import ReadingProgramTest, program_tests


def blocked():
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT})


def ignored():
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def blocked_and_ignored():
    ignored()
    blocked()


# (name, what the parent does before the program runs, whether Ctrl-C ends it)
CASES = [
    ("SIGINT blocked", blocked, True),
    ("SIGINT ignored", ignored, False),
    ("SIGINT blocked and ignored", blocked_and_ignored, False),
]


class BreakKeyInherited(ReadingProgramTest):
    def test_ctrl_c_at_the_first_question(self):
        for name, before_exec, ends in CASES:
            with self.subTest(name):
                terminal = Terminal(self.binary, before_exec=before_exec)
                waited = terminal.settle()
                before = terminal.screen
                terminal.type(b"\x03")
                if ends:
                    status = terminal.finish()
                    self.assertTrue(waited, "the program never waited for input")
                    self.assertEqual((status, terminal.screen[len(before):]), (255, b""))
                    continue
                still_waiting = terminal.settle(seconds=1)
                after_ctrl_c = terminal.screen[len(before):]
                terminal.type(b"\x04")  # the end of input ends the dialogue
                status = terminal.finish()
                self.assertTrue(waited, "the program never waited for input")
                self.assertTrue(still_waiting, "the program stopped waiting after Ctrl-C")
                self.assertEqual(after_ctrl_c, b"", "Ctrl-C wrote something")
                self.assertEqual(status, 0, "status at the end of input")


load_tests = program_tests(BreakKeyInherited)


if __name__ == "__main__":
    unittest.main()
