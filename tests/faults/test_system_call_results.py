# SPDX-License-Identifier: MIT
"""Results of read(2) and write(2) that no real stream gives on demand.

A debugger stops the program at its first read or write system call, makes
the call move no byte (its count set to 0), and gives the program the
result of the case instead: a device failure on a read is 150 plus the
error number, with the report; a write interrupted before it took a byte is
made again, so nothing is lost or doubled; a terminal that takes nothing of
a write is a short write, 101."""

import os
import platform
import pty
import re
import subprocess
import tempfile
import unittest

from tests import report_line
from tests.under_test import ReadingProgramTest, program_tests

EIO, ENXIO, EINTR = 5, 6, 4


def run_with_result(binary, call, result, stdout):
    """The program's status when its first `call` moves nothing and returns
    `result` (None: the 0 of a count of 0), standard input /dev/null and
    standard output the path `stdout`."""
    commands = ["set pagination off", "set confirm off", f"catch syscall {call}",
                f'run < /dev/null > "{stdout}"', "set $rdx = 0", "continue"]
    if result is not None:
        commands.append(f"set $rax = {result}")
    commands += ["delete", "continue"]
    done = subprocess.run(["gdb", "-nx", "-q", "-batch", *[arg for c in commands for arg in ("-ex", c)], binary],
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    output = done.stdout.decode(errors="replace")
    if "exited normally" in output:
        return 0
    exited = re.search(r"exited with code (\d+)", output)
    if exited is None:
        raise AssertionError(f"the program did not end under the debugger:\n{output[-600:]}")
    return int(exited.group(1), 8)  # the debugger writes it in octal


@unittest.skipUnless(platform.machine() == "x86_64", "the system call's registers are x86-64's")
class SystemCallResults(ReadingProgramTest):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.stdout = os.path.join(folder.name, "stdout")

    def written(self):
        with open(self.stdout, "rb") as f:
            return f.read()

    def test_device_failure_on_read(self):
        for error in (EIO, ENXIO):
            with self.subTest(error=error):
                status = run_with_result(self.binary, "read", -error, self.stdout)
                self.assertEqual(status, 150 + error)
                found = report_line.last(self.written())
                self.assertIsNotNone(found, self.written()[-200:])
                self.assertEqual(found[1], 150 + error)

    def test_write_interrupted_is_made_again(self):
        status = run_with_result(self.binary, "write", -EINTR, self.stdout)
        plain = subprocess.run([self.binary], stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
        self.assertEqual(status, plain.returncode)
        self.assertEqual(self.written(), plain.stdout)

    def test_terminal_taking_nothing_is_a_short_write(self):
        leader, follower = pty.openpty()
        try:
            status = run_with_result(self.binary, "write", None, os.ttyname(follower))
            os.set_blocking(leader, False)
            shown = b""
            try:
                while chunk := os.read(leader, 4096):
                    shown += chunk
            except BlockingIOError:
                pass
        finally:
            os.close(leader)
            os.close(follower)
        self.assertEqual(status, 101)
        self.assertIn(report_line.report(101, self.program.unit)[:-len(b"????.\r\n")], shown.replace(b"\r\r\n", b"\r\n"))


load_tests = program_tests(SystemCallResults)


if __name__ == "__main__":
    unittest.main()
