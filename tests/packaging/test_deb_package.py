# SPDX-License-Identifier: MIT
"""Build the Debian packages of a build directory into a temporary directory
(or take those built already), unpack each into a temporary root of its own
with dpkg-deb -x, and check what they hold. arithmeum: exactly the programs
under /usr/bin, each running the first case of its transcript table, and
their pages and the console page under /usr/share/man, compressed, with the
bytes of their sources and the package's version in their footers, and
nothing else. arithmeum-dev: the console library, its public headers, its
section-3 page, the example program with its build files in its
examples folder, and nothing a program runs; that example, as shipped,
builds against it with pkg-config and runs its first case; it depends on
the C library's development files and suggests arithmeum, whose page it
refers to. Both: the copyright file in the machine-readable format, a
changelog whose newest entry is the package's version; arithmeum's
description names every program of the registry with its own words, each
line of it indented as its place asks and within 80 columns, its text
naming the programs that ask nothing; arithmeum depends on the C library
alone when the programs load shared libraries (and on the C++ runtime
too when ARITHMEUM_SHARED_CXX_RUNTIME is ON), on nothing when they load
none, and cpack says that it has no dependencies
only of a package that has none. The settings (tests/under_test.py):
cpack in ARITHMEUM_CPACK and the build's package settings in
ARITHMEUM_CPACK_CONFIG, or the folder of packages built already in
ARITHMEUM_DEBS if CTest names one; the compiler in ARITHMEUM_CXX and
extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS."""

import glob
import gzip
import os
import re
import subprocess
import tempfile
import unittest

from tests.packaging.doubler_cases import CASES as EXAMPLE_CASES
from tests.packaging.example_build import (EXAMPLE, build_with_pkg_config, headers_failures, libdir_failures,
                                           readme_export_line)
from tests.programs import PROGRAMS, REGISTRY, ROOT, listed_descriptions
from tests.transcripts import transcript
from tests.under_test import given, setting

PAGES = os.path.join(ROOT, "man")
PACKAGES = {"arithmeum": "the programs", "arithmeum-dev": "the console library"}
DEVELOPMENT_SECTIONS = "3"
SHIPPED_EXAMPLE = "usr/share/doc/arithmeum-dev/examples/doubler"
EXAMPLE_FILES = ["CMakeLists.txt", "README.md", "doubler.cpp"]
# What the development package asks for beside itself.
DEVELOPMENT_RELATIONS = {"Depends": "libc6-dev | libc-dev", "Suggests": "arithmeum"}
NO_DEPENDENCIES = "CPACK_DEBIAN_PACKAGE_DEPENDS not set"


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True,
                          check=True).stdout.strip()


def build(cpack, config, tmp):
    """The packages cpack makes of a build directory, in `tmp`, and what
    cpack said."""
    done = subprocess.run([cpack, "--config", config, "-G", "DEB", "-B", tmp],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"cpack: status {done.returncode}\n{done.stdout}{done.stderr}")
    return tmp, done.stdout + done.stderr


def example_failures(root):
    """The shipped example is the source tree's, file for file."""
    folder = os.path.join(root, SHIPPED_EXAMPLE)
    found = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if found != EXAMPLE_FILES:
        return [f"{SHIPPED_EXAMPLE} holds {found}, expected {EXAMPLE_FILES}"]
    failures = []
    for name in EXAMPLE_FILES:
        with open(os.path.join(folder, name), "rb") as shipped, open(os.path.join(EXAMPLE, name), "rb") as source:
            if shipped.read() != source.read():
                failures.append(f"{SHIPPED_EXAMPLE}/{name} differs from examples/doubler/{name}")
    return failures


def unpack(folder, tmp):
    """Each package of `folder`, by name: its file and the root it unpacks into."""
    debs = glob.glob(os.path.join(folder, "*.deb"))
    names = {field(deb, "Package"): deb for deb in debs}
    if sorted(names) != sorted(PACKAGES) or len(debs) != len(PACKAGES):
        raise AssertionError(f"packages {debs}, expected one each of {sorted(PACKAGES)}")
    packages = {}
    for name, deb in names.items():
        root = os.path.join(tmp, name)
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        print(f"unpacked {os.path.basename(deb)}")
        packages[name] = (deb, root)
    return packages


