"""A program's transcript table run under valgrind's memcheck: every case
must still give its exact stdout and status, and memcheck must find
nothing (it would exit with VALGRINDFOUND instead).
Usage: valgrind_transcripts.py BINARY CASES.py SUPPRESSIONS"""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
import transcript  # noqa: E402

VALGRINDFOUND = 99  # no program exits with it
binary, cases_file, suppressions = sys.argv[1:4]
cases = transcript.load_cases(cases_file)
MEMCHECK = ["valgrind", "-q", f"--error-exitcode={VALGRINDFOUND}", "--leak-check=full",
            "--errors-for-leak-kinds=definite,indirect", f"--suppressions={suppressions}"]


def run_under_memcheck(binary, stdin_bytes, stdin_kind, timeout=120):
    """The transcript runner's run, with the program under memcheck."""
    command = MEMCHECK + [binary]
    if stdin_kind == "pipe":
        return subprocess.run(command, input=stdin_bytes, stdout=subprocess.PIPE, timeout=timeout)
    with tempfile.TemporaryFile() as f:
        f.write(stdin_bytes)
        f.seek(0)
        return subprocess.run(command, stdin=f, stdout=subprocess.PIPE, timeout=timeout)


transcript.run_binary = run_under_memcheck
with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
    results = list(pool.map(lambda case: transcript.check_case(binary, case), cases.CASES))
failed = 0
for case, failures in zip(cases.CASES, results):
    failed += bool(failures)
    for failure in failures:
        print(f"FAIL {case.name} {failure}")
print(f"{len(cases.CASES) - failed} passed under memcheck, {failed} failed")
sys.exit(1 if failed else 0)
