"""mirrorword on a real terminal: each prompt is on the screen while the
program waits for the typed line; two sequences, then "n" and status 0."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from mirrorword_cases import AGAIN, CLOSING, INTRO, IS, ISNOT, PROMPT, percent  # noqa: E402


def waits_after(terminal, screen, seconds=5):
    """The screen is exactly `screen` and the program is blocked reading."""
    if not terminal.wait_for(screen, seconds):
        return False
    end = time.monotonic() + seconds
    while not terminal.waiting_for_input() and time.monotonic() < end:
        time.sleep(0.02)
    return terminal.waiting_for_input() and terminal.screen == screen


terminal = Terminal(sys.argv[1])
failures = []
steps = [
    (INTRO + PROMPT, b"abcba\n"),
    (INTRO + PROMPT + IS + AGAIN, b"y\n"),
    (INTRO + PROMPT + IS + AGAIN + PROMPT, b"abca\n"),
    (INTRO + PROMPT + IS + AGAIN + PROMPT + ISNOT + AGAIN, b"n\n"),
]
for screen, answer in steps:
    if not waits_after(terminal, screen):
        failures.append(f"not waiting after {screen[-40:]!r}; screen {terminal.screen!r}")
        break
    terminal.type(answer)
status = terminal.finish()
if status != 0:
    failures.append(f"status {status}")
expected = INTRO + PROMPT + IS + AGAIN + PROMPT + ISNOT + AGAIN + percent("50.00") + CLOSING
if terminal.screen != expected:
    failures.append(f"screen {terminal.screen!r}")
for failure in failures:
    print("FAIL", failure)
print(f"{1 if not failures else 0} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
