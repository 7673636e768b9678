# SPDX-License-Identifier: MIT
"""cubesum's instructions from exec to exit in the C locale, counted by
callgrind in an empty environment, stay within their budget: a fixed
multiple of the C yardstick's count (bench/yardstick.c, built alongside),
so that the C library's own start-up, which differs between machines,
cancels out. The budget is the ratio of commit 12e37f5, before the
programs carried their translations (cubesum 64,710, yardstick 47,732 in
the default preset), with 1% to spare. A catalog of pointers, one
relocation each at start-up, or the C++ exception machinery linked in by a
throwing call, goes over it."""

import os
import re
import subprocess
import unittest

from tests.under_test import setting

BUDGET = 64710 / 47732 * 1.01


def instructions(binary):
    """The instructions callgrind counts for one run of `binary` in an
    empty environment, its output thrown away."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", binary],
                         env={}, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    found = re.search(r"Collected : (\d+)", run.stderr)
    if found is None:
        raise AssertionError(f"callgrind counted nothing for {binary}:\n{run.stderr}")
    return int(found.group(1))


class InstructionBudget(unittest.TestCase):
    def test_cubesum_within_budget(self):
        cubesum = instructions(setting("CUBESUM"))
        yardstick = instructions(setting("YARDSTICK"))
        self.assertLessEqual(cubesum / yardstick, BUDGET,
                             f"cubesum runs {cubesum} instructions, the yardstick {yardstick}: "
                             f"more than {BUDGET:.4f} times as many")


if __name__ == "__main__":
    unittest.main()
