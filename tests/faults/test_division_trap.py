# SPDX-License-Identifier: MIT
"""The division trap for real: a program that divides by zero in the
processor stops with the report for code 200 after the text it wrote, at a
location that is the same on every run and lies in the function that
divides, counted from the start of the program's image."""

import unittest

from tests.faults.trap_location import check_trap_runs
from tests.under_test import binary, setting

RUNS = 4  # a randomised placement differs between runs of the same program


class DivisionTrap(unittest.TestCase):
    def test_same_location_in_the_dividing_function_on_every_run(self):
        trap = binary("tests/faults", "divisiontrap", named_in="DIVISIONTRAP")
        check_trap_runs(self, trap, RUNS, setting("NM"))


if __name__ == "__main__":
    unittest.main()
