# SPDX-License-Identifier: MIT
"""The break key that arrives as a read is starting still ends the program.

A debugger stops the program at the entry of read(), delivers SIGINT there
and lets it go on: the program must end with status 255 instead of going
on to wait for input that never comes."""

import os
import subprocess
import unittest

from tests.under_test import ReadingProgramTest, program_tests

COMMANDS = [
    "set pagination off",
    "set confirm off",
    "handle SIGINT nostop noprint pass",
    "break read",
    "run > /dev/null",
    "signal SIGINT",
    "delete",
    "continue",
]


class BreakBeforeRead(ReadingProgramTest):
    def test_status_255(self):
        # The program's stdin: a pipe held open and never written, so a read
        # that missed the break key would wait for ever.
        read_end, write_end = os.pipe()
        try:
            done = subprocess.run(
                ["gdb", "-nx", "-q", "-batch", *[arg for c in COMMANDS for arg in ("-ex", c)], self.binary],
                stdin=read_end, capture_output=True, timeout=30)
            output = done.stdout.decode(errors="replace")
        except subprocess.TimeoutExpired:
            output = "timed out: the read went on waiting after the break key"
        finally:
            os.close(read_end)
            os.close(write_end)
        self.assertIn("exited with code 0377", output, output[-600:])


load_tests = program_tests(BreakBeforeRead)


if __name__ == "__main__":
    unittest.main()
