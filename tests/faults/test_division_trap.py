# SPDX-License-Identifier: MIT
"""The division trap for real: a program that divides by zero in the
processor stops with the report for code 200 after the text it wrote, at a
location that is the same on every run and lies in the function that
divides, counted from the start of the program's image; a trap in a
shared library, outside that image, at FFFF:FFFF."""

import subprocess
import unittest

from tests import report_line
from tests.faults.trap_location import check_trap_runs
from tests.under_test import binary, setting

RUNS = 4  # a randomised placement differs between runs of the same program


class DivisionTrap(unittest.TestCase):
    def test_same_location_in_the_dividing_function_on_every_run(self):
        trap = binary("tests/faults", "divisiontrap", named_in="DIVISIONTRAP")
        check_trap_runs(self, trap, RUNS, setting("NM"))

    def test_outside_the_image_at_ffff_ffff(self):
        trap = binary("tests/faults", "divisiontrap_in_library", named_in="LIBRARYTRAP")
        done = subprocess.run([trap], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=30)
        self.assertEqual((done.stdout, done.returncode),
                         (b"dividing in the library\r\n" + report_line.report(200, 0xFFFF, 0xFFFF), 200))


if __name__ == "__main__":
    unittest.main()
