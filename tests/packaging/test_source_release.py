# SPDX-License-Identifier: MIT
"""The source release, as `cmake --build <build> --target package_source`
makes it: arithmeum-<version>.tar.gz in the build folder, holding
under arithmeum-<version>/ exactly the files of the commit checked out,
with the modes git records and the commit's time in
cmake/source-date-epoch.txt. Made twice, from fresh configures in two
folders under ARITHMEUM_RELEASE_WORK whose paths differ in length and with two
umasks, it is the same bytes. The first is what the suite of the unpacked
release runs on (test_release_suite)."""

import os
import shutil
import subprocess
import tarfile
import unittest

from tests.programs import ROOT
from tests.under_test import setting

# (folder under ARITHMEUM_WORK, umask of its configure and packing)
BUILDS = (("first", 0o022), ("second/in/a/longer/path", 0o077))


def git(*arguments):
    return subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True,
                          check=True).stdout


class SourceRelease(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        work = setting("RELEASE_WORK")
        shutil.rmtree(work, ignore_errors=True)
        cls.name = f"arithmeum-{setting('VERSION')}"
        cls.tarballs = []
        for folder, umask in BUILDS:
            build = os.path.join(work, folder, "build")
            for step in (["cmake", "-S", ROOT, "-B", build],
                         ["cmake", "--build", build, "--target", "package_source"]):
                done = subprocess.run(step, capture_output=True, text=True,
                                      preexec_fn=lambda: os.umask(umask))
                if done.returncode != 0:
                    raise AssertionError(f"{' '.join(step)}: status {done.returncode}\n"
                                         f"{done.stdout}{done.stderr}")
            cls.tarballs.append(os.path.join(build, f"{cls.name}.tar.gz"))

    def test_two_releases_are_the_same_bytes(self):
        for tarball in self.tarballs:
            self.assertTrue(os.path.isfile(tarball), f"package_source made no {tarball}")
        with open(self.tarballs[0], "rb") as a, open(self.tarballs[1], "rb") as b:
            self.assertTrue(a.read() == b.read(), f"{self.tarballs[0]} and {self.tarballs[1]} differ")

    def test_the_commits_files_modes_and_time(self):
        # git ls-tree: "MODE blob HASH\tPATH" for every file of the commit.
        committed = {}
        for line in git("ls-tree", "-r", "HEAD").splitlines():
            meta, path = line.split("\t", 1)
            committed[f"{self.name}/{path}"] = 0o755 if meta.startswith("100755") else 0o644
        with tarfile.open(self.tarballs[0]) as release:
            members = {m.name: m for m in release.getmembers()}
            files = {name: m.mode for name, m in members.items() if m.isfile()}
            self.assertEqual(sorted(set(files) - set(committed)), [], "files of no commit")
            self.assertEqual(sorted(set(committed) - set(files)), [], "files of the commit left out")
            self.assertEqual({n: oct(m) for n, m in files.items() if m != committed[n]}, {},
                             "modes other than git's")
            self.assertEqual([n for n, m in members.items() if m.isdir() and m.mode != 0o755], [],
                             "folders not drwxr-xr-x")
            stamp = release.extractfile(f"{self.name}/cmake/source-date-epoch.txt").read().decode()
        self.assertEqual(stamp.strip(), git("log", "-1", "--format=%ct").strip(),
                         "the release's time stamp is not the commit's time")


if __name__ == "__main__":
    unittest.main()
