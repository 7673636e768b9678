# SPDX-License-Identifier: MIT
"""fails_before_startup, whose first statement writes before STARTUP: the
report of code 105 at its check is the only thing on standard output, a
pipe or a file, and the status is 105; with no reader on the pipe the
report's write fails and the status is still 105, never death by SIGPIPE."""

import os
import signal
import subprocess
import tempfile
import unittest

from tests import report_line
from tests.programs import source_line
from tests.under_test import binary

UNIT = 0xFFFF  # what its build sets
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fails_before_startup.cpp")


class FailsBeforeStartup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = binary("tests/faults", "fails_before_startup")
        cls.report = report_line.report(105, UNIT, source_line(SOURCE, "IOCHECK();"))

    def run_with(self, stdout):
        done = subprocess.run([self.binary], stdin=subprocess.DEVNULL, stdout=stdout, timeout=10)
        if done.returncode < 0:
            self.fail(f"killed by {signal.Signals(-done.returncode).name}")
        return done

    def test_report_on_a_pipe(self):
        done = self.run_with(subprocess.PIPE)
        self.assertEqual((done.stdout, done.returncode), (self.report, 105))

    def test_report_in_a_file(self):
        with tempfile.TemporaryFile() as out:
            status = self.run_with(out).returncode
            out.seek(0)
            self.assertEqual((out.read(), status), (self.report, 105))

    def test_pipe_with_no_reader(self):
        # subprocess gives the child SIGPIPE's default handling.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            self.assertEqual(self.run_with(write_end).returncode, 105)
        finally:
            os.close(write_end)


if __name__ == "__main__":
    unittest.main()
