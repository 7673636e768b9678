# SPDX-License-Identifier: MIT
"""The Windows ZIP: made by cpack from the build, it holds, with no folder
of its own (Extract All makes the one folder README.txt names), the
programs of the registry, README.txt, the licence and the manual pages
(each program's and arithmeum-console's) as plain text worded for Windows,
all texts with CR LF line ends, programs that import only DLLs every
Windows has, and zipped programs that run as the built ones do. Its
README.txt is windows/README.txt with the folder's name and the exit
statuses of doc\arithmeum-console.txt, which the tree's copy shows too."""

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
# The pages the ZIP holds as text: each program's and the console's.
PAGES = [*PROGRAMS, "arithmeum-console"]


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
        cls.top = ""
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
        expected = sorted([f"bin/{p}.exe" for p in PROGRAMS] + [f"doc/{p}.txt" for p in PAGES] +
                          ["README.txt", "LICENSE.txt"])
        self.assertEqual(files, expected)
        self.assertEqual(sorted({name.split("/")[0] for name in self.archive.namelist()}),
                         ["LICENSE.txt", "README.txt", "bin", "doc"], "a folder around the ZIP's files")

    def test_readme_names_the_folder_and_words_the_statuses_as_the_manual(self):
        shipped = self.archive.read("README.txt").decode("ascii").replace("\r\n", "\n")
        folder = self.zips[0][:-len(".zip")]
        self.assertIn(f"makes the folder {folder} beside", " ".join(shipped.split()))
        self.assertIn("cd /d C:\\arithmeum\\bin", shipped)
        with open(os.path.join(ROOT, "windows", "README.txt"), encoding="ascii") as f:
            tree = f.read().replace("<version>", setting("VERSION"))
        tree = re.sub(r"^\[(statuses: .*|end of statuses)\]\n", "", tree, flags=re.M)
        self.assertEqual(shipped, tree, "windows/README.txt's statuses are not doc\\arithmeum-console.txt's: "
                         "copy them from the ZIP's README.txt")
        console = self.archive.read("doc/arithmeum-console.txt").decode("ascii").replace("\r\n", "\n")
        statuses = console[console.index("\nEXIT STATUS\n"):console.index("\nLANGUAGES\n")]
        self.assertIn("Windows error number", " ".join(statuses.split()))
        self.assertNotIn("ENXIO", statuses)

    def test_pages_speak_windows(self):
        unix = {"a Unix prompt": r"(?m)^\s*\$ ", "echo $?": r"echo \$\?", "Ctrl-D": r"Ctrl-D",
                "a Unix error number": r"\b(28|32) when",
                "a section number": r"\b[a-z-]+\([0-9]\)", "the library's page": r"arithmeum-console\(3\)",
                "/dev/": r"/dev/"}
        for page in PAGES:
            with self.subTest(page):
                text = self.archive.read(f"doc/{page}.txt").decode("ascii")
                found = [what for what, pattern in unix.items() if re.search(pattern, text)]
                self.assertFalse(found, f"doc/{page}.txt shows {found}")
                if "\nEXAMPLES\r\n" in text:
                    self.assertRegex(text, r"(?m)^\s*C:\\arithmeum\\bin>\S")
                if "Runtime error" in text and "echo" in text:
                    self.assertIn("echo %ERRORLEVEL%", text)

    def test_texts_end_lines_with_cr_lf(self):
        for text in ("README.txt", "LICENSE.txt", *[f"doc/{p}.txt" for p in PAGES]):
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
                    self.assertIn(f"\r\n{heading}\r\n", "\r\n" + text)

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
