# SPDX-License-Identifier: MIT
"""The test suite of the console layer and its programs, run by CTest."""

import os

# The programs speak the language the environment asks for; the tests'
# expected texts are the originals, so every program they start sees none
# asked for unless a test asks (tests.languages). The character set is
# UTF-8 whatever the caller's: wine draws its console on the terminal in it.
for _variable in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"):
    os.environ.pop(_variable, None)
os.environ["LC_CTYPE"] = "C.UTF-8"