def page_failures(root, sources, version):
    failures = []
    for source in sources:
        page = os.path.basename(source)
        installed = os.path.join(root, "usr/share/man", f"man{page[-1]}", page + ".gz")
        if not os.path.exists(installed):
            failures.append(f"{page}: not installed as {installed}")
            continue
        with gzip.open(installed) as packed, open(source, "rb") as plain:
            expected = re.sub(rb'^(\.TH .* "arithmeum)"', rb"\1 " + version.encode() + b'"',
                              plain.read(), count=1)
            if packed.read() != expected:
                failures.append(f"{page}: installed page differs from its source with version {version}")
    return failures


def program_failures(root, programs):
    failures = []
    bin_dir = os.path.join(root, "usr/bin")
    found = sorted(os.listdir(bin_dir)) if os.path.isdir(bin_dir) else []
    if found != sorted(programs):
        failures.append(f"/usr/bin holds {found}, expected {sorted(programs)}")
    for program in programs:
        binary = os.path.join(bin_dir, program)
        case = transcript.table(PROGRAMS[program]).CASES[0]
        if not os.access(binary, os.X_OK):
            failures.append(f"{program}: no executable {binary}")
        else:
            failures += [f"{program}: {case.name}: {f}" for f in transcript.check_case(binary, case)]
            print(f"ran {program}: {case.name}")
    return failures


def holds_only(root, name, folders):
    """The package puts nothing outside /usr and only `folders` in it."""
    outside = sorted(set(os.listdir(root)) - {"usr"})
    inside = sorted(os.listdir(os.path.join(root, "usr")))
    failures = [f"{name}: installed outside /usr: {outside}"] if outside else []
    if inside != sorted(folders):
        failures.append(f"{name}: /usr holds {inside}, expected {sorted(folders)}")
    return failures


def loads_shared_libraries(root):
    binaries = glob.glob(os.path.join(root, "usr/bin/*"))
    return any("(NEEDED)" in subprocess.run(["readelf", "-d", b], capture_output=True, text=True,
                                            check=True).stdout for b in binaries)


def programs_relations_failures(deb, dynamic, shared_runtime):
    depends = field(deb, "Depends")
    if shared_runtime:
        wanted = {"libc6", "libgcc-s1", "libstdc++6"}
        named = {re.sub(r" \(>= [^)]+\)$", "", relation) for relation in depends.split(", ")}
        if not named <= wanted or "libc6" not in named:
            return [f"arithmeum: Depends: {depends!r}, expected the C library and the C++ runtime, "
                    f"some of {sorted(wanted)}"]
    elif dynamic and not re.fullmatch(r"libc6 \(>= [0-9.]+\)", depends):
        return [f"arithmeum: Depends: {depends!r}, expected the C library alone, libc6 (>= VERSION)"]
    if not dynamic and depends:
        return [f"arithmeum: Depends: {depends!r}, expected nothing: no program loads a shared library"]
    return []


def development_relations_failures(deb):
    return [f"arithmeum-dev: {relation}: {field(deb, relation)!r}, expected {expected!r}"
            for relation, expected in DEVELOPMENT_RELATIONS.items() if field(deb, relation) != expected]


