# SPDX-License-Identifier: MIT
"""languages/catalog.cmake on small catalogs: each text's row holds the
original and each language's translation, or the original where the
language has none (missing, empty or fuzzy), and its context; a text
written alike in another context is a row of its own; a text wrapped over
several pieces is one text, and quotes, semicolons and brackets come
through."""

import os
import re
import subprocess
import tempfile
import unittest

from tests.programs import ROOT
from tests.under_test import setting

HEADER = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'

# (language, its entries after the header)
CATALOGS = {
    "aa": '''#: x.cpp
msgid "plain"
msgstr "plain in aa"

#, fuzzy
msgid "fuzzy in aa"
msgstr "not used"

msgid "empty in aa"
msgstr ""

msgid ""
"wrapped "
"text"
msgstr "wrapped in aa"

msgid "say \\"so\\"; [sic]"
msgstr "\\"so\\"; [aa]"

#. TRANSLATORS: a key
msgctxt "key"
msgid "plain"
msgstr "key in aa"
''',
    "bb": '''msgid "plain"
msgstr "plain in bb"

msgid "fuzzy in aa"
msgstr "fuzzy in bb"

msgid "empty in aa"
msgstr "empty in bb"

msgid "wrapped text"
msgstr ""
"wrapped "
"in bb"

#, fuzzy
msgid "only fuzzy"
msgstr "never"
''',
}

# The rows expected: the original, then aa's text, then bb's, and the
# context, as C++ literals.
ROWS = [
    ("plain", "plain in aa", "plain in bb", ""),
    ("wrapped text", "wrapped in aa", "wrapped in bb", ""),
    ('say \\"so\\"; [sic]', '\\"so\\"; [aa]', 'say \\"so\\"; [sic]', ""),
    ("plain", "key in aa", "plain", "key"),
    ("fuzzy in aa", "fuzzy in aa", "fuzzy in bb", ""),
    ("empty in aa", "empty in aa", "empty in bb", ""),
]


class CatalogMaker(unittest.TestCase):
    def test_rows(self):
        with tempfile.TemporaryDirectory() as folder:
            for language, entries in CATALOGS.items():
                with open(os.path.join(folder, f"{language}.po"), "w", encoding="utf-8") as f:
                    f.write(HEADER + entries)
            output = os.path.join(folder, "catalog.h")
            subprocess.run([setting("CMAKE"), f"-DPO_DIR={folder}", "-DLANGUAGES=aa;bb", f"-DOUTPUT={output}",
                            "-P", os.path.join(ROOT, "languages", "catalog.cmake")], check=True)
            with open(output, encoding="utf-8") as f:
                made = f.read()
        self.assertIn('LANGUAGECODES[LANGUAGECOUNT][16] = { "aa", "bb",}', made)
        literal = r'"((?:[^"\\]|\\.)*)"'
        rows = re.findall(rf'\{{\{{{literal},\s*{literal},\s*{literal}\}}, {literal}\}}', made)
        self.assertEqual(rows, ROWS)


if __name__ == "__main__":
    unittest.main()
