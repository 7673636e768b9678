# SPDX-License-Identifier: MIT
"""A program's transcript table on its Windows build under wine: the same
cases and bytes as on POSIX, standard input a pipe and a file, standard
output a pipe; and the table's property checks. With no language variable
set a Windows program speaks the display language (test_wine_display_language),
so that setting is no way to the original texts here."""

import unittest

from tests import languages
from tests.transcripts import test_transcripts
from tests.under_test import program_tests
from tests.windows.wine import PREFIX


# Named through its module, so that only this class is bound here.
class WineTranscripts(test_transcripts.Transcripts):
    PREFIX = PREFIX
    TIMEOUT = 30
    ORIGINAL = {name: setting for name, setting in languages.ORIGINAL.items() if setting}


load_tests = program_tests(WineTranscripts)


if __name__ == "__main__":
    unittest.main()
