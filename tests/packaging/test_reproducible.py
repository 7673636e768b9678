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
    """What differs between two packages: their ar members' headers (ar tv),
    the files' modes and times (dpkg-deb -c), and diff -r of the unpacked
    trees."""
    with tempfile.TemporaryDirectory() as work:
        found = []
        for listing in (["ar", "tv"], ["dpkg-deb", "-c"]):
            sides = []
            for side, deb in (("first", first), ("second", second)):
                sides.append(os.path.join(work, f"{side}.{listing[0]}"))
                with open(sides[-1], "w") as out:
                    subprocess.run([*listing, deb], stdout=out, check=True)
            found.append(subprocess.run(["diff", *sides], capture_output=True, text=True).stdout)
        trees = []
        for side, deb in (("first", first), ("second", second)):
            trees.append(os.path.join(work, side))
            subprocess.run(["dpkg-deb", "-R", deb, trees[-1]], check=True)
        found.append(subprocess.run(["diff", "-r", *trees], capture_output=True, text=True).stdout)
        return "".join(found)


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
