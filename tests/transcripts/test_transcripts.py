# SPDX-License-Identifier: MIT
"""A program's table of transcripts, and its property checks (CHECKS, for
outputs judged by their properties rather than byte for byte): the original
texts wherever no language is asked for, and the same cases in each
language the programs speak; the reference dialogue in each language is
written out in PROGRAM/reference/LANGUAGE.out."""

import unittest

from tests import languages
from tests.transcripts import transcript
from tests.under_test import ProgramTest, declared, program_tests


class Transcripts(ProgramTest):
    PREFIX = ()  # the command that starts the binary (wine, for one)
    TIMEOUT = 10
    ORIGINAL = languages.ORIGINAL  # the settings that give the original texts

    def setUp(self):
        self.table = transcript.table(self.program)

    def check(self, case, setting):
        failures = transcript.check_case(self.binary, case, prefix=self.PREFIX, timeout=self.TIMEOUT,
                                         env=languages.environment(setting))
        self.assertFalse(failures, "\n".join(failures))

    def test_cases(self):
        # The original bytes wherever no language with a catalog is asked for.
        for name, setting in self.ORIGINAL.items():
            for case in self.table.CASES:
                with self.subTest(case.name, language=name):
                    self.check(case, setting)

    def test_cases_in_each_language(self):
        # The same statuses, and every text of the catalog in its translation:
        # none slips past it in its original form.
        for language, setting in languages.SPOKEN.items():
            for case in self.table.CASES:
                with self.subTest(case.name, language=language):
                    expected = languages.case_in(case, self.program, language)
                    self.assertEqual(languages.untranslated(expected.stdout, self.program, language), [])
                    self.check(expected, setting)

    def test_keys_of_each_language(self):
        # The keys a language names, beside the Latin ones; the original's
        # own in the original.
        for language, setting in [(None, languages.ORIGINAL["C"]), *languages.SPOKEN.items()]:
            for case in getattr(self.table, "KEY_CASES", ()):
                with self.subTest(case.name, language=language or "original"):
                    self.check(languages.keys_in(case, self.program, language), setting)

    def test_reference_dialogue_in_each_language(self):
        for language, setting in languages.SPOKEN.items():
            with self.subTest(language=language):
                expected = languages.reference_output(self.program, language)
                if expected is None:
                    # No reader's check written yet (the configure warns):
                    # the original output with the catalog's texts put in.
                    original = transcript.run_binary(self.binary, self.program.typed_reference(), "pipe",
                                                     env=languages.environment({}))
                    expected = languages.translated(original.stdout, self.program, language)
                case = transcript.Case("reference", self.program.typed_reference(), expected)
                self.check(case, setting)

    def test_checks(self):
        for check in getattr(self.table, "CHECKS", ()):
            with self.subTest(check.__name__):
                failures = check(self.binary, prefix=self.PREFIX)
                self.assertFalse(failures, "\n".join(failures))

    def test_unit_is_the_builds(self):
        # The build and the tests each read the unit from programs.txt; the
        # expected reports use ours, so the two readings must agree.
        self.assertEqual(self.program.unit, declared(self.program)[0])

    def test_reading_is_the_builds(self):
        # The build's choice of fault and stress cases and the tests' go by
        # what each reads in programs.txt for the program.
        ours = "NUMBERS" if self.program.numbers else "READS" if self.program.reads else ""
        self.assertEqual(ours, declared(self.program)[1])


load_tests = program_tests(Transcripts)


if __name__ == "__main__":
    unittest.main()
