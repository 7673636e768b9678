# SPDX-License-Identifier: MIT
"""Real faults on a program's Windows build under wine: standard output on a
full device, closed, and a pipe whose reader has gone; standard input
closed; and the NUL device on both sides, which is no console."""

import os
import subprocess
import tempfile
import unittest

from tests import report_line
from tests.under_test import ProgramTest, program_tests
from tests.windows.wine import PREFIX, windows_path

# Windows' errors for a write to a pipe nobody reads any more: ERROR_NO_DATA
# on Windows, ERROR_PIPE_NOT_CONNECTED under wine, ERROR_BROKEN_PIPE too.
CLOSEDPIPE = {232, 233, 109}


def run(command, **kw):
    kw.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(command, timeout=30, **kw)


class WineFaults(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.command = [*PREFIX, cls.binary]
        # What the program does when its input is empty: the yardstick for NUL.
        cls.empty = run(cls.command, input=b"", stdout=subprocess.PIPE, stdin=None)

    def test_stdout_on_a_full_disk(self):
        with open("/dev/full", "wb") as full:
            status = run(self.command, stdout=full).returncode
        self.assertEqual(status, 112, "ERROR_DISK_FULL")

    def test_stdout_closed(self):
        status = run(["sh", "-c", 'exec "$0" "$1" >&-', *self.command]).returncode
        self.assertEqual(status, 6, "ERROR_INVALID_HANDLE")

    def test_stdout_a_pipe_with_no_reader(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            status = run(self.command, stdout=write_end).returncode
        finally:
            os.close(write_end)
        self.assertIn(status, CLOSEDPIPE)

    def test_stdin_closed(self):
        # A program that reads fails with the error of its first read, and
        # says so; one that reads nothing is not disturbed.
        done = run(["sh", "-c", 'exec "$0" "$1" <&-', *self.command], stdout=subprocess.PIPE)
        if not self.program.reads:
            self.assertEqual((done.returncode, done.stdout), (0, self.empty.stdout))
            return
        reported = report_line.last(done.stdout)
        self.assertIsNotNone(reported, f"last bytes {done.stdout[-40:]!r}")
        self.assertEqual(reported[1], done.returncode % 256)
        self.assertNotIn(done.returncode, (0, 255))

    def test_nul_device(self):
        # A character device but no console: as input it ends at once, as
        # output it takes everything, and the program runs as on files.
        # cmd's line takes no quotes as wine hands it over (wine quotes
        # the line, and cmd /c takes off its first and last quote), so the
        # program is named in its own folder, whatever blanks its path has.
        folder, name = os.path.split(self.binary)
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, "out.txt")
            status = run([*PREFIX, "cmd", "/c", f"{name} < NUL > {windows_path(out)}"], cwd=folder).returncode
            with open(out, "rb") as f:
                written = f.read()
        self.assertEqual((status, written), (self.empty.returncode, self.empty.stdout))
        status = run([*PREFIX, "cmd", "/c", f"{name} < NUL > NUL"], cwd=folder).returncode
        self.assertEqual(status, self.empty.returncode)


load_tests = program_tests(WineFaults)


if __name__ == "__main__":
    unittest.main()
