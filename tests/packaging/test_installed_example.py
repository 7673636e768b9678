# SPDX-License-Identifier: MIT
"""Install the project of a build directory into a temporary prefix, build
the example program examples/doubler out of tree against it (with its
CMakeLists.txt and find_package, or with pkg-config and the compiler alone),
and the example of arithmeum-console(3) the same way with the page's own
build lines, warnings as errors, and run each on its transcript table. The
settings (tests/under_test.py): the way in ARITHMEUM_WAY (cmake or
pkg-config; both unless CTest names one), the build directory in
ARITHMEUM_BUILD_DIR, the tools in ARITHMEUM_CMAKE and ARITHMEUM_CXX, and
extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS."""

import os
import tempfile
import unittest

from tests import report_line
from tests.packaging import page_example_cases, page_examples
from tests.packaging.doubler_cases import CASES, DOUBLER
from tests.packaging.example_build import (build_page_example, build_with_cmake, build_with_pkg_config,
                                           headers_failures, install, libdir_failures,
                                           readme_export_line)
from tests.programs import ROOT
from tests.transcripts import transcript
from tests.under_test import build_dir, each, setting


class InstalledExample(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.tmp.name, "prefix")
        cmake, cxx = setting("CMAKE"), setting("CXX")
        flags = setting("EXAMPLE_FLAGS").split()
        install(cmake, build_dir(), cls.prefix)
        builds = {"cmake": lambda: build_with_cmake(cmake, cxx, flags, cls.prefix, cls.tmp.name),
                  "pkg-config": lambda: build_with_pkg_config(cxx, flags, cls.prefix, cls.tmp.name)}
        cls.binaries = {way: builds[way]() for way in each("WAY")}
        cls.page_binaries = {way: build_page_example(way, cmake, cxx, flags, cls.prefix,
                                                     os.path.join(cls.tmp.name, way))
                             for way in each("WAY")}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_headers_in_a_directory_of_their_own(self):
        failures = headers_failures(self.prefix)
        self.assertFalse(failures, "\n".join(failures))

    def test_transcripts(self):
        for way, binary in self.binaries.items():
            for case in CASES:
                with self.subTest(f"{way}: {case.name}"):
                    failures = transcript.check_case(binary, case)
                    self.assertFalse(failures, "\n".join(failures))

    def test_readme_quotes_the_report_of_a_bad_number(self):
        with open(os.path.join(ROOT, "examples", "doubler", "README.md"), encoding="utf-8") as f:
            quoted = [found.group(0) for found in report_line.QUOTED.finditer(f.read().encode())]
        self.assertEqual(quoted, [DOUBLER.report(106, "READINT(INPUT)").strip()])

    def test_readme_names_the_pkg_config_folder(self):
        failures = libdir_failures(self.prefix, readme_export_line())
        self.assertFalse(failures, "\n".join(failures))

    def test_page_example_transcripts(self):
        for way, binary in self.page_binaries.items():
            for case in page_example_cases.cases(page_examples.program()):
                with self.subTest(f"{way}: {case.name}"):
                    failures = transcript.check_case(binary, case)
                    self.assertFalse(failures, "\n".join(failures))

    def test_page_short_examples(self):
        fragments = {}
        for group, case in page_example_cases.fragment_cases(page_examples.fragment_program):
            for way in self.page_binaries:
                if (way, group) not in fragments:
                    fragments[way, group] = build_page_example(
                        way, setting("CMAKE"), setting("CXX"), setting("EXAMPLE_FLAGS").split(), self.prefix,
                        os.path.join(self.tmp.name, way), page_examples.fragment_program(group),
                        "fragment-" + group.replace(" ", "-"))
                with self.subTest(f"{way}: {group}: {case.name}"):
                    failures = transcript.check_case(fragments[way, group], case)
                    self.assertFalse(failures, "\n".join(failures))

    def test_page_quotes_the_report_of_its_example(self):
        report = page_example_cases.report(page_examples.program(), 106, "READINT(INPUT)")
        self.assertEqual(page_examples.quoted_reports(), [report.strip()])


if __name__ == "__main__":
    unittest.main()
