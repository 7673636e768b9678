# SPDX-License-Identifier: MIT
"""The read and write requests that the console rules make a program issue
for a dialogue, worked out from the dialogue alone.

A dialogue (tests.programs.Dialogue) is the program's console statements
in the order they run.

Output: OUTPUT holds up to 128 bytes. A full buffer is handed over at once;
on a terminal the end of every statement hands over what is left; to a
file or pipe the rest goes at the end. An empty buffer makes no request.
The run-time error report follows, one byte per request.

Input: a request for 128 bytes is made only when the program looks at a
byte that no earlier request delivered. A file or pipe delivers the next
128 bytes; a terminal delivers one typed line. Once a request has
delivered nothing, none is made again.
"""

import dataclasses

from tests.programs import In, Out

CAPACITY = 128


@dataclasses.dataclass(frozen=True)
class Call:
    name: str      # "read" or "write"
    fd: int
    asked: int     # bytes asked for (read) or handed over (write)
    data: bytes    # bytes delivered (read) or handed over (write)

    def __str__(self):
        return f"{self.name}({self.fd}, {self.data!r}, {self.asked}) = {len(self.data)}"


def delivery(typed, at, terminal):
    """What one read request delivers when the next unread byte is `at`."""
    if terminal:
        end = typed.find(b"\n", at)
        end = len(typed) if end < 0 else end + 1
        return typed[at:min(end, at + CAPACITY)]
    return typed[at:at + CAPACITY]


def dialogue_calls(dialogue, terminal_output, terminal_input):
    """The requests of the dialogue up to the end sequence's report, in order."""
    typed = dialogue.typed
    calls, held = [], bytearray()
    looked = delivered = 0   # bytes of `typed` looked at, and delivered so far
    ended = False

    def look_at_next():
        nonlocal delivered, ended
        if looked == delivered and not ended:
            data = delivery(typed, looked, terminal_input)
            calls.append(Call("read", 0, CAPACITY, data))
            delivered += len(data)
            ended = not data

    for step in dialogue.steps:
        if isinstance(step, Out):
            for byte in step.data:
                held.append(byte)
                if len(held) == CAPACITY:
                    calls.append(Call("write", 1, CAPACITY, bytes(held)))
                    held.clear()
            if terminal_output and held:
                calls.append(Call("write", 1, len(held), bytes(held)))
                held.clear()
        elif isinstance(step, In):
            assert typed[looked:looked + len(step.data)] == step.data
            for _ in step.data:
                look_at_next()
                looked += 1
        else:
            assert looked == len(typed), "the end of input comes after every typed byte"
            look_at_next()
            return calls   # what follows the end of input is the program's own choice
    if held:
        calls.append(Call("write", 1, len(held), bytes(held)))
    return calls
