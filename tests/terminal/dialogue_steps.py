# SPDX-License-Identifier: MIT
"""A dialogue on a real terminal, step by step: before each answer is typed,
the screen must hold exactly what the program should have written by then,
prompt included, and the program must be blocked reading the terminal."""

import time


def await_question(terminal, expected, seconds=5):
    """Wait until `expected` is on the screen and the program waits for input.
    Returns the failures seen (empty when all is well)."""
    end = time.monotonic() + seconds
    while len(terminal.screen) < len(expected) and time.monotonic() < end:
        terminal.read_for(0.02)
    while not terminal.waiting_for_input() and time.monotonic() < end:
        time.sleep(0.01)
    blocked = terminal.waiting_for_input()
    terminal.read_for(0.05)  # whatever came after the prompt would show here
    failures = []
    if terminal.screen != expected:
        failures.append(f"screen before the answer is {terminal.screen[-120:]!r}, "
                        f"expected it to end {expected[-120:]!r}")
    if not blocked:
        failures.append(f"not waiting for input after {expected[-60:]!r}")
    return failures


def run_steps(terminal, steps):
    """`steps`: (bytes the program writes up to its question, answer typed).
    Stops at the first step that fails; returns the failures."""
    expected = b""
    for written, answer in steps:
        expected += written
        failures = await_question(terminal, expected)
        if failures:
            return failures
        terminal.type(answer)
    return []

