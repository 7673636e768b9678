"""Usage: run.py BINARY CASES.py - run a program's table of transcripts
(CASES) and its property checks (CHECKS, where the file has them)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import transcript  # noqa: E402

binary, cases_file = sys.argv[1], sys.argv[2]
cases = transcript.load_cases(cases_file)
transcript.main(binary, cases.CASES, getattr(cases, "CHECKS", ()))