def metadata_failures(name, deb, root):
    failures = []
    doc = os.path.join(root, "usr/share/doc", name)
    try:
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
            if not f.readline().startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"):
                failures.append(f"{name}: copyright: not in the machine-readable format")
        with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as f:
            first = f.readline()
        if not first.startswith(f"arithmeum ({field(deb, 'Version')}) "):
            failures.append(f"{name}: changelog.gz: newest entry {first.strip()!r} is not the package's version")
    except FileNotFoundError as missing:
        failures.append(f"{name}: no {missing.filename}")
    return failures


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.cpack_said = None  # packages built elsewhere: what cpack said is not here
        folder = given("DEBS")
        if not folder:
            folder, cls.cpack_said = build(setting("CPACK"), setting("CPACK_CONFIG"), cls.tmp.name)
        cls.packages = unpack(folder, cls.tmp.name)
        cls.roots = {name: root for name, (_, root) in cls.packages.items()}
        cls.version = field(cls.packages["arithmeum"][0], "Version")
        pages = sorted(glob.glob(os.path.join(PAGES, "*.[1-9]")))
        cls.development_pages = [p for p in pages if p[-1] in DEVELOPMENT_SECTIONS]
        cls.program_pages = [p for p in pages if p[-1] not in DEVELOPMENT_SECTIONS]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_installs_programs_that_run(self):
        root = self.roots["arithmeum"]
        failures = holds_only(root, "arithmeum", ["bin", "share"])
        failures += page_failures(root, self.program_pages, self.version)
        failures += program_failures(root, sorted(PROGRAMS))
        self.assertFalse(failures, "\n".join(failures))

    def test_development_package_builds_a_program(self):
        root = self.roots["arithmeum-dev"]
        prefix = os.path.join(root, "usr")
        failures = holds_only(root, "arithmeum-dev", ["include", "lib", "share"])
        failures += headers_failures(prefix) + page_failures(root, self.development_pages, self.version)
        failures += example_failures(root)
        failures += libdir_failures(prefix, readme_export_line(os.path.join(root, SHIPPED_EXAMPLE)))
        self.assertFalse(failures, "\n".join(failures))
        flags = setting("EXAMPLE_FLAGS").split()
        binary = build_with_pkg_config(setting("CXX"), flags, prefix, self.tmp.name,
                                       os.path.join(root, SHIPPED_EXAMPLE))
        failures = transcript.check_case(binary, EXAMPLE_CASES[0])
        self.assertFalse(failures, "\n".join(failures))

    def test_programs_description_from_the_registry(self):
        # After the summary, the text's lines; then a line a program,
        # "   NAME: DESCRIPTION", its continuations indented deeper.
        lines = field(self.packages["arithmeum"][0], "Description").split("\n")[1:]
        described, others = listed_descriptions(lines, r"^   (\S+): (.*)$", r"^     \S")
        failures = [f"longer than 80 columns: {line!r}" for line in lines if len(line) > 80]
        failures += [f"a line of the list that is neither a program's nor indented as a continuation: {line!r}"
                     for line in others]
        expected = {name: declared.description for name, declared in REGISTRY.items()}
        # The text before the list says which programs ask nothing.
        intro = " ".join(" ".join(lines[:next(n for n, line in enumerate(lines) if line.startswith("   "))]).split())
        quiet = [name for name, declared in REGISTRY.items() if declared.reads == "nothing"]
        if "interactive" in intro.lower():
            failures.append(f"calls every program interactive, though {quiet} ask nothing: {intro!r}")
        if quiet and f"All but {' and '.join(quiet)} ask" not in intro:
            failures.append(f"does not say that {' and '.join(quiet)} ask nothing: {intro!r}")
        self.assertFalse(failures, "\n".join(failures))
        self.assertEqual(described, expected)

    def test_debian_metadata(self):
        dynamic = loads_shared_libraries(self.roots["arithmeum"])
        failures = []
        for name, (deb, root) in sorted(self.packages.items()):
            failures += metadata_failures(name, deb, root)
        failures += programs_relations_failures(self.packages["arithmeum"][0], dynamic,
                                                given("SHARED_CXX_RUNTIME") == "ON")
        failures += development_relations_failures(self.packages["arithmeum-dev"][0])
        if self.cpack_said is not None:
            # Only arithmeum, when static, has no dependency for cpack to miss.
            said = self.cpack_said.count(NO_DEPENDENCIES)
            if said != (0 if dynamic else 1):
                failures.append(f"cpack says {said} times that a package has no dependencies:\n{self.cpack_said}")
        self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
