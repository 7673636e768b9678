"""Usage: wine_transcripts.py WINE PROGRAM.exe CASES.py - a program's
transcript table (the same cases and bytes as on POSIX) run on its Windows
build under wine, standard input a pipe and a file, standard output a pipe."""

import sys

from tables import transcript

wine, program, cases_file = sys.argv[1:4]
cases = transcript.load_cases(cases_file)
transcript.main([wine, program], cases.CASES, getattr(cases, "CHECKS", ()))
