"""Build the Debian packages of a build directory into a temporary directory,
unpack each into a temporary root of its own with dpkg-deb -x, and check
what they hold. arithmeum: exactly the programs under /usr/bin, each running
the first case of its transcript table, and their pages and the console
page under /usr/share/man, compressed, with the bytes of their sources, and
nothing else. arithmeum-dev: the console library, its public headers, its
section-3 page, and nothing a program runs; the example program builds
against it with pkg-config and runs its first case. CTest names cpack in
ARITHMEUM_CPACK, the build's package settings in ARITHMEUM_CPACK_CONFIG, the
compiler in ARITHMEUM_CXX and extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS."""

import glob
import gzip
import os
import subprocess
import tempfile
import unittest

from tests.packaging.doubler_cases import CASES as EXAMPLE_CASES
from tests.packaging.example_build import build_with_pkg_config, headers_failures
from tests.programs import PROGRAMS, ROOT
from tests.transcripts import transcript

PAGES = os.path.join(ROOT, "man")
PACKAGES = {"arithmeum": "the programs", "arithmeum-dev": "the console library"}
DEVELOPMENT_SECTIONS = "3"


def build_and_unpack(cpack, config, tmp):
    """The root each package unpacks into, by package name."""
    done = subprocess.run([cpack, "--config", config, "-G", "DEB", "-B", tmp],
                          capture_output=True, text=True)
    debs = glob.glob(os.path.join(tmp, "*.deb"))
    names = {subprocess.run(["dpkg-deb", "-f", deb, "Package"], capture_output=True, text=True,
                            check=True).stdout.strip(): deb for deb in debs}
    if done.returncode != 0 or sorted(names) != sorted(PACKAGES) or len(debs) != len(PACKAGES):
        raise AssertionError(f"cpack: status {done.returncode}, packages {debs}\n{done.stdout}{done.stderr}")
    roots = {}
    for name, deb in names.items():
        roots[name] = os.path.join(tmp, name)
        subprocess.run(["dpkg-deb", "-x", deb, roots[name]], check=True)
        print(f"unpacked {os.path.basename(deb)}")
    return roots


def page_failures(root, sources):
    failures = []
    for source in sources:
        page = os.path.basename(source)
        installed = os.path.join(root, "usr/share/man", f"man{page[-1]}", page + ".gz")
        if not os.path.exists(installed):
            failures.append(f"{page}: not installed as {installed}")
            continue
        with gzip.open(installed) as packed, open(source, "rb") as plain:
            if packed.read() != plain.read():
                failures.append(f"{page}: installed page differs from its source")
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


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.roots = build_and_unpack(os.environ["ARITHMEUM_CPACK"], os.environ["ARITHMEUM_CPACK_CONFIG"],
                                     cls.tmp.name)
        pages = sorted(glob.glob(os.path.join(PAGES, "*.[1-9]")))
        cls.development_pages = [p for p in pages if p[-1] in DEVELOPMENT_SECTIONS]
        cls.program_pages = [p for p in pages if p[-1] not in DEVELOPMENT_SECTIONS]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_installs_programs_that_run(self):
        root = self.roots["arithmeum"]
        failures = holds_only(root, "arithmeum", ["bin", "share"])
        failures += page_failures(root, self.program_pages) + program_failures(root, sorted(PROGRAMS))
        self.assertFalse(failures, "\n".join(failures))

    def test_development_package_builds_a_program(self):
        root = self.roots["arithmeum-dev"]
        prefix = os.path.join(root, "usr")
        failures = holds_only(root, "arithmeum-dev", ["include", "lib", "share"])
        failures += headers_failures(prefix) + page_failures(root, self.development_pages)
        self.assertFalse(failures, "\n".join(failures))
        flags = os.environ.get("ARITHMEUM_EXAMPLE_FLAGS", "").split()
        binary = build_with_pkg_config(os.environ["ARITHMEUM_CXX"], flags, prefix, self.tmp.name)
        failures = transcript.check_case(binary, EXAMPLE_CASES[0])
        self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
