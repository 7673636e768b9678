# SPDX-License-Identifier: MIT
"""Every declaration of the installed headers stands in the SYNOPSIS of
arithmeum-console(3), as it is declared, and the SYNOPSIS declares nothing
the headers do not: the development files of the build directory are
installed into a temporary prefix, and the page is formatted by groff. The
settings (tests/under_test.py): the build directory in ARITHMEUM_BUILD_DIR
and cmake in ARITHMEUM_CMAKE."""

import glob
import os
import re
import subprocess
import tempfile
import unittest

from tests.packaging.declarations import declarations
from tests.packaging.example_build import install
from tests.packaging.page_examples import PAGE
from tests.under_test import build_dir, setting


def synopsis(page):
    """The SYNOPSIS as the reader sees it, every line whole."""
    done = subprocess.run(["groff", "-man", "-Tascii", "-P-cbou", "-rLL=250n", page],
                          capture_output=True, text=True, check=True)
    found = re.search(r"\nSYNOPSIS\n(.*?)\n(?=[A-Z][A-Z ]+\n)", done.stdout, re.S)
    if not found:
        raise AssertionError(f"{page}: no SYNOPSIS section")
    return found.group(1)


class PageDeclarations(unittest.TestCase):
    def test_synopsis_declares_what_the_headers_declare(self):
        with tempfile.TemporaryDirectory() as prefix:
            install(setting("CMAKE"), build_dir(), prefix, "development")
            headers = sorted(glob.glob(os.path.join(prefix, "include", "**", "*.h"), recursive=True))
            self.assertTrue(headers, f"no header installed under {prefix}/include")
            installed = {}
            for header in headers:
                with open(header, encoding="utf-8") as f:
                    for declaration in declarations(f.read()):
                        installed[declaration] = os.path.relpath(header, prefix)
        on_page = set(declarations(synopsis(PAGE)))
        missing = [f"{where}: {d}" for d, where in sorted(installed.items()) if d not in on_page]
        stale = sorted(on_page - set(installed))
        self.assertFalse(missing + stale,
                         "\n".join(["declared but not on the page:"] + missing
                                   + ["on the page but declared nowhere:"] + stale))


if __name__ == "__main__":
    unittest.main()
