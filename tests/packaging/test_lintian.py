# SPDX-License-Identifier: MIT
"""Every .deb in the folder ARITHMEUM_DEBS passes lintian with no error, no
warning and, with --pedantic, no pedantic tag either (an override would
ship inside the package, under /usr/share/lintian/overrides, each with its
reason beside it)."""

import glob
import os
import subprocess
import unittest

from tests.under_test import setting


class Lintian(unittest.TestCase):
    def test_no_error_no_warning(self):
        debs = sorted(glob.glob(os.path.join(setting("DEBS"), "*.deb")))
        self.assertTrue(debs, f"no .deb in {setting('DEBS')}: build them (tests/packaging/test_build_deb.py)")
        for deb in debs:
            with self.subTest(os.path.basename(deb)):
                done = subprocess.run(["lintian", "--pedantic", "--fail-on", "error,warning,pedantic", "--info",
                                       "--display-info", deb],
                                      capture_output=True, text=True)
                print(f"lintian {os.path.basename(deb)}\n{done.stdout}{done.stderr}", end="")
                self.assertEqual(done.returncode, 0, f"{os.path.basename(deb)}: lintian reports errors, "
                                 f"warnings or pedantic tags:\n{done.stdout}{done.stderr}")


if __name__ == "__main__":
    unittest.main()
