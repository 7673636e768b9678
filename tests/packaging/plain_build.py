"""Usage: plain_build.py SOURCE WORK CC CXX

The README's first steps on a machine with CMake and a C++ compiler alone:
a plain configure (no preset) with GoogleTest and Python hidden from it
says that the tests were left out, takes the compilers from CC and CXX
and the flags from CPPFLAGS, CXXFLAGS and LDFLAGS, does not turn warnings
into errors, and builds programs that run, linked statically as
position-independent executables."""

import os
import re
import shutil
import subprocess
import sys

source, work, cc, cxx = sys.argv[1:]
build = os.path.join(work, "build")
shutil.rmtree(work, ignore_errors=True)
env = {k: v for k, v in os.environ.items() if k not in ("CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS")}
# Flags a packager might pass, each leaving a mark that can be looked for.
env.update(CC=cc, CXX=cxx, CPPFLAGS="-DFROMCPPFLAGS", CXXFLAGS="-O2 -DFROMCXXFLAGS",
           LDFLAGS="-Wl,--defsym=FROMLDFLAGS=0")
failures = []


def run(command):
    done = subprocess.run(command, cwd=source, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL {' '.join(command)}: status {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


configured = run(["cmake", "-S", source, "-B", build,
                  "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
                  "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON"])
if not re.search(r"Tests left out: .*tests/check\.sh", configured):
    failures.append(f"the configure step does not say that the tests were left out:\n{configured}")
with open(os.path.join(build, "CMakeCache.txt")) as f:
    cache = f.read()
for variable, wanted in (("CMAKE_C_COMPILER", cc), ("CMAKE_CXX_COMPILER", cxx)):
    found = re.search(rf"^{variable}:\w+=(.*)$", cache, re.M)
    if not found or os.path.realpath(found.group(1)) != os.path.realpath(shutil.which(wanted) or wanted):
        failures.append(f"{variable} is {found and found.group(1)!r}, not CC/CXX's {wanted!r}")
with open(os.path.join(build, "compile_commands.json")) as f:
    commands = f.read()
if re.search(r"\s-Werror(\s|\"|$)", commands):
    failures.append("warnings are errors in a plain build")
for mark in ("-DFROMCPPFLAGS", "-DFROMCXXFLAGS"):
    if mark not in commands:
        failures.append(f"the compile commands lack {mark} of the packager's flags")
run(["cmake", "--build", build, "-j4", "--target", "cubesum"])
binary = os.path.join(build, "cubesum", "cubesum")
done = subprocess.run([binary], capture_output=True)
if done.returncode != 0 or not done.stdout.startswith(b"\r\n\r\n\r\nKalos irthate"):
    failures.append(f"cubesum: status {done.returncode}, output {done.stdout[:40]!r}")
described = subprocess.run(["readelf", "-h", "-d", binary], capture_output=True, text=True).stdout
if "Position-Independent Executable" not in described or "(NEEDED)" in described:
    failures.append("cubesum is not a static position-independent executable")
symbols = subprocess.run(["readelf", "-Ws", binary], capture_output=True, text=True).stdout
if not re.search(r"\sFROMLDFLAGS$", symbols, re.M):
    failures.append("the link did not take LDFLAGS (no symbol FROMLDFLAGS)")
for failure in failures:
    print(f"FAIL {failure}")
print("passed" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
