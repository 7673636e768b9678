# SPDX-License-Identifier: MIT
"""What a test run is about and where its build is. Each setting is the
ARITHMEUM_<NAME> variable that CTest gives the test, or outside CTest its
default here, found in the build folder ARITHMEUM_BUILD_DIR (build/default
unless set). So, from the source root,

    python3 -m unittest tests.transcripts.test_transcripts

runs every program's transcripts on build/default's binaries, and

    ARITHMEUM_BUILD_DIR=build/clang python3 -m unittest tests.faults.test_fault_matrix

the fault matrix of every program of the clang build. A test about a
program is bound to the program CTest names in ARITHMEUM_PROGRAM, or to
every program it applies to; a binary that is not built fails the test and
says what to build."""

import functools
import glob
import os
import shutil
import tempfile
import unittest

from tests.programs import PROGRAMS, ROOT


def given(name):
    """The setting as CTest gave it, or None outside CTest."""
    return os.environ.get(f"ARITHMEUM_{name}")


def setting(name):
    """The setting as CTest gives it, or else its default."""
    value = given(name)
    return DEFAULTS[name]() if value is None else value


def each(name):
    """A setting that CTest gives one test at a time: the one given, or
    outside CTest every value it takes."""
    value = given(name)
    return [value] if value is not None else EVERY[name]()


def build_dir():
    return os.path.abspath(setting("BUILD_DIR"))


@functools.cache
def cache_entries(folder):
    """The entries of a build folder's CMakeCache.txt, by name."""
    entries = {}
    try:
        with open(os.path.join(folder, "CMakeCache.txt"), encoding="utf-8") as f:
            for line in f:
                name, colon, rest = line.partition(":")
                if colon and "=" in rest and not line.startswith(("#", "//")):
                    entries[name] = rest.split("=", 1)[1].rstrip("\n")
    except FileNotFoundError:
        pass
    return entries


def cached(name, otherwise):
    """An entry of the build folder's cache, or `otherwise` if it has none."""
    return cache_entries(build_dir()).get(name, otherwise)


def in_build(*parts):
    return os.path.join(build_dir(), *parts)


def pages(*sections):
    return sorted(p for p in glob.glob(os.path.join(ROOT, "man", "*.[1-9]")) if p[-1] in sections)


# The packager's two builds, as tests/packaging/CMakeLists.txt makes them:
# folders under tests/packaging/debs whose paths differ in length, each
# built under its own umask.
PACKAGER_BUILDS = (("first", 0o022), (os.path.join("second", "in", "a", "longer", "path"), 0o002))


def packager_debs(build):
    return in_build("tests", "packaging", "debs", PACKAGER_BUILDS[build][0])


def packager_umask(work):
    """The umask of the packager's build into `work`: the one CTest gives,
    or else that build's own."""
    if given("UMASK") is not None:
        return int(given("UMASK"), 8)
    return next(umask for folder, umask in PACKAGER_BUILDS if os.path.normpath(work).endswith(folder))


# Each setting's default outside CTest, where CTest gives the same.
DEFAULTS = {
    "BUILD_DIR": lambda: os.path.join(ROOT, "build", "default"),
    "PROGRAM_PATH": lambda: os.pathsep.join(in_build(name) for name in PROGRAMS),
    "SUPPRESSIONS": lambda: os.path.join(ROOT, "tests", "reliability", "static_glibc.supp"),
    "MIB": lambda: "64",
    "STRESS_SEED": lambda: given("STRESS_BUILD_SEED") or "7",
    "STRESS_SAVE_DIR": tempfile.gettempdir,
    "CC": lambda: cached("CMAKE_C_COMPILER", "cc"),
    "CXX": lambda: cached("CMAKE_CXX_COMPILER", "c++"),
    "CMAKE": lambda: cached("CMAKE_COMMAND", "cmake"),
    "CPACK": lambda: cached("CMAKE_CPACK_COMMAND", "cpack"),
    "CPACK_CONFIG": lambda: in_build("CPackConfig.cmake"),
    "EXAMPLE_FLAGS": lambda: "-fsanitize=address,undefined" if cached("ARITHMEUM_SANITIZE", "OFF") == "ON" else "",
    "VERSION": lambda: cached("CMAKE_PROJECT_VERSION", ""),
    "PLAIN_WORK": lambda: in_build("tests", "packaging", "plain"),
    "DEBS": lambda: os.path.join(packager_debs(0), "debs"),
    "SECOND_DEBS": lambda: os.path.join(packager_debs(1), "debs"),
    "RELEASE_WORK": lambda: in_build("tests", "packaging", "release"),
    "RELEASE": lambda: os.path.join(setting("RELEASE_WORK"), "first", "build",
                                    f"arithmeum-{setting('VERSION')}.tar.gz"),
    "WINE": lambda: cached("WINE", "wine"),
    "OBJDUMP": lambda: cached("MINGWOBJDUMP", "x86_64-w64-mingw32-objdump"),
    "CUBESUM": lambda: built("cubesum", "cubesum"),
    "YARDSTICK": lambda: built("bench", "yardstick"),
}

