"""mirrorword on a real terminal: each prompt is on the screen while the
program waits for the typed line. Dialogues: two sequences, then "n" and
status 0; Greek letters typed on a terminal in UTF-8 mode, judged as
letters; and Ctrl-D at either question, which closes that question's line
before the result."""

import os
import sys
import termios

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
from pty_harness import Terminal  # noqa: E402
from dialogue_steps import report, run_steps  # noqa: E402
from mirrorword_cases import (AGAIN, CLOSING, INTRO, IS, ISNOT, NONE, PROMPT,  # noqa: E402
                              TOOLONG, percent)

LINEEND = b"\r\n"  # what the program writes when the input ends at a question
IUTF8 = getattr(termios, "IUTF8", 0o40000)  # Linux's value; older Pythons lack the name


def utf8_mode():
    attrs = termios.tcgetattr(0)
    attrs[0] |= IUTF8
    termios.tcsetattr(0, termios.TCSANOW, attrs)


# (name, steps: (written up to the question, typed), written after the last step)
DIALOGUES = [
    ("two sequences, then n", [
        (INTRO + PROMPT, b"abcba\n"),
        (IS + AGAIN, b"y\n"),
        (PROMPT, b"abca\n"),
        (ISNOT + AGAIN, b"n\n"),
    ], percent("50.00") + CLOSING),
    ("Greek letters on a UTF-8 terminal", [
        (INTRO + PROMPT, "ΑΝΝΑ\n".encode()),
        (IS + AGAIN, b"y\n"),
        (PROMPT, "ανναννανναννα\n".encode()),
        (IS + AGAIN, b"y\n"),
        (PROMPT, "αβ\n".encode()),
        (ISNOT + AGAIN, b"y\n"),
        (PROMPT, ("αβγδεζηθικ" * 2 + "λ\n").encode()),
        (TOOLONG + AGAIN, b"n\n"),
    ], percent("66.67") + CLOSING),
    ("Ctrl-D at the repeat question", [
        (INTRO + PROMPT, b"abba\n"),
        (IS + AGAIN, b"\x04"),
    ], LINEEND + percent("100.00") + CLOSING),
    ("Ctrl-D at the sequence prompt", [
        (INTRO + PROMPT, b"\x04"),
    ], LINEEND + NONE + CLOSING),
]

failures = []
for name, steps, last in DIALOGUES:
    terminal = Terminal(sys.argv[1], before_exec=utf8_mode)
    found = run_steps(terminal, steps)
    status = terminal.finish()
    if status != 0:
        found.append(f"status {status}")
    expected = b"".join(written for written, _ in steps) + last
    if not found and terminal.screen != expected:
        found.append(f"screen ends {terminal.screen[-200:]!r}, expected {expected[-200:]!r}")
    failures += [f"{name}: {failure}" for failure in found]
sys.exit(report(failures))
