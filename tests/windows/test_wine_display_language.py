# SPDX-License-Identifier: MIT
"""A Windows program with none of LC_ALL, LC_MESSAGES, LANG and LANGUAGE
set speaks the user's display language: under wine the one wine makes of
the Unix locale it is given, while cmd clears the variables for the
program. Greek and English give the reference dialogue in that language;
a display language without a catalog, and el@latin asked for by name, the
original texts."""

import os
import subprocess
import unittest

from tests import languages
from tests.programs import PROGRAMS
from tests.transcripts import transcript
from tests.under_test import built
from tests.windows.wine import PREFIX

CLEARED = "set LC_ALL=& set LC_MESSAGES=& set LANG=& set LANGUAGE="


def run(binary, stdin, unix_locale, then=""):
    """The program started by cmd with the language variables cleared (and
    then `then` set), wine given the Unix locale: its stdout and status.
    cmd's line takes no quotes as wine hands it over, so the program is named
    in its own folder, whatever blanks and letters its path has."""
    folder, name = os.path.split(binary)
    command = f"{CLEARED}& {then + '& ' if then else ''}{name}"
    environment = languages.environment({"LANG": unix_locale})
    done = subprocess.run([*PREFIX, "cmd", "/c", command], input=stdin, stdout=subprocess.PIPE,
                          env=environment, cwd=folder, timeout=60)
    return done.stdout, done.returncode


class DisplayLanguage(unittest.TestCase):
    def check(self, program, unix_locale, expected, then=""):
        got, status = run(built(program.name, program.name), program.typed_reference(), unix_locale, then)
        self.assertEqual(status, 0)
        if got != expected:
            at = transcript.first_difference(got, expected)
            self.fail(f"stdout differs at byte {at}: got {got[max(0, at - 40):at + 40]!r}, "
                      f"expected {expected[max(0, at - 40):at + 40]!r}")

    def test_display_language_chooses(self):
        for program in PROGRAMS.values():
            for language, unix_locale in (("el", "el_GR.UTF-8"), ("en", "en_US.UTF-8")):
                with self.subTest(program.name, language=language):
                    self.check(program, unix_locale, languages.reference_output(program, language))

    def test_original_by_name_over_the_display_language(self):
        program = PROGRAMS["mirrorword"]
        original = transcript.run_binary(built(program.name, program.name), program.typed_reference(),
                                         "pipe", 60, PREFIX,
                                         languages.environment(languages.ORIGINAL["C"])).stdout
        for then in ("set LANG=el@latin", "set LANGUAGE=el@latin", "set LANG=C"):
            with self.subTest(then):
                self.check(program, "el_GR.UTF-8", original, then)


if __name__ == "__main__":
    unittest.main()
