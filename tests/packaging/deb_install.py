"""Usage: deb_install.py CPACK CPACKCONFIG PROGRAM...

Build the Debian package of a build directory into a temporary directory,
unpack it into a temporary root with dpkg-deb -x, and check what it holds:
exactly the PROGRAMs under /usr/bin, each running the first case of its
transcript table; every manual page under /usr/share/man, compressed, with
the bytes of its source."""

import glob
import gzip
import importlib.util
import os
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


def build_and_unpack(cpack, config, tmp):
    """The root the package unpacks into."""
    done = subprocess.run([cpack, "--config", config, "-G", "DEB", "-B", tmp],
                          capture_output=True, text=True)
    debs = glob.glob(os.path.join(tmp, "*.deb"))
    if done.returncode != 0 or len(debs) != 1:
        sys.exit(f"FAIL cpack: status {done.returncode}, packages {debs}\n{done.stdout}{done.stderr}")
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
    cpack, config, *programs = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        root = build_and_unpack(cpack, config, tmp)
        outside = sorted(set(os.listdir(root)) - {"usr"})
        failures = [f"installed outside /usr: {outside}"] if outside else []
        failures += page_failures(root) + program_failures(root, programs)
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{'passed' if not failures else f'{len(failures)} failures'}")
    sys.exit(1 if failures else 0)


main()
