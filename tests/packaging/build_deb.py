"""Usage: build_deb.py SOURCE WORK CC CXX

Build the Debian packages as a packager would: a fresh configure of SOURCE
in WORK/build with the compilers CC and CXX and the flags of
dpkg-buildflags, linked against the C library, no tests; then cpack puts
the .deb files in WORK/debs. Run twice into two folders, it gives the two
builds that the reproducibility check compares."""

import os
import shutil
import subprocess
import sys

source, work, cc, cxx = sys.argv[1:]
build = os.path.join(work, "build")
debs = os.path.join(work, "debs")
shutil.rmtree(work, ignore_errors=True)
os.makedirs(debs)

env = dict(os.environ, CC=cc, CXX=cxx)
env.pop("SOURCE_DATE_EPOCH", None)  # the package takes the last commit's time
for flags in ("CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS"):
    env[flags] = subprocess.run(["dpkg-buildflags", "--get", flags], cwd=source, env=env,
                                capture_output=True, text=True, check=True).stdout.strip()

steps = [
    ["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=None",
     "-DARITHMEUM_STATIC=OFF", "-DARITHMEUM_TESTS=OFF"],
    ["cmake", "--build", build, "-j4"],
    ["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", debs],
]
for step in steps:
    done = subprocess.run(step, cwd=source, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL {' '.join(step)}: status {done.returncode}\n{done.stdout}{done.stderr}")
# cpack leaves its working folder beside the packages.
shutil.rmtree(os.path.join(debs, "_CPack_Packages"), ignore_errors=True)
print("built", " ".join(sorted(f for f in os.listdir(debs) if f.endswith(".deb"))))
