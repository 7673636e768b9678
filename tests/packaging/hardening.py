"""Usage: hardening.py DEBS [STATIC-PROGRAM...]

The programs of every package in the folder DEBS, and each STATIC-PROGRAM
of the plain build, are hardened as the build promises, read from their
ELF headers with readelf: position-independent, full RELRO (a GNU_RELRO
segment and immediate binding), and, in the packaged ones, the stack
protector's failure symbol and fortified calls imported from the C library.
The packaged programs load the C library and nothing else (no C++ runtime
or libgcc_s)."""

import glob
import os
import re
import subprocess
import sys
import tempfile

# The shared objects of the C library (Debian's libc6) that a program may load.
C_LIBRARY = {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"}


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
        if not needed or not set(needed) <= C_LIBRARY:
            failures.append(f"loads {needed}, expected parts of the C library alone {sorted(C_LIBRARY)}")
    elif "(NEEDED)" in dynamic:
        failures.append("a static program that loads shared libraries")
    return failures


def main():
    debs, *static = sys.argv[1:]
    packages = sorted(glob.glob(os.path.join(debs, "*.deb")))
    failures = [] if packages else [f"no .deb in {debs}"]
    checked = 0
    with tempfile.TemporaryDirectory() as root:
        for deb in packages:
            subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        binaries = [(b, True) for b in sorted(glob.glob(os.path.join(root, "usr/bin/*")))]
        if packages and not binaries:
            failures.append("the packages hold no programs in /usr/bin")
        for binary, packaged in binaries + [(s, False) for s in static]:
            name = os.path.basename(binary) + (" (packaged)" if packaged else " (static)")
            failures += [f"{name}: {f}" for f in failures_of(binary, packaged)]
            checked += 1
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{checked} programs checked, {'passed' if not failures else f'{len(failures)} failures'}")
    sys.exit(1 if failures else 0)


main()
