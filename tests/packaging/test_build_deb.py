# SPDX-License-Identifier: MIT
"""Build the Debian packages as a packager would: a fresh configure of the
source tree in ARITHMEUM_WORK/build with the compilers ARITHMEUM_CC and
ARITHMEUM_CXX and the flags of dpkg-buildflags, the prefix /usr, linked
against the C library with link-time optimisation (as the package preset
builds), no tests; then cpack puts the .deb files in ARITHMEUM_WORK/debs,
the whole build under the umask ARITHMEUM_UMASK, with the build options
of ARITHMEUM_DEB_OPTIONS if any (a distribution's
-DARITHMEUM_SHARED_CXX_RUNTIME=ON). Run twice, into two
folders whose paths differ in length and under two umasks, it gives the
two builds that the reproducibility check compares (CTest runs it as a
fixture, once for each folder; outside CTest it builds into both)."""

import os
import shutil
import subprocess
import unittest

from tests.programs import ROOT
from tests.under_test import each, given, packager_umask, setting


class PackagerBuild(unittest.TestCase):
    def test_build(self):
        for work in each("WORK"):
            with self.subTest(work):
                self.build_into(work)

    def build_into(self, work):
        build, debs = os.path.join(work, "build"), os.path.join(work, "debs")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(debs)
        env = dict(os.environ, CC=setting("CC"), CXX=setting("CXX"))
        env.pop("SOURCE_DATE_EPOCH", None)  # the package takes the source's own time
        os.umask(packager_umask(work))
        for flags in ("CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS"):
            env[flags] = subprocess.run(["dpkg-buildflags", "--get", flags], cwd=ROOT, env=env,
                                        capture_output=True, text=True, check=True).stdout.strip()
        # As debhelper configures: the prefix /usr, so that the library's
        # folder is Debian's multiarch one (lib/<triplet>).
        steps = [
            ["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=None",
             "-DCMAKE_INSTALL_PREFIX=/usr", "-DARITHMEUM_STATIC=OFF", "-DARITHMEUM_TESTS=OFF",
             "-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON", *(given("DEB_OPTIONS") or "").split()],
            ["cmake", "--build", build, "-j4"],
            ["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", debs],
        ]
        for step in steps:
            done = subprocess.run(step, cwd=ROOT, env=env, capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, f"{' '.join(step)}\n{done.stdout}{done.stderr}")
        # cpack leaves its working folder beside the packages.
        shutil.rmtree(os.path.join(debs, "_CPack_Packages"), ignore_errors=True)
        built = sorted(f for f in os.listdir(debs) if f.endswith(".deb"))
        self.assertTrue(built, f"cpack made no .deb in {debs}")
        print("built", " ".join(built))


if __name__ == "__main__":
    unittest.main()
