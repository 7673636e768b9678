# SPDX-License-Identifier: MIT
"""What the tests know of mirrorword: its reference dialogue, the texts they
compare its output with, its dialogues statement by statement."""

from tests.programs import Dialogue, EndOfInput, OnTerminal, Out, Program, answer, lines, statements
from tests.web.page_steps import dialogue, typed


class MIRRORWORD(Program):
    name = "mirrorword"
    answers = ("sequence", "letter")
    reference = ("abba", "y", "abc", "y", "", "y", "abcdefghijklmnopqrstuvwxyz", "y", "x", "n")
    cycle, ending = ("abba", "y"), ("abba", "n")

    INTRO = lines(
        "Auto to programma elegxei an mia symboloakolouthia",
        "TO POLY 20 XARAKTHRON einai palindromiki .",
    )
    PROMPT = b"Dose mia symboloakolouthia : "
    AGAIN = b"Alli symboloakolouthia ? (y/n) : "
    # What a sequence line gets between the prompt and the repeat question.
    IS = lines("H symboloakolouthia einai palindromiki .")
    ISNOT = lines("H symboloakolouthia DEN einai palindromiki .")
    EMPTY = lines("Midenikou mikous symboloakolouthia ??")
    TOOLONG = lines("TO POLY 20 XARAKTHRON !!")
    NONE = lines("De dothike symboloakolouthia !")
    CLOSING = lines("", "Orvane, 25-2-2000.", "Allo ena fantastiko programma!!! (psonio!!!!!)")

    @staticmethod
    def percent(text):
        return lines(f"{text} % ton symboloakolouthion pou eisixthisan einai palindromikes .")

    @classmethod
    def stream(cls, size):
        return (b"ab" * (size // 2) + b"\ny\n") + b"abcba\ny\nabc\ny\n\ny\n", b"x\nn\n"

    @classmethod
    def dialogues(cls):
        def cycle(sequence_steps, answered):
            return [Out(cls.PROMPT)] + sequence_steps + [Out(cls.AGAIN), answer(answered + "\n")]

        IS, ISNOT = statements(cls.IS), statements(cls.ISNOT)
        return [
            Dialogue("eight cycles", statements(cls.INTRO)
                     + cycle([answer("abba\n")] + IS, "y")
                     # The 21st character is looked at, then the line is too long.
                     + cycle([answer("abcdefghijklmnopqrstu")] + statements(cls.TOOLONG)
                             + [answer("vwxyz and all the rest of this line, thrown away\n")], "yes")
                     + cycle([answer("\n")] + statements(cls.EMPTY), "y")
                     + cycle([answer("abc\n")] + ISNOT, "y")
                     + cycle([answer("abcdefghijjihgfedcba\n")] + IS, "Y")
                     + cycle([answer("Aa\n")] + ISNOT, "y")
                     + cycle([answer("   \n")] + IS, "y")
                     + cycle([answer("abba \n")] + ISNOT, "no more")
                     + statements(cls.percent("50.00") + cls.CLOSING)),
            Dialogue("end of input", statements(cls.INTRO)
                     + cycle([answer("abba\n")] + IS, "y")
                     + [Out(cls.PROMPT), EndOfInput()]),
        ]


    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference dialogue."""
        m = cls
        closing = lambda result: result + m.CLOSING  # noqa: E731
        return [
            dialogue("mirrorword: a palindrome, another line, then n", cls.name,
                     [(m.INTRO + m.PROMPT, typed("abba")), (m.IS + m.AGAIN, typed("y")),
                      (m.PROMPT, typed("abc")), (m.ISNOT + m.AGAIN, typed("n"))],
                     closing(m.percent("50.00")), 0),
            dialogue("mirrorword: Ctrl-D at the first prompt ends the input", cls.name,
                     [(m.INTRO + m.PROMPT, (["Control+D"], ""))],
                     same_as="input ends before anything"),
            # A Greek letter is two bytes: a Backspace that took one would leave
            # half of it, and the line would be no palindrome.
            dialogue("mirrorword: Backspace erases a whole Greek letter", cls.name,
                     [(m.INTRO + m.PROMPT, (["ab\u03b3", "Backspace", "a", "Enter"], "aba\r\n")),
                      (m.IS + m.AGAIN, typed("n"))],
                     closing(m.percent("100.00")), 0),
            dialogue("mirrorword: Ctrl-U erases the line typed so far", cls.name,
                     [(m.INTRO + m.PROMPT, (["xyz", "Control+U", "aba", "Enter"], "aba\r\n")),
                      (m.IS + m.AGAIN, typed("n"))],
                     closing(m.percent("100.00")), 0),
            dialogue("mirrorword: arrow keys are not taken", cls.name,
                     [(m.INTRO + m.PROMPT, (["ab", "ArrowLeft", "ArrowUp", "a", "Enter"], "aba\r\n")),
                      (m.IS + m.AGAIN, typed("n"))],
                     closing(m.percent("100.00")), 0),
            # More than one read request's 128 bytes: the rest waits for the next.
            dialogue("mirrorword: a line of 200 characters is one too-long line", cls.name,
                     [(m.INTRO + m.PROMPT, typed("abc" * 66 + "ab")), (m.TOOLONG + m.AGAIN, typed("n"))],
                     closing(m.NONE), 0),
            dialogue("mirrorword: a Greek palindrome", cls.name,
                     [(m.INTRO + m.PROMPT, typed("\u03b1\u03b2\u03b3\u03b2\u03b1")),
                      (m.IS + m.AGAIN, typed("n"))],
                     closing(m.percent("100.00")), 0),
        ]

    @classmethod
    def terminal_dialogues(cls):
        M = cls
        # Ctrl-D at a question ends the input: a line end closes the
        # question's line first.
        return [
            OnTerminal("two sequences, then n", [
                (M.INTRO + M.PROMPT, b"abcba\n"),
                (M.IS + M.AGAIN, b"y\n"),
                (M.PROMPT, b"abca\n"),
                (M.ISNOT + M.AGAIN, b"n\n"),
            ], M.percent("50.00") + M.CLOSING),
            OnTerminal("Greek letters judged as letters, UTF-8 terminal", [
                (M.INTRO + M.PROMPT, "ΑΝΝΑ\n".encode()),
                (M.IS + M.AGAIN, b"y\n"),
                (M.PROMPT, "ανναννανναννα\n".encode()),
                (M.IS + M.AGAIN, b"y\n"),
                (M.PROMPT, "αβ\n".encode()),
                (M.ISNOT + M.AGAIN, b"y\n"),
                (M.PROMPT, ("αβγδεζηθικ" * 2 + "λ\n").encode()),
                (M.TOOLONG + M.AGAIN, b"n\n"),
            ], M.percent("66.67") + M.CLOSING, utf8=True),
            OnTerminal("Ctrl-D at the repeat question, UTF-8 terminal", [
                (M.INTRO + M.PROMPT, b"abba\n"),
                (M.IS + M.AGAIN, b"\x04"),
            ], b"\r\n" + M.percent("100.00") + M.CLOSING, utf8=True),
            OnTerminal("Ctrl-D at the sequence prompt, UTF-8 terminal", [
                (M.INTRO + M.PROMPT, b"\x04"),
            ], b"\r\n" + M.NONE + M.CLOSING, utf8=True),
        ]
