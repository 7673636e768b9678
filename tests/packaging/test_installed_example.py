"""Install the project of a build directory into a temporary prefix, build
the example program examples/doubler out of tree against it (with its
CMakeLists.txt and find_package, or with pkg-config and the compiler alone),
warnings as errors, and run it on its transcript table. CTest names the way
in ARITHMEUM_WAY (cmake or pkg-config), the build directory in
ARITHMEUM_BUILD_DIR, the tools in ARITHMEUM_CMAKE and ARITHMEUM_CXX, and
extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS."""

import glob
import os
import subprocess
import tempfile
import unittest

from tests.packaging.doubler_cases import CASES, UNIT
from tests.programs import ROOT
from tests.transcripts import transcript

EXAMPLE = os.path.join(ROOT, "examples", "doubler")
PUBLIC_HEADERS = ["console.h", "dialogue.h", "real.h", "stop.h", "text.h", "where.h"]
WARNINGS = ["-Wall", "-Wextra", "-Werror"]


def run(command, **kw):
    done = subprocess.run(command, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)}: status {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


def build_with_cmake(cmake, cxx, flags, prefix, tmp):
    build = os.path.join(tmp, "build")
    run([cmake, "-S", EXAMPLE, "-B", build, "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={prefix}",
         f"-DCMAKE_CXX_COMPILER={cxx}", f"-DCMAKE_CXX_FLAGS={' '.join(WARNINGS + flags)}"])
    run([cmake, "--build", build])
    return os.path.join(build, "doubler")


def build_with_pkg_config(cxx, flags, prefix, tmp):
    found = glob.glob(os.path.join(prefix, "**", "pkgconfig", "arithmeum-console.pc"), recursive=True)
    if len(found) != 1:
        raise AssertionError(f"pkg-config file: found {found}")
    environment = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(found[0]))
    cflags = run(["pkg-config", "--cflags", "arithmeum-console"], env=environment).split()
    libs = run(["pkg-config", "--libs", "arithmeum-console"], env=environment).split()
    binary = os.path.join(tmp, "doubler")
    run([cxx, "-std=c++17", *WARNINGS, *flags, f"-DCONSOLE_UNIT=0x{UNIT:04X}", *cflags,
         os.path.join(EXAMPLE, "doubler.cpp"), *libs, "-o", binary])
    return binary


class InstalledExample(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.tmp.name, "prefix")
        cmake, cxx = os.environ["ARITHMEUM_CMAKE"], os.environ["ARITHMEUM_CXX"]
        flags = os.environ.get("ARITHMEUM_EXAMPLE_FLAGS", "").split()
        run([cmake, "--install", os.environ["ARITHMEUM_BUILD_DIR"], "--prefix", cls.prefix])
        if os.environ["ARITHMEUM_WAY"] == "cmake":
            cls.binary = build_with_cmake(cmake, cxx, flags, cls.prefix, cls.tmp.name)
        else:
            cls.binary = build_with_pkg_config(cxx, flags, cls.prefix, cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_headers_in_a_directory_of_their_own(self):
        # Only the public headers: the layer's internal ones stay behind.
        include = os.path.join(self.prefix, "include")
        self.assertEqual(sorted(os.listdir(include)), ["arithmeum"])
        self.assertEqual(sorted(os.listdir(os.path.join(include, "arithmeum"))), PUBLIC_HEADERS)

    def test_transcripts(self):
        for case in CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case)
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
