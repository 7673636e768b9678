"""digisort on a real terminal: every question is on the screen while the
program waits for its answer, through a whole dialogue to status 0; and the
break key at a question ends it with status 255 and no report."""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from dialogue_steps import run_steps, report  # noqa: E402
from digisort_cases import (INTRO, ASK_NUMBERS, TWO_DIGITS, REPEAT,  # noqa: E402
                            CLOSING_QUESTION, WRONG, CLOSING, sorted_list)

binary = sys.argv[1]
failures = []

steps = [
    (INTRO + ASK_NUMBERS, b"30 10 20\r"),
    (sorted_list([10, 20, 30], 3, 2) + REPEAT, b"N\r"),
    (ASK_NUMBERS, b"9\r"),
    (TWO_DIGITS + REPEAT, b"n\r"),
    (CLOSING_QUESTION, b"n\r"),
    (WRONG + CLOSING_QUESTION, b"y\r"),
]
terminal = Terminal(binary)
failures += run_steps(terminal, steps)
status = terminal.finish()
if not failures:
    if status != 0:
        failures.append(f"status {status}, expected 0")
    if terminal.screen != b"".join(written for written, _ in steps) + CLOSING:
        failures.append(f"screen {terminal.screen!r}")

# The break key while the program waits at the repeat question.
steps = [(INTRO + ASK_NUMBERS, b"42\r"), (sorted_list([42], 0, 0) + REPEAT, b"\x03")]
terminal = Terminal(binary)
failures += [f"break key: {f}" for f in run_steps(terminal, steps)]
status = terminal.finish()
if status != 255:
    failures.append(f"break key: status {status}, expected 255")
if terminal.screen != b"".join(written for written, _ in steps):
    failures.append(f"break key: screen {terminal.screen!r}")

sys.exit(report(failures))
