"""oddsquare on a real terminal: each prompt is on the screen while the
program waits for the answer; a rejected side, then 3, then status 0."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from dialogue_steps import report, run_steps  # noqa: E402
from oddsquare_cases import ANSWERED, COMPLAINT, INTRO, SQUARE3  # noqa: E402

terminal = Terminal(sys.argv[1])
failures = run_steps(terminal, [
    (INTRO, b"4\n"),
    (ANSWERED + COMPLAINT, b"3\n"),
])
status = terminal.finish()
if status != 0:
    failures.append(f"status {status}")
expected = INTRO + ANSWERED + COMPLAINT + ANSWERED + SQUARE3
if not failures and terminal.screen != expected:
    failures.append(f"screen {terminal.screen!r}")
sys.exit(report(failures))
