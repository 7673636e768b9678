# SPDX-License-Identifier: MIT
"""What the tests know of fractcalc: its reference dialogue, the texts they
compare its output with, its dialogues statement by statement."""

from tests.programs import Dialogue, EndOfInput, OnTerminal, Out, Program, answer, line, lines, split, statements
from tests.web.page_steps import dialogue, typed


class FRACTCALC(Program):
    name = "fractcalc"
    answers = ("number",) * 4 + ("letter", "letter")
    reference = ("1", "2", "1", "3", "+", "X", "1", "0", "1", "2", "+", "", "",
                 "200", "300", "200", "300", "/", "x")
    cycle, ending = ("1", "2", "1", "3", "+", "", ""), ("1", "2", "1", "3", "+", "x")

    TITLE = lines("Arithmitikes prakseis me klasmata", "-" * 33)
    PROMPTS = [
        b"Doste ton arithmiti tou protou klasmatos     : ",
        b"Doste ton paronomasti tou protou klasmatos   : ",
        b"Doste ton arithmiti tou deuterou klasmatos   : ",
        b"Doste ton paronomasti tou deuterou klasmatos : ",
        b"Doste to simbolo tis arithmitikis praksis    : ",
    ]
    REJECTED = lines("MH APODEKTA DEDOMENA - H PRAKSH DEN MPOREI NA GINEI")
    EXIT_QUESTION = b"\r\n" + lines(
        "Gia eksodo apo to programma patiste <x> kai meta <enter>.",
        "An thelete na sinexisete patiste 2 fores <enter>.")
    CLOSING = b"\r\n" + lines(
        "Orvane, 11-12-99.",
        "",
        "Elpiso na sas enthousiase to proto mou programma!!!",
        "Euxaristo pou to dokimasate!!!",
        "Na me ksanaprotimisete!!!",
        "", "", "")

    @staticmethod
    def shown(a1, p1, symbol, a2, p2, a, p):
        """The stacked display: numbers right-aligned in five columns."""
        return lines(f"{a1:>5}   {a2:>5}   {a:>5}",
                     f"----- {symbol} ----- = -----",
                     f"{p1:>5}   {p2:>5}   {p:>5}")

    @classmethod
    def stream(cls, size):
        # The rest of an answer line is skipped; two empty lines go on.
        return b"1" + b" " * size + b"\n2\n1\n3\n+\n\n\n", b"1\n2\n1\n3\n+\nx\n"

    @classmethod
    def dialogues(cls):
        # The rest of an answer line is skipped, so padding the lines makes
        # the input long enough to cross request boundaries mid-line.
        question = statements(cls.EXIT_QUESTION)
        exit_question = question[:1] + split(question[1], b" kai meta") + question[2:]

        def cycle(answers, result, exit_answer):
            steps = []
            for asked, answered in zip(cls.PROMPTS, answers):
                steps += [Out(asked), answer(answered + "\n")]
            return steps + [line()] + statements(result) + exit_question + [answer(exit_answer + "\n")]

        title = statements(cls.TITLE)
        return [
            Dialogue("two cycles", title
                     + cycle(["1   the first numerator", "2   and its denominator",
                              "1", "3   padding the rest of the line", "+ plus"],
                             cls.shown(1, 2, "+", 1, 3, 5, 6), "y")
                     + cycle(["1", "0   a zero denominator", "1", "2", "+"], cls.REJECTED, "x and the end")
                     + statements(cls.CLOSING)),
            # The token ends at the line end, which READINT looks at; then the stop.
            Dialogue("no number", title + [Out(cls.PROMPTS[0]), answer("one\n")],
                     status=106, report=cls.any_report(106), unread=b"2\n"),
            Dialogue("end of input", title + [Out(cls.PROMPTS[0]), EndOfInput()]),
        ]


    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference dialogue."""
        f = cls
        numbers = lambda first, answers: [(first + f.PROMPTS[0], typed(answers[0]))] + [  # noqa: E731
            (prompt, typed(answer)) for prompt, answer in zip(f.PROMPTS[1:], answers[1:])]
        return [
            dialogue("fractcalc: a sum, a division by zero refused, then x", cls.name,
                     numbers(f.TITLE, ["1", "2", "1", "3", "+"])
                     + [(b"\r\n" + f.shown(1, 2, "+", 1, 3, 5, 6) + f.EXIT_QUESTION, typed("X"))]
                     + numbers(b"", ["3", "4", "0", "5", "/"])
                     + [(b"\r\n" + f.REJECTED + f.EXIT_QUESTION, typed("x"))],
                     f.CLOSING, 0),
            dialogue("fractcalc: a letter at a number prompt stops it with 106", cls.name,
                     [(f.TITLE + f.PROMPTS[0], typed("abc"))], same_as="106 at the first numerator"),
            # As on a terminal, Ctrl-D after characters hands them over without a
            # line end, and a second one, at the start of the line, ends the input.
            dialogue("fractcalc: Ctrl-D after a symbol sends it, a second one ends", cls.name,
                     numbers(f.TITLE, ["1", "2", "1", "3"])
                     + [(f.PROMPTS[4], (["-", "Control+D", "Control+D"], "-"))],
                     same_as="last symbol without a line end"),
        ]

    @classmethod
    def terminal_dialogues(cls):
        F = cls

        def numbers_asked(first, answers):
            """The four number prompts and the symbol prompt with their answers."""
            return [(first + F.PROMPTS[0], answers[0])] + list(zip(F.PROMPTS[1:], answers[1:]))

        return [OnTerminal(
            "two cycles, X goes on, x ends",
            numbers_asked(F.TITLE, [b"1\r", b"2\r", b"1\r", b"3\r", b"+\r"])
            + [(b"\r\n" + F.shown(1, 2, "+", 1, 3, 5, 6) + F.EXIT_QUESTION, b"X\r")]
            + numbers_asked(b"", [b"3\r", b"4\r", b"0\r", b"5\r", b"/\r"])
            + [(b"\r\n" + F.REJECTED + F.EXIT_QUESTION, b"x\r")],
            F.CLOSING)]
