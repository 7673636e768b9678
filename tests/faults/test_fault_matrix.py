# SPDX-License-Identifier: MIT
"""Real I/O faults on a real binary, each with its exact exit status and what
reached stdout, the program taken through its reference dialogue.

Where stdout still works after the fault, exactly what the program wrote
before it is there, and then the report line as the last line (none after
the break key). Where stdout itself failed, stdout holds exactly the
bytes it took before the failure, and the program was not killed by a signal.

The faults fall inside the program's output, so its reference dialogue must
write more than two 128-byte blocks, and not whole blocks: a last write-out
of its own at the normal end; and the break key comes at its second
question, so a reading program's first answer must lead to another. A
program whose dialogue does not fails those tests, saying so.
"""

import errno
import fcntl
import os
import resource
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

from tests import report_line
from tests.terminal.pty_harness import Terminal
from tests.under_test import ProgramTest, program_tests

BLOCK = 128  # what a file or a pipe is given per write-out
NEEDED = 2 * BLOCK + 1  # the least output the faults below fit in
PIPESIZE = 4096
F_SETPIPE_SZ = 1031
DEVICEFAILURE = 150  # a failed read of a device reports 150 plus its error number


def sleeping(pid, seconds=5):
    """Wait until the process sleeps: its only wait here is the read of stdin
    (what it writes before that fits the pipe). A pseudo-terminal closed
    before the read starts gives the end of input, not EIO."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        with open(f"/proc/{pid}/stat") as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "S":
                return True
        time.sleep(0.01)
    return False


class FaultMatrix(ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.typed = cls.program.typed_reference()
        with cls.stdin_file() as f:
            cls.reference = subprocess.run([cls.binary], stdin=f, stdout=subprocess.PIPE, timeout=10)
        cls.REF = cls.reference.stdout
        # What a reading program writes before its first read: on a terminal
        # every statement reaches the screen as it ends, so the screen shows
        # it when the program first waits.
        cls.before_first_read = b""
        cls.first_read = cls.first_read_status = None
        if cls.program.reads:
            terminal = Terminal(cls.binary)
            cls.first_read = terminal.settle()
            cls.before_first_read = terminal.screen
            terminal.type(b"\x04")  # the end of input ends the dialogue
            cls.first_read_status = terminal.finish()

    @classmethod
    def stdin_file(cls):
        f = tempfile.TemporaryFile()
        f.write(cls.typed)
        f.seek(0)
        return f

    def run_with(self, stdout, preexec_fn=None):
        """Run the dialogue with stdout as given: the exit status."""
        with self.stdin_file() as f:
            return subprocess.run([self.binary], stdin=f, stdout=stdout, timeout=10,
                                  preexec_fn=preexec_fn).returncode

    def file_size_limited(self, limit):
        """Run with stdout a file that may grow to `limit` bytes: status, contents."""
        def limit_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        with tempfile.TemporaryFile() as out:
            status = self.run_with(out, preexec_fn=limit_file_size)
            out.seek(0)
            return status, out.read()

    def assertStatus(self, status, expected):
        if status is None:
            self.fail("still running")
        if status < 0:
            self.fail(f"killed by {signal.Signals(-status).name}")
        self.assertEqual(status, expected)

    def assertReport(self, out, code, written):
        """The report line last, right after the bytes `written`."""
        reported = report_line.last(out)
        self.assertIsNotNone(reported, f"no report line at the end: {out[-80:]!r}")
        self.assertEqual(reported, (written, code))

    def needs_output(self):
        """The reference dialogue writes what the faults need."""
        size = len(self.REF)
        where = f"{self.program.name}'s reference dialogue ({self.program.name}/facts.py) writes {size} bytes"
        self.assertGreaterEqual(size, NEEDED, f"{where}; the fault matrix needs at least {NEEDED}: lengthen it")
        self.assertNotEqual(size % BLOCK, 0, f"{where}, whole blocks of {BLOCK}; the fault matrix needs "
                            "a last write-out of its own: lengthen or shorten it")

    def needs_second_question(self, waited, status):
        """After the reference dialogue's first answer the program waits for another."""
        first = self.typed.split(b"\n")[0]
        self.assertTrue(waited, f"{self.program.name} did not wait for input after {first!r}, the first answer "
                        f"of its reference dialogue ({self.program.name}/facts.py), and its status is {status}; the fault "
                        "matrix needs a second question there: a dialogue whose first answer leads to another")

    def needs_reading(self):
        if not self.program.reads:
            self.skipTest(f"{self.program.name} reads nothing")

    def test_fault_free_run(self):
        self.assertStatus(self.reference.returncode, 0)
        self.needs_output()

    def test_end_of_input_at_the_first_read(self):
        self.needs_reading()
        self.assertTrue(self.first_read, "the program never waited for input")
        self.assertStatus(self.first_read_status, 0)

    def test_stdin_closed(self):
        # The first read fails with EBADF; a program that never reads ends as usual.
        done = subprocess.run(["sh", "-c", 'exec "$0" <&-', self.binary], stdout=subprocess.PIPE, timeout=10)
        if self.program.reads:
            self.assertStatus(done.returncode, errno.EBADF)
            self.assertReport(done.stdout, errno.EBADF, self.before_first_read)
        else:
            self.assertStatus(done.returncode, 0)
            self.assertEqual(done.stdout, self.REF)

    def test_stdout_closed(self):
        with self.stdin_file() as f:
            done = subprocess.run(["sh", "-c", 'exec "$0" >&-', self.binary], stdin=f, timeout=10)
        self.assertStatus(done.returncode, errno.EBADF)

    def test_stdout_on_a_full_device(self):
        with open("/dev/full", "wb") as full:
            self.assertStatus(self.run_with(full), errno.ENOSPC)

    def test_final_write_out_fails(self):
        # A file size limit that lets every full 128-byte block through: only
        # the final write-out at the normal end fails (EFBIG), and it is no success.
        self.needs_output()
        whole_blocks = len(self.REF) // BLOCK * BLOCK
        status, out = self.file_size_limited(whole_blocks)
        self.assertStatus(status, errno.EFBIG)
        self.assertEqual(out, self.REF[:whole_blocks])

    def test_short_write_to_a_file(self):
        # A limit inside a block: the write-out that crosses it is cut short (101).
        self.needs_output()
        status, out = self.file_size_limited(200)
        self.assertStatus(status, 101)
        self.assertEqual(out, self.REF[:200])

    def test_pipe_closed_before_the_run(self):
        # EPIPE, not death by SIGPIPE, with the default handling of SIGPIPE
        # in the child.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            self.assertStatus(self.run_with(write_end), errno.EPIPE)
        finally:
            os.close(write_end)

    def test_pipe_closed_during_the_run(self):
        # The pipe is filled so that the program's first block just fits; the
        # program then blocks on its second, is stopped there, the reader
        # takes everything and goes, and the program goes on into a pipe with
        # no reader.
        self.needs_output()
        read_end, write_end = os.pipe()
        fcntl.fcntl(write_end, F_SETPIPE_SZ, PIPESIZE)
        filler = b"." * (PIPESIZE - BLOCK)
        os.write(write_end, filler)
        with self.stdin_file() as f:
            child = subprocess.Popen([self.binary], stdin=f, stdout=write_end)
        os.close(write_end)
        end = time.monotonic() + 10
        queued = bytearray(4)
        while time.monotonic() < end:
            fcntl.ioctl(read_end, termios.FIONREAD, queued)
            if int.from_bytes(queued, sys.byteorder) == PIPESIZE or child.poll() is not None:
                break
            time.sleep(0.005)
        if child.poll() is not None:
            os.close(read_end)
            self.fail(f"the program ended with {child.returncode} before its second block")
        child.send_signal(signal.SIGSTOP)
        os.waitpid(child.pid, os.WUNTRACED)
        taken = b""
        while len(taken) < PIPESIZE:
            chunk = os.read(read_end, PIPESIZE)
            if not chunk:
                break
            taken += chunk
        os.close(read_end)
        child.send_signal(signal.SIGCONT)
        self.assertStatus(child.wait(timeout=10), errno.EPIPE)
        self.assertEqual(taken, filler + self.REF[:BLOCK])

    def test_break_key_at_the_second_question(self):
        # On a real terminal: 255, no report, everything written before it on screen.
        self.needs_reading()
        terminal = Terminal(self.binary)
        first = terminal.settle()
        terminal.type(self.typed.split(b"\n")[0] + b"\n")
        second = terminal.settle()
        before = terminal.screen
        terminal.type(b"\x03")
        status = terminal.finish()
        self.assertTrue(first, "the program never waited for input")
        self.needs_second_question(second, status)
        self.assertStatus(status, 255)
        self.assertEqual(terminal.screen, before, "nothing may follow the break key")
        self.assertTrue(before and self.REF.startswith(before),
                        f"screen {before[-80:]!r} is no start of the fault-free output")

    def test_read_fails_with_EIO(self):
        # stdin a pseudo-terminal whose other side is closed while the program
        # waits on it (not made the controlling terminal, so no hangup signal comes).
        self.needs_reading()
        master, slave = os.openpty()
        child = subprocess.Popen([self.binary], stdin=slave, stdout=subprocess.PIPE)
        os.close(slave)
        waited = sleeping(child.pid)
        os.close(master)
        out = child.communicate(timeout=10)[0]
        self.assertTrue(waited, "the program never waited for input")
        self.assertStatus(child.returncode, DEVICEFAILURE + errno.EIO)
        self.assertReport(out, DEVICEFAILURE + errno.EIO, self.before_first_read)


load_tests = program_tests(FaultMatrix)


if __name__ == "__main__":
    unittest.main()
