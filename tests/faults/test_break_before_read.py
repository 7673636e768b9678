# SPDX-License-Identifier: MIT
"""The break key that arrives as a read is starting still ends the program.

A debugger stops the program at the entry of read(), delivers SIGINT there
and lets it go on: the program must end with status 255 instead of going
on to wait for input that never comes. The same with the stop just before
the platform's guard of read(), where the break key is only noted, for the
guard to find."""

import os
import subprocess
import unittest

from tests.under_test import ReadingProgramTest, program_tests

# Where the debugger stops the program: read() itself, and the POSIX
# platform's function around it, before it looks for a break key.
STOPS = ["read", "READUNLESSBREAK"]


def commands(stop):
    return [
        "set pagination off",
        "set confirm off",
        "handle SIGINT nostop noprint pass",
        f"break {stop}",
        "run > /dev/null",
        "signal SIGINT",
        "delete",
        "continue",
    ]


class BreakBeforeRead(ReadingProgramTest):
    def test_status_255(self):
        for stop in STOPS:
            with self.subTest(stop=stop):
                self.assertIn("exited with code 0377", self.stopped_at(stop))

    def stopped_at(self, stop):
        # The program's stdin: a pipe held open and never written, so a read
        # that missed the break key would wait for ever.
        read_end, write_end = os.pipe()
        try:
            done = subprocess.run(
                ["gdb", "-nx", "-q", "-batch", *[arg for c in commands(stop) for arg in ("-ex", c)], self.binary],
                stdin=read_end, capture_output=True, timeout=30)
            output = done.stdout.decode(errors="replace")
        except subprocess.TimeoutExpired:
            output = "timed out: the read went on waiting after the break key"
        finally:
            os.close(read_end)
            os.close(write_end)
        if "Breakpoint 1," not in output:
            return f"never stopped at {stop}:\n{output[-600:]}"
        return output


load_tests = program_tests(BreakBeforeRead)


if __name__ == "__main__":
    unittest.main()
