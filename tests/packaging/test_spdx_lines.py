# SPDX-License-Identifier: MIT
"""Every source file of the project's own names its licence in an SPDX line
near its top, by the rule of tools/add-spdx.sh, whose --check names the
files that lack it."""

import os
import subprocess
import unittest

from tests.programs import ROOT


class SpdxLines(unittest.TestCase):
    def test_every_source_file(self):
        done = subprocess.run(["sh", os.path.join(ROOT, "tools", "add-spdx.sh"), "--check"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, f"{done.stdout}{done.stderr}"
                         "run `sh tools/add-spdx.sh` to add the missing lines")


if __name__ == "__main__":
    unittest.main()
