# SPDX-License-Identifier: MIT
"""The programs of every package in the folder ARITHMEUM_DEBS, and the
static programs of the build under test when CTest names their folders in
ARITHMEUM_PROGRAM_PATH (a static, hardened build, as a plain build makes
it), are hardened as the build promises, read from their ELF headers with
readelf: position-independent, full RELRO (a GNU_RELRO segment and
immediate binding), and, in the packaged ones, the stack protector's
failure symbol and fortified calls imported from the C library. The
packaged programs load the C library and nothing else (no C++ runtime or
libgcc_s), unless ARITHMEUM_SHARED_CXX_RUNTIME is ON, as a distribution
builds them: then the C++ runtime's shared libraries too."""

import glob
import os
import re
import subprocess
import tempfile
import unittest

from tests.programs import PROGRAMS
from tests.under_test import given, program_binaries, setting

# The shared objects of the C library (Debian's libc6) that a program may load.
C_LIBRARY = {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"}
CXX_RUNTIME = {"libstdc++.so.6", "libgcc_s.so.1"}


def readelf(option, binary):
    return subprocess.run(["readelf", "-W", option, binary], capture_output=True,
                          text=True, check=True).stdout


def failures_of(binary, packaged):
    failures = []
    header, segments, dynamic = (readelf(o, binary) for o in ("-h", "-l", "-d"))
    if not re.search(r"Type:\s+DYN \(Position-Independent Executable", header):
        failures.append("not a position-independent executable")
    if not re.search(r"^\s*GNU_RELRO\s", segments, re.M):
        failures.append("no GNU_RELRO segment")
    if not re.search(r"\(FLAGS\)\s.*\bBIND_NOW\b|\(FLAGS_1\)\s.*\bNOW\b", dynamic):
        failures.append("no immediate binding (BIND_NOW)")
    # The symbol tells only in a dynamic program: the static C library
    # brings its own copy whether or not the program's code calls it.
    symbols = readelf("--dyn-syms", binary) if packaged else ""
    if packaged and not re.search(r"\s__stack_chk_fail(@\S*)?(\s|$)", symbols, re.M):
        failures.append("no __stack_chk_fail: built without the stack protector")
    if packaged and not re.search(r"\s__(?!stack_chk)\w+_chk(@\S*)?(\s|$)", symbols, re.M):
        failures.append("no fortified call (__memcpy_chk and the like): built without _FORTIFY_SOURCE")
    if packaged:
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.*?)\]", dynamic)
        allowed = C_LIBRARY | (CXX_RUNTIME if given("SHARED_CXX_RUNTIME") == "ON" else set())
        if not needed or not set(needed) <= allowed:
            failures.append(f"loads {needed}, expected parts of {sorted(allowed)} alone")
    elif "(NEEDED)" in dynamic:
        failures.append("a static program that loads shared libraries")
    return failures


class Hardening(unittest.TestCase):
    def test_packaged_programs(self):
        debs = setting("DEBS")
        packages = sorted(glob.glob(os.path.join(debs, "*.deb")))
        self.assertTrue(packages, f"no .deb in {debs}")
        with tempfile.TemporaryDirectory() as root:
            for deb in packages:
                subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
            binaries = sorted(glob.glob(os.path.join(root, "usr/bin/*")))
            self.assertEqual(sorted(map(os.path.basename, binaries)), sorted(PROGRAMS),
                             "the programs in the packages' /usr/bin")
            failures = [f"{os.path.basename(b)} (packaged): {f}" for b in binaries for f in failures_of(b, True)]
        self.assertFalse(failures, "\n".join(failures))

    def test_static_programs(self):
        if given("PROGRAM_PATH") is None:
            self.skipTest("CTest names this build's programs only when they are static and hardened")
        binaries = program_binaries()
        missing = sorted(name for name, binary in binaries.items() if not binary)
        self.assertFalse(missing, f"no binary of {missing} in ARITHMEUM_PROGRAM_PATH")
        failures = [f"{name} (static): {f}" for name, b in sorted(binaries.items()) for f in failures_of(b, False)]
        self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
