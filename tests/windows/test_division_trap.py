# SPDX-License-Identifier: MIT
"""The division trap for real: a Windows program that divides by zero in the
processor stops with the report for code 200, after the text it wrote."""

import os
import re
import subprocess
import unittest

from tests.windows.wine import PREFIX

EXPECTED = re.compile(rb"before the division\r\nRuntime error 200 at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n\Z")


class DivisionTrap(unittest.TestCase):
    def test_divide_by_zero_stops_with_200(self):
        done = subprocess.run([*PREFIX, os.environ["ARITHMEUM_DIVISIONTRAP"]], stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, timeout=30)
        self.assertEqual(done.returncode, 200)
        self.assertRegex(done.stdout, EXPECTED)


if __name__ == "__main__":
    unittest.main()
