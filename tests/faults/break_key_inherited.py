"""The break key as the parent hands it over, on a real terminal: blocked
at start, Ctrl-C still ends the program with 255 and no report; ignored at
start (blocked or not), Ctrl-C changes nothing and the dialogue goes on to
its end. Usage: break_key_inherited.py BINARY"""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
from pty_harness import Terminal  # noqa: E402


def blocked():
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT})


def ignored():
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def blocked_and_ignored():
    ignored()
    blocked()


# (name, what the parent does, whether Ctrl-C ends the program)
CASES = [
    ("SIGINT blocked", blocked, True),
    ("SIGINT ignored", ignored, False),
    ("SIGINT blocked and ignored", blocked_and_ignored, False),
]


def settle(terminal, seconds=5):
    """Wait until the program blocks reading the terminal, nothing more coming."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        shown = len(terminal.screen)
        terminal.read_for(0.1)
        if len(terminal.screen) == shown and terminal.waiting_for_input():
            return True
    return False


binary = sys.argv[1]
failures = []
for name, before_exec, ends in CASES:
    terminal = Terminal(binary, before_exec=before_exec)
    if not settle(terminal):
        failures.append(f"{name}: the program never waited for input")
    before = terminal.screen
    terminal.type(b"\x03")
    if ends:
        status = terminal.finish()
        if status != 255:
            failures.append(f"{name}: status {status} after Ctrl-C, expected 255")
        if terminal.screen != before:
            failures.append(f"{name}: after Ctrl-C {terminal.screen[len(before):]!r}")
        continue
    still_waiting = settle(terminal, seconds=1) and terminal.screen == before
    if not still_waiting:
        failures.append(f"{name}: Ctrl-C did something: {terminal.screen[len(before):]!r}")
    terminal.type(b"\x04")  # the end of input ends the dialogue
    status = terminal.finish()
    if status != 0:
        failures.append(f"{name}: status {status} at the end of input, expected 0")

failed = {failure.split(":")[0] for failure in failures}
for failure in failures:
    print("FAIL", failure)
print(f"{len(CASES) - len(failed)} passed, {len(failed)} failed")
sys.exit(1 if failures else 0)
