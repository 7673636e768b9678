"""A reading program on a real terminal: a typed line arrives with its line
end as CR LF, and one Ctrl-D ends the input at once, so that a SKIPLINE
after it does not wait for another line."""

import sys

from pty_harness import Terminal

failures = []


def expect(terminal, text, what):
    if not terminal.wait_for(text):
        failures.append(f"{what}: screen {terminal.screen!r}")
        return False
    return True


terminal = Terminal(sys.argv[1])
if expect(terminal, b"ready\r\n", "start"):
    terminal.type(b"ab\r")  # the Enter key: the line discipline hands on LF
    expect(terminal, b"ready\r\n97\r\n98\r\n13\r\n10\r\n", "typed line")
    terminal.type(b"\x04")  # Ctrl-D at the start of a line
    expect(terminal, b"ended 26\r\nskipped\r\n", "end of input")
status = terminal.finish()
if status != 0:
    failures.append(f"status {status}")
for failure in failures:
    print("FAIL", failure)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
