# SPDX-License-Identifier: MIT
"""The division trap for real: a Windows program that divides by zero in the
processor stops with the report for code 200, after the text it wrote, at a
location that is the same on every run and lies in the function that
divides, counted from the start of the program's image."""

import unittest

from tests.faults.trap_location import check_trap_runs
from tests.under_test import binary, setting
from tests.windows.wine import PREFIX

RUNS = 2


class DivisionTrap(unittest.TestCase):
    def test_divide_by_zero_stops_with_200_in_main(self):
        trap = binary("tests/windows", "divisiontrap", named_in="DIVISIONTRAP")
        check_trap_runs(self, trap, RUNS, setting("NM"), prefix=PREFIX)


if __name__ == "__main__":
    unittest.main()
