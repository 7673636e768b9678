"""mirrorword on a real terminal: each prompt is on the screen while the
program waits for the typed line; two sequences, then "n" and status 0."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from dialogue_steps import report, run_steps  # noqa: E402
from mirrorword_cases import AGAIN, CLOSING, INTRO, IS, ISNOT, PROMPT, percent  # noqa: E402

terminal = Terminal(sys.argv[1])
failures = run_steps(terminal, [
    (INTRO + PROMPT, b"abcba\n"),
    (IS + AGAIN, b"y\n"),
    (PROMPT, b"abca\n"),
    (ISNOT + AGAIN, b"n\n"),
])
status = terminal.finish()
if status != 0:
    failures.append(f"status {status}")
expected = INTRO + PROMPT + IS + AGAIN + PROMPT + ISNOT + AGAIN + percent("50.00") + CLOSING
if not failures and terminal.screen != expected:
    failures.append(f"screen {terminal.screen!r}")
sys.exit(report(failures))
