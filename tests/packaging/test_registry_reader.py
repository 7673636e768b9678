# SPDX-License-Identifier: MIT
"""The build's reader of the registry (cmake/programs.cmake), configured in
a throw-away project on registries of its own: a good one gives the lists
the build loops over, each fact as written; a bad line, unit or reads word,
or a unit given twice, stops the configure with a message that names it.
And the tree itself on the registry with a program more, whose files are
not written yet: the configure names each of them."""

import os
import subprocess
import tempfile
import unittest

from tests.programs import ROOT

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(reader NONE)
set(ARITHMEUM_REGISTRY ${CMAKE_CURRENT_SOURCE_DIR}/programs.txt)
include("%s/cmake/programs.cmake")
foreach(list PROGRAMS READING_PROGRAMS NUMBER_PROGRAMS)
  message(STATUS "${list}=${ARITHMEUM_${list}}")
endforeach()
foreach(program ${ARITHMEUM_PROGRAMS})
  message(STATUS "${program}=${ARITHMEUM_UNIT_${program}}|${ARITHMEUM_DESCRIPTION_${program}}")
endforeach()
"""

GOOD = ("# a comment, then the three kinds of reading\n"
        "first   0x0102  text     says, of a line, something\n"
        "second  0x00AB  numbers  adds two numbers, then stops\n"
        "third   0x0003  nothing  writes a list\n")

# (case, registry, what the configure says: STATUS lines, or the error)
CASES = [
    ("three programs", GOOD,
     ["PROGRAMS=first;second;third", "READING_PROGRAMS=first;second", "NUMBER_PROGRAMS=second",
      "first=0x0102|says, of a line, something", "second=0x00AB|adds two numbers, then stops",
      "third=0x0003|writes a list"]),
    ("unit of three digits", "first 0x012 text says\n",
     ["the unit must be four hexadecimal digits after 0x, not '0x012'"]),
    ("unit in lower case", "first 0x00ab text says\n",
     ["the unit must be four hexadecimal digits after 0x, not '0x00ab'"]),
    ("unit given twice", GOOD + "fourth 0x0003 text says\n",
     ["program fourth: unit 0x0003 is already third's"]),
    ("unknown reads word", "first 0x0002 lines says\n", ["is not NAME UNIT nothing|text|numbers DESCRIPTION"]),
    ("no description", "first 0x0002 text\n", ["is not NAME UNIT nothing|text|numbers DESCRIPTION"]),
]


def configure(registry):
    """Status of a configure of the project on `registry`, its STATUS lines
    and its error text with the line breaks taken out."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write(PROJECT % ROOT)  # quoted there: the path may hold blanks
        with open(os.path.join(work, "programs.txt"), "w", encoding="utf-8") as f:
            f.write(registry)
        done = subprocess.run(["cmake", "-S", work, "-B", os.path.join(work, "build")],
                              capture_output=True, text=True, timeout=60)
    status_lines = [line[3:] for line in done.stdout.split("\n") if line.startswith("-- ")]
    return done.returncode, status_lines, " ".join(done.stderr.split())


def configure_tree(registry, *options):
    """The configure of this tree on `registry`: its status and error text."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "programs.txt"), "w", encoding="utf-8") as f:
            f.write(registry)
        done = subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(work, "build"), "-G", "Ninja",
                               f"-DARITHMEUM_REGISTRY={work}/programs.txt", *options],
                              capture_output=True, text=True, timeout=120)
    return done.returncode, " ".join(done.stderr.split())


class RegistryReader(unittest.TestCase):
    def test_cases(self):
        for name, registry, said in CASES:
            with self.subTest(name):
                status, status_lines, errors = configure(registry)
                if registry == GOOD:
                    self.assertEqual(status, 0, errors)
                    for line in said:
                        self.assertIn(line, status_lines)
                else:
                    self.assertNotEqual(status, 0, status_lines)
                    for text in said:
                        self.assertIn(text, errors)

    def test_a_new_programs_missing_files_are_named(self):
        with open(os.path.join(ROOT, "programs.txt"), encoding="utf-8") as f:
            registry = f.read() + "sixth  0x0107  text  says something of each line\n"
        for options, named in [
            ((), ["sixth/sixth.cpp: its dialogue, the main routine SIXTH", "man/sixth.1: its manual page"]),
            (("-DARITHMEUM_TESTS=ON",), ["sixth/facts.py", "sixth/cases.py", "sixth/corpus"]),
        ]:
            with self.subTest(options=options):
                status, errors = configure_tree(registry, *options)
                self.assertNotEqual(status, 0)
                self.assertIn("programs.txt declares sixth, but its files are missing", errors)
                for text in named:
                    self.assertIn(text, errors)


if __name__ == "__main__":
    unittest.main()
