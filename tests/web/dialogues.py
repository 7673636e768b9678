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
reference dialogue, taken whole from its entry in tests/programs.py, also in
each language the programs speak (opened with ?lang=); the dialogues below
it try the line discipline and the ends of a run."""

import json
import os
import sys

from tests import languages
from tests.programs import PROGRAMS, EndOfInput, In, Out
from tests.transcripts.transcript import table


def line(text):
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
        case = next(c for c in table(PROGRAMS[program]).CASES if c.name == same_as)
        written = b"".join(w for w, _ in steps)
        assert case.stdout.startswith(written), name
        final, status = case.stdout[len(written):], case.status
    return {"name": name, "program": program, "steps": [step(w, t) for w, t in steps],
            "final": final.decode(), "status": status, "language": language}


def mirrorword():
    m = PROGRAMS["mirrorword"]
    closing = lambda result: result + m.CLOSING  # noqa: E731
    return [
        dialogue("mirrorword: a palindrome, another line, then n", "mirrorword",
                 [(m.INTRO + m.PROMPT, line("abba")), (m.IS + m.AGAIN, line("y")),
                  (m.PROMPT, line("abc")), (m.ISNOT + m.AGAIN, line("n"))],
                 closing(m.percent("50.00")), 0),
        dialogue("mirrorword: Ctrl-D at the first prompt ends the input", "mirrorword",
                 [(m.INTRO + m.PROMPT, (["Control+D"], ""))],
                 same_as="input ends before anything"),
        # A Greek letter is two bytes: a Backspace that took one would leave
        # half of it, and the line would be no palindrome.
        dialogue("mirrorword: Backspace erases a whole Greek letter", "mirrorword",
                 [(m.INTRO + m.PROMPT, (["ab\u03b3", "Backspace", "a", "Enter"], "aba\r\n")),
                  (m.IS + m.AGAIN, line("n"))],
                 closing(m.percent("100.00")), 0),
        dialogue("mirrorword: Ctrl-U erases the line typed so far", "mirrorword",
                 [(m.INTRO + m.PROMPT, (["xyz", "Control+U", "aba", "Enter"], "aba\r\n")),
                  (m.IS + m.AGAIN, line("n"))],
                 closing(m.percent("100.00")), 0),
        dialogue("mirrorword: arrow keys are not taken", "mirrorword",
                 [(m.INTRO + m.PROMPT, (["ab", "ArrowLeft", "ArrowUp", "a", "Enter"], "aba\r\n")),
                  (m.IS + m.AGAIN, line("n"))],
                 closing(m.percent("100.00")), 0),
        # More than one read request's 128 bytes: the rest waits for the next.
        dialogue("mirrorword: a line of 200 characters is one too-long line", "mirrorword",
                 [(m.INTRO + m.PROMPT, line("abc" * 66 + "ab")), (m.TOOLONG + m.AGAIN, line("n"))],
                 closing(m.NONE), 0),
        dialogue("mirrorword: a Greek palindrome", "mirrorword",
                 [(m.INTRO + m.PROMPT, line("\u03b1\u03b2\u03b3\u03b2\u03b1")),
                  (m.IS + m.AGAIN, line("n"))],
                 closing(m.percent("100.00")), 0),
    ]


def oddsquare():
    o = PROGRAMS["oddsquare"]
    return [dialogue("oddsquare: a rejected side, then 3", "oddsquare",
                     [(o.INTRO, line("4")), (o.ANSWERED + o.COMPLAINT, line("3"))],
                     o.ANSWERED + o.square([4, 3, 8], [9, 5, 1], [2, 7, 6]), 0)]


def digisort():
    d = PROGRAMS["digisort"]
    return [
        dialogue("digisort: two lists, a wrong answer, then the right one", "digisort",
                 [(d.INTRO + d.ASK_NUMBERS, line("30 10 20")),
                  (d.sorted_list([10, 20, 30], 3, 2) + d.REPEAT, line("N")),
                  (d.ASK_NUMBERS, line("9")),
                  (d.TWO_DIGITS + d.REPEAT, line("n")),
                  (d.CLOSING_QUESTION, line("n")),
                  (d.WRONG + d.CLOSING_QUESTION, line("y"))],
                 d.CLOSING, 0),
        # The terminal shows ^C for the break key; the program ends with
        # 255 and writes no report.
        dialogue("digisort: Ctrl-C at a question ends it with 255, no report", "digisort",
                 [(d.INTRO + d.ASK_NUMBERS, line("42")),
                  (d.sorted_list([42], 0, 0) + d.REPEAT, (["Control+C"], "^C"))],
                 b"", 255),
    ]


def fractcalc():
    f = PROGRAMS["fractcalc"]
    numbers = lambda first, answers: [(first + f.PROMPTS[0], line(answers[0]))] + [  # noqa: E731
        (prompt, line(answer)) for prompt, answer in zip(f.PROMPTS[1:], answers[1:])]
    return [
        dialogue("fractcalc: a sum, a division by zero refused, then x", "fractcalc",
                 numbers(f.TITLE, ["1", "2", "1", "3", "+"])
                 + [(b"\r\n" + f.shown(1, 2, "+", 1, 3, 5, 6) + f.EXIT_QUESTION, line("X"))]
                 + numbers(b"", ["3", "4", "0", "5", "/"])
                 + [(b"\r\n" + f.REJECTED + f.EXIT_QUESTION, line("x"))],
                 f.CLOSING, 0),
        dialogue("fractcalc: a letter at a number prompt stops it with 106", "fractcalc",
                 [(f.TITLE + f.PROMPTS[0], line("abc"))], same_as="106 at the first numerator"),
        # As on a terminal, Ctrl-D after characters hands them over without a
        # line end, and a second one, at the start of the line, ends the input.
        dialogue("fractcalc: Ctrl-D after a symbol sends it, a second one ends", "fractcalc",
                 numbers(f.TITLE, ["1", "2", "1", "3"])
                 + [(f.PROMPTS[4], (["-", "Control+D", "Control+D"], "-"))],
                 same_as="last symbol without a line end"),
    ]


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
    for _, typed in questions:  # keys that type themselves: no tab, no control key
        assert all(32 <= c < 127 for c in typed), (program.name, typed)
    steps = [(before, line(typed.decode("ascii"))) for before, typed in questions]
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


def cubesum():
    return [dialogue("cubesum: the whole list, nothing asked", "cubesum", [],
                     PROGRAMS["cubesum"].COMPLETE, 0)]


def long_mirrorword(cycles):
    """A dialogue of 2 * `cycles` typed lines, for the timing budget."""
    m = PROGRAMS["mirrorword"]
    steps = [(m.INTRO + m.PROMPT, line("abba"))]
    for n in range(cycles):
        last = n == cycles - 1
        steps.append((m.IS + m.AGAIN, line("n" if last else "y")))
        if not last:
            steps.append((m.PROMPT, line("abba")))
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
               + mirrorword() + oddsquare() + digisort() + fractcalc() + cubesum(),
               "long": long_mirrorword(50), "exitStatuses": exit_statuses()}, sys.stdout)
