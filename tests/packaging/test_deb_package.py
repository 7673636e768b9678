"""Build the Debian package of a build directory into a temporary directory,
unpack it into a temporary root with dpkg-deb -x, and check what it holds:
exactly the programs under /usr/bin, each running the first case of its
transcript table; every manual page under /usr/share/man, compressed, with
the bytes of its source. CTest names cpack in ARITHMEUM_CPACK and the
build's package settings in ARITHMEUM_CPACK_CONFIG."""

import glob
import gzip
import os
import subprocess
import tempfile
import unittest

from tests.programs import PROGRAMS, ROOT
from tests.transcripts import transcript

PAGES = os.path.join(ROOT, "man")


def build_and_unpack(cpack, config, tmp):
    """The root the package unpacks into."""
    done = subprocess.run([cpack, "--config", config, "-G", "DEB", "-B", tmp],
                          capture_output=True, text=True)
    debs = glob.glob(os.path.join(tmp, "*.deb"))
    if done.returncode != 0 or len(debs) != 1:
        raise AssertionError(f"cpack: status {done.returncode}, packages {debs}\n{done.stdout}{done.stderr}")
    root = os.path.join(tmp, "root")
    subprocess.run(["dpkg-deb", "-x", debs[0], root], check=True)
    print(f"unpacked {os.path.basename(debs[0])}")
    return root


def page_failures(root):
    failures = []
    for source in sorted(glob.glob(os.path.join(PAGES, "*.[1-9]"))):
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


class DebianPackage(unittest.TestCase):
    def test_installs_programs_that_run(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = build_and_unpack(os.environ["ARITHMEUM_CPACK"], os.environ["ARITHMEUM_CPACK_CONFIG"], tmp)
            outside = sorted(set(os.listdir(root)) - {"usr"})
            failures = [f"installed outside /usr: {outside}"] if outside else []
            failures += page_failures(root) + program_failures(root, sorted(PROGRAMS))
        self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
