# SPDX-License-Identifier: MIT
"""The dialogues the page is tried with, built from the test package's
programs and their transcript tables so that the page is held to the same
bytes as the binaries. Printed as JSON for the browser test:

    python3 -m tests.web.dialogues     (from the source tree)

A dialogue is a list of steps: what the program writes up to its question,
the keys then typed (text, or a key name such as "Enter" or "Control+C"),
and what the terminal then shows of them; then the bytes written after the
last step and the exit status. Output bytes are UTF-8 text; what a step
shows is text (typed Greek letters included). Every program has its
reference dialogue, taken whole from its facts (<program>/facts.py), also in
each language the programs speak (opened with ?lang=); the dialogues of its
facts' page_dialogues() try the line discipline and the ends of a run."""

import json
import os
import sys

from tests import languages
from tests.programs import PROGRAMS, Out
from tests.web.page_steps import dialogue, typed


def reference(program):
    """The program's first dialogue statement by statement, typed a line at
    a time: a line the program looks at in pieces is typed whole at its
    first piece, and what it writes between the pieces comes after Enter."""
    first = program.dialogues()[0]
    assert not first.ends_at_end_of_input and not first.unread, program.name
    questions = []  # [what was written before it, the line typed]
    written, line_open = b"", False
    for statement in first.steps:
        if isinstance(statement, Out):
            written += statement.data
            continue
        for piece in statement.data.splitlines(keepends=True):
            if not line_open:
                questions.append([written, b""])
                written = b""
            questions[-1][1] += piece.rstrip(b"\n")
            line_open = not piece.endswith(b"\n")
    assert not line_open, program.name
    for _, answer in questions:  # keys that type themselves: no tab, no control key
        assert all(32 <= c < 127 for c in answer), (program.name, answer)
    steps = [(before, typed(answer.decode("ascii"))) for before, answer in questions]
    return dialogue(f"{program.name}: the reference dialogue, {first.name}", program.name,
                    steps, written, first.status)


def in_language(reference, language):
    """A reference dialogue with the program's texts in the language."""
    program = PROGRAMS[reference["program"]]

    def put(text):
        return languages.translated(text.encode(), program, language).decode()
    steps = [{**step, "written": put(step["written"])} for step in reference["steps"]]
    return {**reference, "name": f"{reference['name']}, in {language}", "steps": steps,
            "final": put(reference["final"]), "language": language}




def long_mirrorword(cycles):
    """A dialogue of 2 * `cycles` typed lines, for the timing budget."""
    m = PROGRAMS["mirrorword"]
    steps = [(m.INTRO + m.PROMPT, typed("abba"))]
    for n in range(cycles):
        last = n == cycles - 1
        steps.append((m.IS + m.AGAIN, typed("n" if last else "y")))
        if not last:
            steps.append((m.PROMPT, typed("abba")))
    return dialogue(f"mirrorword: {2 * cycles} lines", "mirrorword", steps,
                    m.percent("100.00") + m.CLOSING, 0)


def exit_statuses():
    """The EXIT STATUS section of arithmeum-console(7) as one line of its
    source, which the page's end line is held to."""
    manual = os.path.join(os.path.dirname(__file__), "..", "..", "man", "arithmeum-console.7")
    with open(manual, encoding="utf-8") as f:
        section = f.read().split('.SH "EXIT STATUS"\n', 1)[1].split("\n.SH", 1)[0]
    return " ".join(section.split())


if __name__ == "__main__":
    json.dump({"programs": list(PROGRAMS),
               "dialogues": [reference(program) for program in PROGRAMS.values()]
               + [in_language(reference(program), language)
                  for language in languages.SPOKEN for program in PROGRAMS.values()]
               + [found for program in PROGRAMS.values() for found in program.page_dialogues()],
               "long": long_mirrorword(50), "exitStatuses": exit_statuses()}, sys.stdout)
