"""fractcalc on a real terminal: every prompt is on the screen while the
program waits for its answer; two cycles ("X" goes on, "x" ends), status 0."""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from dialogue_steps import run_steps, report  # noqa: E402
from fractcalc_cases import (TITLE, PROMPTS, REJECTED, EXIT_QUESTION, CLOSING,  # noqa: E402
                             shown)


def numbers_asked(first, answers):
    """The four number prompts and the symbol prompt with their answers."""
    return [(first + PROMPTS[0], answers[0])] + [
        (prompt, answer) for prompt, answer in zip(PROMPTS[1:], answers[1:])]


steps = (numbers_asked(TITLE, [b"1\r", b"2\r", b"1\r", b"3\r", b"+\r"])
         + [(b"\r\n" + shown(1, 2, "+", 1, 3, 5, 6) + EXIT_QUESTION, b"X\r")]
         + numbers_asked(b"", [b"3\r", b"4\r", b"0\r", b"5\r", b"/\r"])
         + [(b"\r\n" + REJECTED + EXIT_QUESTION, b"x\r")])

terminal = Terminal(sys.argv[1])
failures = run_steps(terminal, steps)
expected = b"".join(written for written, _ in steps) + CLOSING
status = terminal.finish()
if not failures:
    if status != 0:
        failures.append(f"status {status}, expected 0")
    if terminal.screen != expected:
        failures.append(f"screen {terminal.screen!r}")
sys.exit(report(failures))
