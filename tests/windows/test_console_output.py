# SPDX-License-Identifier: MIT
"""UTF-8 that a program writes, on wine's console in the code pages 737,
437 and 65001: the screen shows the text as written, also a letter that the
128-byte write-out cut in two; written to a pipe, the bytes pass unchanged."""

import subprocess
import unittest

from tests.under_test import binary
from tests.windows.test_wine_console import CODEPAGES, Console, differs, pages_kept, plain
from tests.windows.wine import PREFIX

TEXT = ("x" * 70 + "\r\n" + "y" * 55 + "αβγ\r\n" + "αέα ΑΝΝΑ ώ €\r\n").encode()


class ConsoleOutput(unittest.TestCase):
    def setUp(self):
        self.program = binary("tests/windows", "greektext", "GREEKTEXT")

    def test_the_console_shows_the_text_in_each_code_page(self):
        for codepage in CODEPAGES:
            with self.subTest(f"code page {codepage}"):
                console = Console(self.program, codepage)
                status = console.finish()
                shown, failures = pages_kept(console, plain(console.screen))
                failures += differs(shown, TEXT)
                self.assertEqual(status, 0)
                self.assertFalse(failures, "\n".join(failures))

    def test_a_pipe_gets_the_bytes_unchanged(self):
        done = subprocess.run([*PREFIX, self.program], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=30)
        self.assertEqual((done.returncode, done.stdout), (0, TEXT))


if __name__ == "__main__":
    unittest.main()
