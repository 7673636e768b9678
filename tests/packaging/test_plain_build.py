# SPDX-License-Identifier: MIT
"""The README's first command on a machine with CMake and a C++ compiler
alone: a plain configure (no preset) in ARITHMEUM_PLAIN_WORK builds the programs
and what they need, no test and no benchmark tool, says how the tests are
turned on, takes the compilers from CC and CXX (here ARITHMEUM_CC and
ARITHMEUM_CXX) and the flags from CPPFLAGS, CXXFLAGS and LDFLAGS, does not
turn warnings into errors, and builds programs that run, linked statically
as position-independent executables. It runs with no gzip on PATH (a
machine may have none), and installs the manual pages uncompressed then;
the README's uninstall command removes every file installed.
Asked for the tests with GoogleTest and Python hidden, the configure says
that they were left out."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from tests.programs import PROGRAMS, ROOT
from tests.under_test import setting

# Flags a packager might pass, each leaving a mark that can be looked for.
PACKAGER_FLAGS = {"CPPFLAGS": "-DFROMCPPFLAGS", "CXXFLAGS": "-O2 -DFROMCXXFLAGS",
                  "LDFLAGS": "-Wl,--defsym=FROMLDFLAGS=0"}


def path_without(hidden):
    """A PATH of one folder that links every program of PATH but `hidden`.
    The folder is a temporary one, outside the build: make runs itself again
    by the path it was found at, which CMake's Makefiles leave unquoted, so
    a blank in the build's path must not be in make's."""
    folder = tempfile.mkdtemp(prefix="arithmeum-path-")
    for entry in os.environ["PATH"].split(os.pathsep):
        if os.path.isdir(entry):
            for name in os.listdir(entry):
                link = os.path.join(folder, name)
                if name not in hidden and not os.path.lexists(link):
                    os.symlink(os.path.join(entry, name), link)
    return folder


class PlainBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        work = setting("PLAIN_WORK")
        cls.cc, cls.cxx = setting("CC"), setting("CXX")
        cls.build = os.path.join(work, "build")
        shutil.rmtree(work, ignore_errors=True)
        cls.env = {k: v for k, v in os.environ.items() if k not in ("CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS")}
        cls.env.update(PACKAGER_FLAGS, CC=shutil.which(cls.cc) or cls.cc, CXX=shutil.which(cls.cxx) or cls.cxx,
                       PATH=path_without({"gzip", "gunzip", "zcat"}))
        cls.addClassCleanup(shutil.rmtree, cls.env["PATH"], ignore_errors=True)
        cls.configured = cls.run_step(["cmake", "-S", ROOT, "-B", cls.build, "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"])
        # Everything the first command builds, as it builds it.
        started = time.monotonic()
        cls.run_step(["cmake", "--build", cls.build, "-j4"])
        print(f"the first command's build: {time.monotonic() - started:.1f} s (-j4, {os.cpu_count()} cores)")
        cls.binary = os.path.join(cls.build, "cubesum", "cubesum")
        cls.installed = os.path.join(work, "installed")
        cls.run_step(["cmake", "--install", cls.build, "--prefix", cls.installed])
        cls.pages = cls.files_under(os.path.join(cls.installed, "share", "man"))
        # The README's way to uninstall.
        cls.run_step(["sh", "-c", "xargs -d '\\n' rm -f < \"$0\"", os.path.join(cls.build, "install_manifest.txt")])
        cls.left = cls.files_under(cls.installed)
        cls.without_tools = cls.run_step(["cmake", "-S", ROOT, "-B", os.path.join(work, "tests-asked"),
                                          "-DARITHMEUM_TESTS=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
                                          "-DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON"])

    @staticmethod
    def files_under(top):
        return sorted(os.path.relpath(os.path.join(folder, name), top)
                      for folder, _, names in os.walk(top) for name in names)

    @classmethod
    def run_step(cls, command):
        done = subprocess.run(command, cwd=ROOT, env=cls.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(command)}: status {done.returncode}\n{done.stdout}{done.stderr}")
        return done.stdout

    def test_builds_the_programs_alone(self):
        self.assertRegex(self.configured, r"Tests not built: configure with -DARITHMEUM_TESTS=ON")
        executables = sorted(os.path.relpath(os.path.join(folder, name), self.build)
                             for folder, _, names in os.walk(self.build) for name in names
                             if "CMakeFiles" not in folder and os.access(os.path.join(folder, name), os.X_OK)
                             and not name.endswith((".sh", ".cmake")))
        self.assertEqual(executables, sorted(f"{p}/{p}" for p in PROGRAMS))

    def test_pages_installed_plain_without_gzip(self):
        self.assertLessEqual({"man7/arithmeum-console.7", *(f"man1/{p}.1" for p in PROGRAMS)}, set(self.pages))
        self.assertFalse([page for page in self.pages if page.endswith(".gz")], "compressed without gzip")

    def test_uninstall_leaves_no_file(self):
        self.assertTrue(self.pages)
        self.assertEqual(self.left, [], "left behind by the README's uninstall command")

    def test_says_the_tests_were_left_out(self):
        self.assertRegex(self.without_tools, r"Tests left out: .*tests/check\.sh")

    def test_compilers_from_cc_and_cxx(self):
        with open(os.path.join(self.build, "CMakeCache.txt")) as f:
            cache = f.read()
        for variable, wanted in (("CMAKE_C_COMPILER", self.cc), ("CMAKE_CXX_COMPILER", self.cxx)):
            found = re.search(rf"^{variable}:\w+=(.*)$", cache, re.M)
            self.assertTrue(found, f"no {variable} in the cache")
            self.assertEqual(os.path.realpath(found.group(1)), os.path.realpath(shutil.which(wanted) or wanted),
                             f"{variable} is not CC/CXX's {wanted!r}")

    def test_packager_flags_and_no_werror(self):
        with open(os.path.join(self.build, "compile_commands.json")) as f:
            commands = " ".join(entry["command"] for entry in json.load(f))
        self.assertNotRegex(commands, r"\s-Werror(\s|$)", "warnings are errors in a plain build")
        for mark in ("-DFROMCPPFLAGS", "-DFROMCXXFLAGS"):
            self.assertIn(mark, commands, "the compile commands lack the packager's flags")
        symbols = subprocess.run(["readelf", "-Ws", self.binary], capture_output=True, text=True).stdout
        self.assertRegex(symbols, re.compile(r"\sFROMLDFLAGS$", re.M), "the link did not take LDFLAGS")

    def test_static_pie_program_that_runs(self):
        done = subprocess.run([self.binary], capture_output=True)
        self.assertEqual(done.returncode, 0)
        self.assertTrue(done.stdout.startswith(b"\r\n\r\n\r\nKalos irthate"), done.stdout[:40])
        described = subprocess.run(["readelf", "-h", "-d", self.binary], capture_output=True, text=True).stdout
        self.assertIn("Position-Independent Executable", described)
        self.assertNotIn("(NEEDED)", described, "a static program loads shared libraries")


if __name__ == "__main__":
    unittest.main()
