# SPDX-License-Identifier: MIT
"""leaves_main, which returns from main without ENDPROGRAM, on its transcript
table and with real output faults: the end that STARTUP arranged writes what
OUTPUT held and exits with the code of a failed write, its last one
included, never with main's value or by a signal."""

import errno
import os
import resource
import signal
import subprocess
import tempfile
import unittest

from tests.faults.leaves_main_cases import CASES, WRITTEN
from tests.programs import lines
from tests.transcripts import transcript
from tests.under_test import binary


class LeavesMain(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = binary("tests/faults", "leaves_main")

    def run_with(self, stdout, **kw):
        """Run with the end of input at once: the exit status."""
        return subprocess.run([self.binary], stdin=subprocess.DEVNULL, stdout=stdout, timeout=10, **kw).returncode

    def assertStatus(self, status, expected):
        if status < 0:
            self.fail(f"killed by {signal.Signals(-status).name}")
        self.assertEqual(status, expected)

    def test_transcripts(self):
        for case in CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case)
                self.assertFalse(failures, "\n".join(failures))

    def test_stdout_on_a_full_device(self):
        with open("/dev/full", "wb") as full:
            self.assertStatus(self.run_with(full), errno.ENOSPC)

    def test_stdout_closed(self):
        done = subprocess.run(["sh", "-c", 'exec "$0" >&-', self.binary], stdin=subprocess.DEVNULL, timeout=10)
        self.assertStatus(done.returncode, errno.EBADF)

    def test_pipe_with_no_reader(self):
        # EPIPE, not death by SIGPIPE, with the default handling of SIGPIPE.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            self.assertStatus(self.run_with(write_end, restore_signals=True), errno.EPIPE)
        finally:
            os.close(write_end)

    def test_last_write_out_fails(self):
        # The first block fits under the file size limit; the write-out of
        # what OUTPUT still holds when main returns fails with EFBIG.
        def limit_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (128, 128))
        with tempfile.TemporaryFile() as out:
            status = self.run_with(out, preexec_fn=limit_file_size)
            out.seek(0)
            written = out.read()
        self.assertStatus(status, errno.EFBIG)
        self.assertEqual(written, (WRITTEN + lines("0"))[:128])


if __name__ == "__main__":
    unittest.main()
