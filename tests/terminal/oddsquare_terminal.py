"""oddsquare on a real terminal: each prompt is on the screen while the
program waits for the answer; a rejected side, then 3, then status 0."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from oddsquare_cases import ANSWERED, COMPLAINT, INTRO, SQUARE3  # noqa: E402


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
    (INTRO, b"4\n"),
    (INTRO + ANSWERED + COMPLAINT, b"3\n"),
]
for screen, answer in steps:
    if not waits_after(terminal, screen):
        failures.append(f"not waiting after {screen[-40:]!r}; screen {terminal.screen!r}")
        break
    terminal.type(answer)
status = terminal.finish()
if status != 0:
    failures.append(f"status {status}")
expected = INTRO + ANSWERED + COMPLAINT + ANSWERED + SQUARE3
if terminal.screen != expected:
    failures.append(f"screen {terminal.screen!r}")
for failure in failures:
    print("FAIL", failure)
print(f"{1 if not failures else 0} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
