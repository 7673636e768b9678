"""cubesum on a real terminal: the same bytes as to a file, status 0."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from cubesum_cases import COMPLETE  # noqa: E402

terminal = Terminal(sys.argv[1])
status = terminal.finish()
failures = []
if status != 0:
    failures.append(f"status {status}")
if terminal.screen != COMPLETE:
    failures.append(f"screen {terminal.screen!r}")
for failure in failures:
    print("FAIL", failure)
print(f"{1 if not failures else 0} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
