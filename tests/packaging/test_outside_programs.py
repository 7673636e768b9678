# SPDX-License-Identifier: MIT
"""The table of programs of one's own (outside_cases.py), built against the
development files of the build directory installed into a temporary
prefix, with pkg-config, warnings as errors, and run case by case: the
exact bytes on standard output, the report line at the statement that
stops, and the exit status. The cases are the functions of one program,
picked by its argument. A C program, or C++ older than C++17, that includes
the library's header is told by its first error what the library needs.
The settings (tests/under_test.py): the build directory in
ARITHMEUM_BUILD_DIR, the tools in ARITHMEUM_CMAKE, ARITHMEUM_CXX and
ARITHMEUM_CC, extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS, and the
project's version in ARITHMEUM_VERSION."""

import os
import subprocess
import tempfile
import unittest

from tests import report_line
from tests.packaging import outside_cases
from tests.packaging.example_build import WARNINGS, install, pkg_config_environment, run
from tests.under_test import build_dir, setting


def program_source(cases):
    """One program with a function per case, and the line where each starts."""
    lines = ["#include <cstdlib>", "", "#include <arithmeum/console.h>", ""]
    starts = []
    for number, case in enumerate(cases):
        starts.append(len(lines) + 1)
        lines += [f"static void CASE{number}()", "{", *("    " + line for line in case.body.split("\n")), "}", ""]
    lines += ["int main(int argc, char** argv)", "{",
              "    static void (*const CASES[])() = {"
              + ", ".join(f"CASE{n}" for n in range(len(cases))) + "};",
              f"    int which = argc > 1 ? std::atoi(argv[1]) : {len(cases)};",
              f"    if (which >= 0 && which < {len(cases)})",
              "        CASES[which]();",
              "    ENDPROGRAM(99);", "}"]
    return "\n".join(lines) + "\n", starts


def report(source, start, code, statement):
    """The report for a stop at the one line of the case's function (from
    line `start` on) that holds `statement`."""
    function = source.split("\n")[start - 1:]
    function = function[:function.index("}") + 1]
    found = [start + n for n, line in enumerate(function) if statement in line]
    assert len(found) == 1, f"{statement!r} stands on lines {found}"
    return report_line.report(code, outside_cases.UNIT, found[0])


def run_case(binary, number, case, output):
    """Standard output and status of the case, its standard output a pipe, a
    file, or a pipe whose reader has gone (nothing to read back), its
    standard input the case's bytes or closed."""
    closed = case.stdin is None
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as given:
        if not closed:
            given.write(case.stdin)
            given.seek(0)
        reader, writer = os.pipe()
        os.close(reader)
        stdout = {"pipe": subprocess.PIPE, "file": out, "dead pipe": writer}[output]
        try:
            done = subprocess.run([binary, str(number)], stdin=None if closed else given, stdout=stdout,
                                  preexec_fn=(lambda: os.close(0)) if closed else None, timeout=10)
        finally:
            os.close(writer)
        out.seek(0)
        return {"pipe": done.stdout, "file": out.read(), "dead pipe": b""}[output], done.returncode


# A program that is no C++17 one is told so by the first error it meets:
# the compiler, its flags, the file's suffix, and what the error says.
LANGUAGES = [
    ("CC", [], "c", "belongs to a C++17 library, not a C one"),
    ("CXX", ["-std=c++14"], "cpp", "needs C++17 or later"),
]


def first_error(compiler, flags, suffix, cflags, folder):
    path = os.path.join(folder, f"early.{suffix}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("#include <arithmeum/console.h>\nint main(void) { return 0; }\n")
    done = subprocess.run([compiler, *flags, *cflags, "-c", path, "-o", os.devnull],
                          capture_output=True, text=True)
    errors = [line for line in done.stderr.split("\n") if "error" in line]
    return done.returncode, errors[0] if errors else ""


class OutsidePrograms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        prefix = os.path.join(cls.tmp.name, "prefix")
        install(setting("CMAKE"), build_dir(), prefix, "development")
        cls.source, cls.starts = program_source(outside_cases.CASES)
        path = os.path.join(cls.tmp.name, "outside.cpp")
        with open(path, "w", encoding="utf-8") as f:
            f.write(cls.source)
        environment = pkg_config_environment(prefix)
        cflags = cls.cflags = run(["pkg-config", "--cflags", "arithmeum-console"], env=environment).split()
        libs = run(["pkg-config", "--libs", "arithmeum-console"], env=environment).split()
        flags = setting("EXAMPLE_FLAGS").split()
        cls.binary = os.path.join(cls.tmp.name, "outside")
        run([setting("CXX"), "-std=c++17", *WARNINGS, *flags,
             f"-DCONSOLE_UNIT=0x{outside_cases.UNIT:04X}", *cflags, path, *libs, "-o", cls.binary])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_cases(self):
        for number, case in enumerate(outside_cases.CASES):
            expected = case.stdout
            if case.stop:
                expected += report(self.source, self.starts[number], *case.stop)
            for output in case.outputs:
                with self.subTest(f"{case.name}, standard output a {output}"):
                    stdout, status = run_case(self.binary, number, case, output)
                    self.assertEqual((stdout, status), (b"" if output == "dead pipe" else expected, case.status))

    def test_version_macros_name_the_project_version(self):
        """The installed header's version, as a program compiled on it sees
        it, is the version of the project that installed it."""
        path = os.path.join(self.tmp.name, "version.cpp")
        with open(path, "w", encoding="utf-8") as f:
            f.write("#include <cstdio>\n#include <arithmeum/console.h>\nint main()\n{\n"
                    '    std::printf("%d.%d.%d", ARITHMEUM_CONSOLE_VERSION_MAJOR, ARITHMEUM_CONSOLE_VERSION_MINOR,\n'
                    "                ARITHMEUM_CONSOLE_VERSION_PATCH);\n}\n")
        binary = os.path.join(self.tmp.name, "version")
        run([setting("CXX"), "-std=c++17", *WARNINGS, *self.cflags, path, "-o", binary])
        self.assertEqual(run([binary]), setting("VERSION"))

    def test_a_program_in_another_language_is_told_what_it_needs(self):
        for compiler, flags, suffix, says in LANGUAGES:
            with self.subTest(f"{setting(compiler)} {' '.join(flags)}"):
                status, error = first_error(setting(compiler), flags, suffix, self.cflags, self.tmp.name)
                self.assertNotEqual(status, 0)
                self.assertIn(says, error)


if __name__ == "__main__":
    unittest.main()
