"""The dialogues the page is tried with, built from the programs' transcript
tables so that the page is held to the same bytes as the binaries. Printed
as JSON for the browser test.

A dialogue is a list of steps: what the program writes up to its question,
the keys then typed (text, or a key name such as "Enter" or "Control+C"),
and what the terminal then shows of them; then the bytes written after the
last step and the exit status. Output bytes are ASCII; what a step shows is
text (typed Greek letters included)."""

import json
import os
import sys

# The one place that knows where the transcript tables are.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
import cubesum_cases  # noqa: E402
import digisort_cases  # noqa: E402
import fractcalc_cases  # noqa: E402
import mirrorword_cases  # noqa: E402
import oddsquare_cases  # noqa: E402


def line(text):
    """A line typed and sent with Enter: the keys, and the echo shown."""
    return [text, "Enter"], text + "\r\n"


def step(written, typed):
    keys, shown = typed
    return {"written": written.decode("ascii"), "keys": keys, "shown": shown}


def dialogue(name, program, steps, final=None, status=0, same_as=None):
    """`same_as`: the module and name of the transcript case whose bytes
    and status these are; what follows the steps is then taken from it."""
    if same_as is not None:
        module, case_name = same_as
        case = next(c for c in module.CASES if c.name == case_name)
        written = b"".join(w for w, _ in steps)
        assert case.stdout.startswith(written), name
        final, status = case.stdout[len(written):], case.status
    return {"name": name, "program": program, "steps": [step(w, t) for w, t in steps],
            "final": final.decode("ascii"), "status": status}


def mirrorword():
    m = mirrorword_cases
    closing = lambda result: result + m.CLOSING  # noqa: E731
    return [
        dialogue("mirrorword: a palindrome, another line, then n", "mirrorword",
                 [(m.INTRO + m.PROMPT, line("abba")), (m.IS + m.AGAIN, line("y")),
                  (m.PROMPT, line("abc")), (m.ISNOT + m.AGAIN, line("n"))],
                 closing(m.percent("50.00")), 0),
        dialogue("mirrorword: Ctrl-D at the first prompt ends the input", "mirrorword",
                 [(m.INTRO + m.PROMPT, (["Control+D"], ""))],
                 same_as=(m, "input ends before anything")),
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
    o = oddsquare_cases
    return [dialogue("oddsquare: a rejected side, then 3", "oddsquare",
                     [(o.INTRO, line("4")), (o.ANSWERED + o.COMPLAINT, line("3"))],
                     o.ANSWERED + o.SQUARE3, 0)]


def digisort():
    d = digisort_cases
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
    f = fractcalc_cases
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
                 [(f.TITLE + f.PROMPTS[0], line("abc"))], same_as=(f, "106 at the first numerator")),
        # As on a terminal, Ctrl-D after characters hands them over without a
        # line end, and a second one, at the start of the line, ends the input.
        dialogue("fractcalc: Ctrl-D after a symbol sends it, a second one ends", "fractcalc",
                 numbers(f.TITLE, ["1", "2", "1", "3"])
                 + [(f.PROMPTS[4], (["-", "Control+D", "Control+D"], "-"))],
                 same_as=(f, "last symbol without a line end")),
    ]


def cubesum():
    return [dialogue("cubesum: the whole list, nothing asked", "cubesum", [],
                     cubesum_cases.COMPLETE, 0)]


def long_mirrorword(cycles):
    """A dialogue of 2 * `cycles` typed lines, for the timing budget."""
    m = mirrorword_cases
    steps = [(m.INTRO + m.PROMPT, line("abba"))]
    for n in range(cycles):
        last = n == cycles - 1
        steps.append((m.IS + m.AGAIN, line("n" if last else "y")))
        if not last:
            steps.append((m.PROMPT, line("abba")))
    return dialogue(f"mirrorword: {2 * cycles} lines", "mirrorword", steps,
                    m.percent("100.00") + m.CLOSING, 0)


if __name__ == "__main__":
    json.dump({"dialogues": mirrorword() + oddsquare() + digisort() + fractcalc() + cubesum(),
               "long": long_mirrorword(50)}, sys.stdout)
