"""Usage: deb_install.py DEBS VERSION PROGRAM...

Unpack the package arithmeum from the folder DEBS into a temporary root
with dpkg-deb -x, and check what it holds: exactly the PROGRAMs under
/usr/bin, each running the first case of its transcript table; every
manual page under /usr/share/man, compressed, with the bytes of its source
and VERSION in its footer; the copyright file and the changelog; and a
dependency on the C library alone."""

import glob
import gzip
import importlib.util
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSCRIPTS = os.path.join(HERE, "..", "transcripts")
PAGES = os.path.join(HERE, "..", "..", "man")
sys.path.insert(0, TRANSCRIPTS)
import transcript  # noqa: E402


def first_case(program):
    """The first case of the program's table, or None while it has none."""
    path = os.path.join(TRANSCRIPTS, f"{program}_cases.py")
    if not os.path.exists(path):
        return None
    module_info = importlib.util.spec_from_file_location(f"{program}_cases", path)
    cases = importlib.util.module_from_spec(module_info)
    module_info.loader.exec_module(cases)
    return cases.CASES[0]


def unpack(debs, version, tmp):
    """The package's file and the root it unpacks into."""
    deb = os.path.join(debs, f"arithmeum_{version}_amd64.deb")
    if not os.path.exists(deb):
        sys.exit(f"FAIL no {deb}; the folder holds {sorted(os.listdir(debs))}")
    root = os.path.join(tmp, "root")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    print(f"unpacked {os.path.basename(deb)}")
    return deb, root


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True,
                          text=True, check=True).stdout.strip()


def metadata_failures(deb, root):
    failures = []
    depends = field(deb, "Depends")
    if not re.fullmatch(r"libc6 \(>= [0-9.]+\)", depends):
        failures.append(f"Depends: {depends!r}, expected the C library alone, libc6 (>= VERSION)")
    doc = os.path.join(root, "usr/share/doc/arithmeum")
    with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
        if not f.readline().startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"):
            failures.append("copyright: not in the machine-readable format")
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as f:
        first = f.readline()
    if not first.startswith(f"arithmeum ({field(deb, 'Version')}) "):
        failures.append(f"changelog.gz: newest entry {first.strip()!r} is not the package's version")
    return failures


def page_failures(root, version):
    failures = []
    for source in sorted(glob.glob(os.path.join(PAGES, "*.[1-9]"))):
        page = os.path.basename(source)
        installed = os.path.join(root, "usr/share/man", f"man{page[-1]}", page + ".gz")
        if not os.path.exists(installed):
            failures.append(f"{page}: not installed as {installed}")
            continue
        with gzip.open(installed) as packed, open(source, "rb") as plain:
            expected = re.sub(rb'^(\.TH .* "arithmeum)"', rb'\1 ' + version.encode() + b'"',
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
        case = first_case(program)
        if not os.access(binary, os.X_OK):
            failures.append(f"{program}: no executable {binary}")
        elif case is None:
            print(f"skipped {program}: no transcript table yet")
        else:
            failures += [f"{program}: {case.name}: {f}" for f in transcript.check_case(binary, case)]
            print(f"ran {program}: {case.name}")
    return failures


def main():
    debs, version, *programs = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        deb, root = unpack(debs, version, tmp)
        outside = sorted(set(os.listdir(root)) - {"usr"})
        failures = [f"installed outside /usr: {outside}"] if outside else []
        failures += metadata_failures(deb, root) + page_failures(root, version)
        failures += program_failures(root, programs)
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{'passed' if not failures else f'{len(failures)} failures'}")
    sys.exit(1 if failures else 0)


main()
