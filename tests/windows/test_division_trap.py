# SPDX-License-Identifier: MIT
"""The division trap for real: a Windows program that divides by zero in the
processor stops with the report for code 200, after the text it wrote."""

import subprocess
import unittest

from tests import report_line
from tests.under_test import binary
from tests.windows.wine import PREFIX


class DivisionTrap(unittest.TestCase):
    def test_divide_by_zero_stops_with_200(self):
        trap = binary("tests/windows", "divisiontrap", named_in="DIVISIONTRAP")
        done = subprocess.run([*PREFIX, trap], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=30)
        self.assertEqual(done.returncode, 200)
        self.assertEqual(report_line.last(done.stdout), (b"before the division\r\n", 200), done.stdout)


if __name__ == "__main__":
    unittest.main()
