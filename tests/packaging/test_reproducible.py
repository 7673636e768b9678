# SPDX-License-Identifier: MIT
"""Two builds of the packages from one commit, in the folders ARITHMEUM_DEBS
and ARITHMEUM_SECOND_DEBS, are byte for byte the same; when they are not,
the members and files that differ are named."""

import glob
import os
import subprocess
import tempfile
import unittest

from tests.under_test import setting


def differences(first, second):
    """What differs inside two packages, as diff -r of their unpacked trees."""
    with tempfile.TemporaryDirectory() as work:
        trees = []
        for side, deb in (("first", first), ("second", second)):
            trees.append(os.path.join(work, side))
            subprocess.run(["dpkg-deb", "-R", deb, trees[-1]], check=True)
        return subprocess.run(["diff", "-r", *trees], capture_output=True, text=True).stdout


class Reproducible(unittest.TestCase):
    def test_same_bytes(self):
        first = sorted(glob.glob(os.path.join(setting("DEBS"), "*.deb")))
        self.assertTrue(first, f"no .deb in {setting('DEBS')}: build them (tests/packaging/test_build_deb.py)")
        for deb in first:
            name = os.path.basename(deb)
            with self.subTest(name):
                other = os.path.join(setting("SECOND_DEBS"), name)
                self.assertTrue(os.path.exists(other), f"{name}: built only once")
                with open(deb, "rb") as a, open(other, "rb") as b:
                    same = a.read() == b.read()
                self.assertTrue(same, f"{name}: the two builds differ\n{'' if same else differences(deb, other)}")
                print(f"same: {name}")


if __name__ == "__main__":
    unittest.main()
