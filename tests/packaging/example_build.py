# SPDX-License-Identifier: MIT
"""Building the example program examples/doubler against an installed
console library under a prefix: with its CMakeLists.txt and find_package,
or with pkg-config and the compiler alone, warnings as errors."""

import glob
import os
import subprocess

from tests.packaging.doubler_cases import UNIT
from tests.programs import ROOT

EXAMPLE = os.path.join(ROOT, "examples", "doubler")
PUBLIC_HEADERS = ["console.h", "dialogue.h", "real.h", "stop.h", "text.h", "where.h"]
WARNINGS = ["-Wall", "-Wextra", "-Werror"]


def run(command, **kw):
    done = subprocess.run(command, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)}: status {done.returncode}\n{done.stdout}{done.stderr}")
    return done.stdout


def install(cmake, build_dir, prefix, component=None):
    """The project of a build directory installed under `prefix`: all of it,
    or the one install component."""
    run([cmake, "--install", build_dir, "--prefix", prefix,
         *(["--component", component] if component else [])])


def headers_failures(prefix):
    """The headers under the prefix sit in a directory of their own, and
    only the public ones: the layer's internal headers stay behind."""
    include = os.path.join(prefix, "include")
    found = sorted(os.listdir(include)) if os.path.isdir(include) else []
    if found != ["arithmeum"]:
        return [f"{include} holds {found}, expected only arithmeum/"]
    installed = sorted(os.listdir(os.path.join(include, "arithmeum")))
    return [] if installed == PUBLIC_HEADERS else [f"installed headers {installed}, expected {PUBLIC_HEADERS}"]


def build_with_cmake(cmake, cxx, flags, prefix, tmp):
    build = os.path.join(tmp, "build")
    run([cmake, "-S", EXAMPLE, "-B", build, "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={prefix}",
         f"-DCMAKE_CXX_COMPILER={cxx}", f"-DCMAKE_CXX_FLAGS={' '.join(WARNINGS + flags)}"])
    run([cmake, "--build", build])
    return os.path.join(build, "doubler")


def build_with_pkg_config(cxx, flags, prefix, tmp):
    found = glob.glob(os.path.join(prefix, "**", "pkgconfig", "arithmeum-console.pc"), recursive=True)
    if len(found) != 1:
        raise AssertionError(f"pkg-config file: found {found}")
    environment = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(found[0]))
    cflags = run(["pkg-config", "--cflags", "arithmeum-console"], env=environment).split()
    libs = run(["pkg-config", "--libs", "arithmeum-console"], env=environment).split()
    binary = os.path.join(tmp, "doubler")
    run([cxx, "-std=c++17", *WARNINGS, *flags, f"-DCONSOLE_UNIT=0x{UNIT:04X}", *cflags,
         os.path.join(EXAMPLE, "doubler.cpp"), *libs, "-o", binary])
    return binary
