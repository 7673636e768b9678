# SPDX-License-Identifier: MIT
"""The Windows ZIP: made by cpack from the build, it holds the programs of
the registry, README.txt, the licence and each program's manual page as
plain text, all texts with CR LF line ends, programs that import only DLLs
every Windows has, and zipped programs that run as the built ones do."""

import os
import re
import subprocess
import tempfile
import unittest
import zipfile

from tests.programs import PROGRAMS, ROOT
from tests.under_test import build_dir, setting
from tests.windows.wine import PREFIX

SYSTEMDLLS = {"kernel32.dll", "msvcrt.dll"}


class ZipPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = build_dir()
        cls.folder = tempfile.TemporaryDirectory()
        subprocess.run(["cpack", "-G", "ZIP", "-B", cls.folder.name, "--config",
                        os.path.join(cls.build, "CPackConfig.cmake")],
                       check=True, stdout=subprocess.DEVNULL)
        zips = [name for name in os.listdir(cls.folder.name) if name.endswith(".zip")]
        cls.zips = zips
        cls.top = zips[0][:-len(".zip")] + "/" if len(zips) == 1 else ""
        cls.archive = zipfile.ZipFile(os.path.join(cls.folder.name, zips[0])) if zips else None

    @classmethod
    def tearDownClass(cls):
        if cls.archive is not None:
            cls.archive.close()
        cls.folder.cleanup()

    def test_one_zip_of_the_programs_and_their_texts(self):
        self.assertEqual(self.zips, [f"arithmeum-{setting('VERSION')}-win64.zip"])
        files = sorted(name[len(self.top):] for name in self.archive.namelist()
                       if name.startswith(self.top) and not name.endswith("/"))
        expected = sorted([f"bin/{p}.exe" for p in PROGRAMS] + [f"doc/{p}.txt" for p in PROGRAMS] +
                          ["README.txt", "LICENSE.txt"])
        self.assertEqual(files, expected)

    def test_texts_end_lines_with_cr_lf(self):
        for text in ("README.txt", "LICENSE.txt", *[f"doc/{p}.txt" for p in PROGRAMS]):
            with self.subTest(text):
                self.assertIn(self.top + text, self.archive.namelist())
                data = self.archive.read(self.top + text)
                self.assertGreater(data.count(b"\n"), 0)
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))
                self.assertTrue(data.endswith(b"\r\n"))

    def test_program_texts_are_their_manual_pages_as_plain_text(self):
        for name in PROGRAMS:
            with self.subTest(name):
                text = self.archive.read(f"{self.top}doc/{name}.txt").decode("ascii")
                # The page's own NAME line, its roff escapes read, wherever
                # the text wraps it.
                with open(os.path.join(ROOT, "man", f"{name}.1"), encoding="ascii") as page:
                    roff = page.read()
                summary = re.search(r"^\.SH NAME\n(.*)$", roff, re.M).group(1).replace("\\-", "-")
                self.assertIn(" ".join(summary.split()), " ".join(text.split()))
                # Plain text: no roff request, escape or overstrike left.
                self.assertNotRegex(text, r"(^|\n)\.[A-Z]{2}|\\f|\x08")
                for heading in ("NAME", "DESCRIPTION", "EXIT STATUS", "EXAMPLES"):
                    self.assertIn(f"\r\n{heading}\r\n", text)

    def test_programs_import_only_system_dlls_and_run_as_built(self):
        self.archive.extractall(self.folder.name)
        objdump = setting("OBJDUMP")
        for name in PROGRAMS:
            with self.subTest(name):
                zipped = os.path.join(self.folder.name, self.top, "bin", name + ".exe")
                dump = subprocess.run([objdump, "-p", zipped], stdout=subprocess.PIPE, check=True).stdout
                dlls = {dll.decode().lower() for dll in re.findall(rb"DLL Name: (\S+)", dump)}
                self.assertTrue(dlls and dlls <= SYSTEMDLLS, sorted(dlls))
                # The stripped program says what the built one says.
                built = os.path.join(self.build, name, name + ".exe")
                runs = [subprocess.run([*PREFIX, exe], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       timeout=30) for exe in (zipped, built)]
                self.assertGreater(len(runs[1].stdout), 0)
                self.assertEqual((runs[0].returncode, runs[0].stdout), (runs[1].returncode, runs[1].stdout))


if __name__ == "__main__":
    unittest.main()
