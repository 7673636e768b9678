# SPDX-License-Identifier: MIT
"""The pieces a dialogue for the page is written with, in the JSON the
browser test reads (tests/web/dialogues.py). A program's facts use them
while tests.programs is still loading them, so the programs are looked up
only when a dialogue is made."""

from tests import programs
from tests.transcripts import transcript


def typed(text):
    """A line typed and sent with Enter: the keys, and the echo shown."""
    return [text, "Enter"], text + "\r\n"


def step(written, typed):
    keys, shown = typed
    return {"written": written.decode(), "keys": keys, "shown": shown}


def dialogue(name, program, steps, final=None, status=0, same_as=None, language=None):
    """`same_as`: the name of the case in the program's transcript table
    whose bytes and status these are; what follows the steps is then taken
    from it. `language`: the page's choice the dialogue is in (None: the
    original texts)."""
    if same_as is not None:
        case = next(c for c in transcript.table(programs.PROGRAMS[program]).CASES if c.name == same_as)
        written = b"".join(w for w, _ in steps)
        assert case.stdout.startswith(written), name
        final, status = case.stdout[len(written):], case.status
    return {"name": name, "program": program, "steps": [step(w, t) for w, t in steps],
            "final": final.decode(), "status": status, "language": language}
