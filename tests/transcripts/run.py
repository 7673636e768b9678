"""Usage: run.py BINARY CASES.py - run a program's table of transcripts
(CASES) and its property checks (CHECKS, where the file has them)."""

import importlib.util
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import transcript  # noqa: E402

binary, cases_file = sys.argv[1], sys.argv[2]
spec = importlib.util.spec_from_file_location("cases", cases_file)
cases = importlib.util.module_from_spec(spec)
spec.loader.exec_module(cases)
transcript.main(binary, cases.CASES, getattr(cases, "CHECKS", ()))
