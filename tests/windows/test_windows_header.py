# SPDX-License-Identifier: MIT
"""The library's page says how a program includes <windows.h> with the
console header; that recipe, as the page prints it and with the console
header first, compiles cleanly with the Windows compiler, links with the
console library and runs under wine, using both Windows' INPUT under its
other name and the console's."""

import os
import re
import subprocess
import tempfile
import unittest

from tests.programs import ROOT
from tests.under_test import binary, setting
from tests.windows.wine import PREFIX

BODY = r"""
int main()
{
    STARTUP();
    WINDOWS_INPUT key = {};
    key.type = INPUT_KEYBOARD;
    WRITETEXT(OUTPUT, GetCurrentProcessId() != 0 && key.type == 1 ? "both headers" : "wrong");
    ENDLINE(OUTPUT);
    IOCHECK();
    ENDPROGRAM(0);
}
"""


def recipe():
    """The lines of the example under the page's Windows heading."""
    with open(os.path.join(ROOT, "man", "arithmeum-console.3"), encoding="utf-8") as f:
        page = f.read()
    found = re.search(r"^\.SS Windows\n.*?^\.EX\n(.*?)^\.EE\n", page, re.S | re.M)
    return found.group(1).splitlines() if found else []


class WindowsHeader(unittest.TestCase):
    def test_the_page_recipe_compiles_in_either_order(self):
        lines = recipe()
        self.assertIn("#include <windows.h>", lines)
        header = "#include <arithmeum/console.h>"
        self.assertIn(header, lines)
        console_first = [header] + [line for line in lines if line != header]
        for name, source in (("as the page shows it", lines), ("console.h first", console_first)):
            with self.subTest(name), tempfile.TemporaryDirectory() as work:
                path, program = os.path.join(work, "both.cpp"), os.path.join(work, "both.exe")
                with open(path, "w") as f:
                    f.write("\n".join(source) + BODY)
                built = subprocess.run([setting("CXX"), "-std=c++17", "-Wall", "-Wextra", "-Werror",
                                        "-I", os.path.join(ROOT, "console", "include"), path,
                                        binary("console", "libarithmeum-console.a", "CONSOLE_LIBRARY"),
                                        "-static", "-o", program],
                                       capture_output=True, text=True)
                self.assertEqual(built.returncode, 0, built.stderr)
                done = subprocess.run([*PREFIX, program], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      timeout=30)
                self.assertEqual((done.returncode, done.stdout), (0, b"both headers\r\n"))


if __name__ == "__main__":
    unittest.main()
