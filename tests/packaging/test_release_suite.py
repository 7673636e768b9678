# SPDX-License-Identifier: MIT
"""The source release ARITHMEUM_RELEASE, unpacked where no git checkout is,
builds and passes the default preset's whole workflow: every test of the
suite but the release's own (a release holds no .git to make one from),
among them the two packager's builds compared byte for byte, which there
take their time from the release's time stamp."""

import os
import shutil
import subprocess
import tarfile
import tempfile
import unittest

from tests.under_test import setting


class ReleaseSuite(unittest.TestCase):
    def test_default_workflow_passes(self):
        release = setting("RELEASE")
        work = tempfile.mkdtemp(prefix="arithmeum-release-")
        with tarfile.open(release) as tarball:
            top = tarball.getmembers()[0].name.split("/")[0]
            tarball.extractall(work)
        tree = os.path.join(work, top)
        outside = subprocess.run(["git", "-C", tree, "rev-parse", "--git-dir"], capture_output=True)
        self.assertNotEqual(outside.returncode, 0, f"{tree} is inside a git checkout")
        env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        done = subprocess.run(["cmake", "--workflow", "--preset", "default"], cwd=tree, env=env,
                              capture_output=True, text=True)
        summary = [line for line in done.stdout.splitlines() if "tests passed" in line]
        print(f"{tree}: {summary[-1] if summary else 'no test summary'}")
        self.assertEqual(done.returncode, 0, f"the unpacked release's workflow failed (kept in {tree})\n"
                         f"{done.stdout[-6000:]}{done.stderr[-3000:]}")
        shutil.rmtree(work)


if __name__ == "__main__":
    unittest.main()