# The settings CTest gives one test at a time, and every value they take.
EVERY = {
    "DOCUMENT": lambda: [os.path.join(ROOT, "README.md"), os.path.join(ROOT, "CONTRIBUTING.md")] + pages("1", "7"),
    "PAGE": lambda: pages("1", "3", "7"),
    "WAY": lambda: ["cmake", "pkg-config"],
    "WORK": lambda: [packager_debs(build) for build in range(len(PACKAGER_BUILDS))],
}


def built(folder, name):
    """The binary `name` that the build makes in its `folder`. A test that
    needs one that is missing fails, saying what to build."""
    path = in_build(folder, name)
    for found in (path, path + ".exe"):
        if os.path.isfile(found):
            return found
    if not os.path.isdir(build_dir()):
        raise AssertionError(f"no build folder {build_dir()}: configure and build it "
                             "(cmake --preset default && cmake --build build/default), "
                             "or name another in ARITHMEUM_BUILD_DIR")
    raise AssertionError(f"no {path}: build it (cmake --build {build_dir()} --target {name})")


def binary(folder, name, named_in="BINARY"):
    """A test's own binary: the one CTest names in ARITHMEUM_BINARY (or the
    setting `named_in`), or else `name` as the build makes it in `folder`."""
    return given(named_in) or built(folder, name)


def program_binaries():
    """Every program's binary in the build under test, by name (None where
    there is none), from the folders ARITHMEUM_PROGRAM_PATH names."""
    path = setting("PROGRAM_PATH")
    return {name: shutil.which(name, path=path) for name in PROGRAMS}


def declared(program):
    """What the build declares of a program: its unit and what it reads
    (READS, NUMBERS or nothing), as CTest gives them or as the build
    folder's list of programs says."""
    if given("PROGRAM") == program.name and given("UNIT") is not None:
        return int(given("UNIT"), 16), given("READS") or ""
    path = in_build("tests", "declared_programs.txt")
    try:
        with open(path, encoding="utf-8") as f:
            rows = {fields[0]: fields[1:] for fields in map(str.split, f)}
    except FileNotFoundError:
        raise AssertionError(f"no {path}: configure the build (cmake --preset default)") from None
    if program.name not in rows:
        raise AssertionError(f"{program.name} is not declared in {path}")
    unit, *reads = rows[program.name]
    return int(unit, 16), "".join(reads)


class ProgramTest(unittest.TestCase):
    """Tests about one program: bound by `program_tests` to a `program`,
    they run its `binary`. A class about one program names it."""
    program = None

    @classmethod
    def applies_to(cls, program):
        return cls.program in (None, program)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if cls.program is None:
            raise AssertionError(f"{cls.__name__} is about no program: run its module, which binds it to them")
        if given("PROGRAM") == cls.program.name and given("BINARY"):
            cls.binary = given("BINARY")
        else:
            cls.binary = built(cls.program.name, cls.program.name)


class ReadingProgramTest(ProgramTest):
    """Tests about a program that reads its input."""
    @classmethod
    def applies_to(cls, program):
        return program.reads and super().applies_to(program)


def bound(case, program):
    """The test case class bound to a program, named after both."""
    name = f"{case.__name__}_{program.name}"
    return type(name, (case,), {"program": program, "__qualname__": name, "__module__": case.__module__})


def program_tests(*cases):
    """A module's load_tests for tests about programs: each case class bound
    to each program it applies to, of the one CTest names in
    ARITHMEUM_PROGRAM or else of every program."""
    def load_tests(loader, tests, pattern):
        name = given("PROGRAM")
        suite = unittest.TestSuite()
        for program in [PROGRAMS[name]] if name else PROGRAMS.values():
            for case in cases:
                if case.applies_to(program):
                    suite.addTests(loader.loadTestsFromTestCase(bound(case, program)))
        return suite
    return load_tests
