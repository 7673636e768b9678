# SPDX-License-Identifier: MIT
"""po/arithmeum.pot is the template the programs' texts make today, and
every language of po/LINGUAS translates each of its texts: msgfmt finds
the catalog well formed with nothing fuzzy or untranslated, and msgcmp
finds every text of the template in it."""

import os
import re
import subprocess
import tempfile
import unittest

from tests.languages import PO
from tests.programs import PROGRAMS, ROOT
from tests.under_test import setting

TEMPLATE = os.path.join(PO, "arithmeum.pot")


def made_template(path):
    """The template as the build makes it from the programs' sources, into `path`."""
    subprocess.run([setting("CMAKE"), f"-DROOT={ROOT}", "-DPROGRAMS=" + ";".join(PROGRAMS),
                    f"-DVERSION={setting('VERSION')}", f"-DOUTPUT={path}",
                    "-P", os.path.join(ROOT, "languages", "template.cmake")], check=True)
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_date(template):
    """The template but for the day it was made and the version it names,
    which a release changes without changing a text."""
    return re.sub(r'"(POT-Creation-Date|Project-Id-Version): [^"]*"\n', "", template)


def texts(template):
    """The number of texts in a template, its header left out."""
    return len(re.findall(r"^msgid ", template, re.MULTILINE)) - 1


class Catalogs(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(PO, "LINGUAS"), encoding="utf-8") as f:
            self.languages = [line.strip() for line in f if line.strip() and not line.startswith("#")]
        self.assertTrue(self.languages)
        with open(TEMPLATE, encoding="utf-8") as f:
            self.template = f.read()

    def test_template_is_made_from_the_programs(self):
        with tempfile.TemporaryDirectory() as folder:
            made = made_template(os.path.join(folder, "arithmeum.pot"))
        self.assertEqual(without_date(made), without_date(self.template),
                         "po/arithmeum.pot is out of date: cmake --build <build> --target template, "
                         "then msgmerge --update po/<language>.po po/arithmeum.pot")
        self.assertGreater(texts(made), 0)

    def test_every_text_translated_in_each_language(self):
        count = texts(self.template)
        for language in self.languages:
            with self.subTest(language=language):
                po = os.path.join(PO, f"{language}.po")
                checked = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, po],
                                         capture_output=True, text=True)
                self.assertEqual(checked.returncode, 0, checked.stderr)
                # A fuzzy or untranslated entry adds its count to the line.
                self.assertEqual(checked.stderr.strip(), f"{count} translated messages.")
                compared = subprocess.run(["msgcmp", po, TEMPLATE], capture_output=True, text=True)
                self.assertEqual(compared.returncode, 0, compared.stderr)


if __name__ == "__main__":
    unittest.main()
