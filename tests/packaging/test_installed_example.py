# SPDX-License-Identifier: MIT
"""Install the project of a build directory into a temporary prefix, build
the example program examples/doubler out of tree against it (with its
CMakeLists.txt and find_package, or with pkg-config and the compiler alone),
and the example of arithmeum-console(3) the same way with the page's own
build lines, warnings as errors, and run each on its transcript table. CTest names the way
in ARITHMEUM_WAY (cmake or pkg-config), the build directory in
ARITHMEUM_BUILD_DIR, the tools in ARITHMEUM_CMAKE and ARITHMEUM_CXX, and
extra compiler flags in ARITHMEUM_EXAMPLE_FLAGS."""

import os
import re
import tempfile
import unittest

from tests.packaging import page_example_cases, page_examples
from tests.packaging.doubler_cases import CASES, DOUBLER
from tests.packaging.example_build import (build_page_example, build_with_cmake, build_with_pkg_config,
                                           headers_failures, install)
from tests.programs import ROOT
from tests.transcripts import transcript


class InstalledExample(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.tmp.name, "prefix")
        cmake, cxx = os.environ["ARITHMEUM_CMAKE"], os.environ["ARITHMEUM_CXX"]
        flags = os.environ.get("ARITHMEUM_EXAMPLE_FLAGS", "").split()
        install(cmake, os.environ["ARITHMEUM_BUILD_DIR"], cls.prefix)
        way = os.environ["ARITHMEUM_WAY"]
        if way == "cmake":
            cls.binary = build_with_cmake(cmake, cxx, flags, cls.prefix, cls.tmp.name)
        else:
            cls.binary = build_with_pkg_config(cxx, flags, cls.prefix, cls.tmp.name)
        cls.page_binary = build_page_example(way, cmake, cxx, flags, cls.prefix, cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_headers_in_a_directory_of_their_own(self):
        failures = headers_failures(self.prefix)
        self.assertFalse(failures, "\n".join(failures))

    def test_transcripts(self):
        for case in CASES:
            with self.subTest(case.name):
                failures = transcript.check_case(self.binary, case)
                self.assertFalse(failures, "\n".join(failures))

    def test_readme_quotes_the_report_of_a_bad_number(self):
        with open(os.path.join(ROOT, "examples", "doubler", "README.md"), encoding="utf-8") as f:
            quoted = re.findall(r"Runtime error \d{3} at [0-9A-F]{4}:[0-9A-F]{4}\.", f.read())
        self.assertEqual(quoted, [DOUBLER.report(106, "READINT(INPUT)").decode().strip()])

    def test_page_example_transcripts(self):
        for case in page_example_cases.cases(page_examples.program()):
            with self.subTest(case.name):
                failures = transcript.check_case(self.page_binary, case)
                self.assertFalse(failures, "\n".join(failures))

    def test_page_quotes_the_report_of_its_example(self):
        report = page_example_cases.report(page_examples.program(), 106, "READINT(INPUT)")
        self.assertEqual(page_examples.quoted_reports(), [report.decode().strip()])


if __name__ == "__main__":
    unittest.main()
