# SPDX-License-Identifier: MIT
"""Building the example programs against an installed console library
under a prefix, warnings as errors: examples/doubler with its
CMakeLists.txt and find_package, or with pkg-config and the compiler alone;
the example of arithmeum-console(3) as the page builds it."""

import glob
import os
import shlex
import subprocess

from tests.packaging import page_examples
from tests.packaging.doubler_cases import UNIT
from tests.programs import ROOT

EXAMPLE = os.path.join(ROOT, "examples", "doubler")
PUBLIC_HEADERS = ["console.h", "dialogue.h", "real.h", "stop.h", "text.h", "version.h", "where.h"]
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


def libdir_failures(prefix, export_line):
    """`export_line` (export PKG_CONFIG_PATH=<libdir>/pkgconfig, in the form
    the docs write it) names the folder of the pkg-config file under
    `prefix`, <libdir> being the folder of the library's archive and
    <prefix> the prefix."""
    archives = glob.glob(os.path.join(prefix, "**", "libarithmeum-console.a"), recursive=True)
    if len(archives) != 1:
        return [f"{prefix}: the library's archive: found {archives}"]
    libdir = os.path.dirname(archives[0])
    named = export_line.replace("export PKG_CONFIG_PATH=", "").replace("<libdir>", libdir)
    named = named.replace("<prefix>", prefix)
    if not os.path.isfile(os.path.join(named, "arithmeum-console.pc")):
        return [f"{export_line!r} names {named}, which holds no arithmeum-console.pc"]
    return []


def readme_export_line(example=EXAMPLE):
    """The example README's one line that sets PKG_CONFIG_PATH."""
    with open(os.path.join(example, "README.md"), encoding="utf-8") as f:
        exports = [line.strip() for line in f if line.strip().startswith("export PKG_CONFIG_PATH=")]
    if len(exports) != 1:
        raise AssertionError(f"{example}/README.md: PKG_CONFIG_PATH set on {len(exports)} lines, expected one")
    return exports[0]


def build_with_cmake(cmake, cxx, flags, prefix, tmp, source=EXAMPLE, target="doubler"):
    build = os.path.join(tmp, f"build-{target}")
    run([cmake, "-S", source, "-B", build, "-G", "Ninja", f"-DCMAKE_PREFIX_PATH={prefix}",
         f"-DCMAKE_CXX_COMPILER={cxx}", f"-DCMAKE_CXX_FLAGS={' '.join(WARNINGS + flags)}"])
    run([cmake, "--build", build])
    return os.path.join(build, target)


def pkg_config_environment(prefix):
    found = glob.glob(os.path.join(prefix, "**", "pkgconfig", "arithmeum-console.pc"), recursive=True)
    if len(found) != 1:
        raise AssertionError(f"pkg-config file: found {found}")
    return dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(found[0]))


def build_with_pkg_config(cxx, flags, prefix, tmp, example=EXAMPLE):
    environment = pkg_config_environment(prefix)
    cflags = run(["pkg-config", "--cflags", "arithmeum-console"], env=environment).split()
    libs = run(["pkg-config", "--libs", "arithmeum-console"], env=environment).split()
    binary = os.path.join(tmp, "doubler")
    run([cxx, "-std=c++17", *WARNINGS, *flags, f"-DCONSOLE_UNIT=0x{UNIT:04X}", *cflags,
         os.path.join(example, "doubler.cpp"), *libs, "-o", binary])
    return binary


def build_page_example(way, cmake, cxx, flags, prefix, tmp, program=None, name="page-example"):
    """The page's example program (or another program's text) as app.cpp in
    a folder of its own, built as the page says: its CMake lines under a
    minimal project, or its pkg-config command run by the shell with this
    compiler for c++."""
    folder = os.path.join(tmp, name)
    os.makedirs(folder)
    with open(os.path.join(folder, "app.cpp"), "w", encoding="utf-8") as f:
        f.write(page_examples.program() if program is None else program)
    if way == "cmake":
        with open(os.path.join(folder, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write("cmake_minimum_required(VERSION 3.25)\nproject(app LANGUAGES CXX)\n"
                    "add_executable(app app.cpp)\n" + page_examples.cmake_lines())
        return build_with_cmake(cmake, cxx, flags, prefix, folder, folder, "app")
    command = page_examples.pkg_config_command()
    if not command.startswith("c++ "):
        raise AssertionError(f"the page's command does not start with c++: {command!r}")
    compiler = " ".join(shlex.quote(word) for word in [cxx, *WARNINGS, *flags])
    run(["sh", "-c", compiler + command[len("c++"):]], cwd=folder, env=pkg_config_environment(prefix))
    return os.path.join(folder, "app")
