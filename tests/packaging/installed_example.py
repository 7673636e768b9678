"""Usage: installed_example.py cmake|pkg-config BUILD_DIR CMAKE CXX [FLAG...]

Install the project of BUILD_DIR into a temporary prefix, build the example
program examples/doubler out of tree against it (with its CMakeLists.txt and
find_package, or with pkg-config and the compiler alone), warnings as
errors, FLAGs added, and run it on its transcript table."""

import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
EXAMPLE = os.path.join(ROOT, "examples", "doubler")
sys.path.insert(0, os.path.join(HERE, "..", "transcripts"))
import transcript  # noqa: E402

PUBLIC_HEADERS = ["console.h", "real.h", "text.h", "where.h"]
WARNINGS = ["-Wall", "-Wextra", "-Werror"]


def run(command, **kw):
    done = subprocess.run(command, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        sys.exit(f"FAIL {' '.join(command)}: status {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


def header_failures(prefix):
    """The headers sit in a directory of their own, and only the public ones."""
    include = os.path.join(prefix, "include")
    failures = []
    if sorted(os.listdir(include)) != ["arithmeum"]:
        failures.append(f"{include} holds {sorted(os.listdir(include))}, expected only arithmeum/")
    installed = sorted(os.listdir(os.path.join(include, "arithmeum")))
    if installed != PUBLIC_HEADERS:
        failures.append(f"installed headers {installed}, expected {PUBLIC_HEADERS}")
    return failures


def build_with_cmake(cmake, cxx, flags, prefix, tmp):
    build = os.path.join(tmp, "build")
    run([cmake, "-S", EXAMPLE, "-B", build, "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={prefix}",
         f"-DCMAKE_CXX_COMPILER={cxx}", f"-DCMAKE_CXX_FLAGS={' '.join(WARNINGS + flags)}"])
    run([cmake, "--build", build])
    return os.path.join(build, "doubler")


def build_with_pkg_config(cxx, flags, prefix, tmp):
    found = glob.glob(os.path.join(prefix, "**", "pkgconfig", "arithmeum-console.pc"),
                      recursive=True)
    if len(found) != 1:
        sys.exit(f"FAIL pkg-config file: found {found}")
    environment = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(found[0]))
    cflags = run(["pkg-config", "--cflags", "arithmeum-console"], env=environment).split()
    libs = run(["pkg-config", "--libs", "arithmeum-console"], env=environment).split()
    binary = os.path.join(tmp, "doubler")
    run([cxx, "-std=c++17", *WARNINGS, *flags, "-DCONSOLE_UNIT=0x0101", *cflags,
         os.path.join(EXAMPLE, "doubler.cpp"), *libs, "-o", binary])
    return binary


def main():
    way, build_dir, cmake, cxx, flags = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    cases = transcript.load_cases(os.path.join(HERE, "..", "transcripts", "doubler_cases.py"))
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        run([cmake, "--install", build_dir, "--prefix", prefix])
        failures = header_failures(prefix)
        if way == "cmake":
            binary = build_with_cmake(cmake, cxx, flags, prefix, tmp)
        else:
            binary = build_with_pkg_config(cxx, flags, prefix, tmp)
        print(f"built {binary} with {way}")
        for case in cases.CASES:
            failures += [f"{case.name}: {f}" for f in transcript.check_case(binary, case)]
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{'clean' if not failures else f'{len(failures)} failures'}")
    sys.exit(1 if failures else 0)


main()
