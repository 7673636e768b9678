# SPDX-License-Identifier: MIT
"""The Windows ZIP comes out byte for byte the same from two builds of one
commit: this build's, and a second build of the same sources in a folder of
its own (the programs and their texts only), each packed by cpack without a
SOURCE_DATE_EPOCH of the caller's. When they differ, the members that differ
are named."""

import os
import subprocess
import tempfile
import unittest
import zipfile

from tests.programs import ROOT
from tests.under_test import build_dir, cached
from tests.windows import wine  # noqa: F401 (a build that is no Windows build skips this module)


def pack(build, into, environment):
    """The path of the ZIP that cpack makes of `build` in `into`."""
    subprocess.run(["cpack", "-G", "ZIP", "-B", into, "--config", os.path.join(build, "CPackConfig.cmake")],
                   check=True, stdout=subprocess.DEVNULL, env=environment)
    [name] = [name for name in os.listdir(into) if name.endswith(".zip")]
    return os.path.join(into, name)


def differences(first, second):
    """The members whose bytes, times or modes differ, and those only one has."""
    with zipfile.ZipFile(first) as a, zipfile.ZipFile(second) as b:
        infos = [{info.filename: info for info in archive.infolist()} for archive in (a, b)]
        names = sorted(set(infos[0]) | set(infos[1]))
        return [name for name in names
                if name not in infos[0] or name not in infos[1]
                or (infos[0][name].date_time, infos[0][name].external_attr) !=
                   (infos[1][name].date_time, infos[1][name].external_attr)
                or a.read(name) != b.read(name)]


class ReproducibleZip(unittest.TestCase):
    def test_two_builds_give_the_same_bytes(self):
        build = build_dir()
        environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        with tempfile.TemporaryDirectory() as work:
            second = os.path.join(work, "second")
            subprocess.run(["cmake", "-S", ROOT, "-B", second, "-G", "Ninja",
                            "--toolchain", cached("CMAKE_TOOLCHAIN_FILE", ""),
                            f"-DCMAKE_BUILD_TYPE={cached('CMAKE_BUILD_TYPE', '')}",
                            "-DARITHMEUM_TESTS=OFF", "-DARITHMEUM_BENCH=OFF"],
                           check=True, stdout=subprocess.DEVNULL, env=environment)
            subprocess.run(["cmake", "--build", second, "-j4"], check=True, stdout=subprocess.DEVNULL)
            zips = [pack(tree, os.path.join(work, f"zip{n}"), environment) for n, tree in enumerate((build, second))]
            with open(zips[0], "rb") as a, open(zips[1], "rb") as b:
                same = a.read() == b.read()
            self.assertTrue(same, f"the two builds' ZIPs differ in {'' if same else differences(*zips)}")


if __name__ == "__main__":
    unittest.main()
