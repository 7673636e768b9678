# SPDX-License-Identifier: MIT
"""What the tests know of oddsquare: its reference dialogue, the texts they
compare its output with, its dialogues statement by statement."""

from tests.programs import Dialogue, EndOfInput, OnTerminal, Program, answer, line, lines, prompt, statements
from tests.web.page_steps import dialogue, typed


class ODDSQUARE(Program):
    name = "oddsquare"
    answers = ("number",)
    reference = ("", "4", "65539", "3 7")
    cycle, ending = ("4",), ("9",)  # an even side is refused and asked again

    INTRO = lines(
        "",
        "Welcome to Arithmeum !!!",
        'Tora tha sas ftiakso "Magika Tetragona" !!!',
        'Dustuxos mporo na ftiakso "Magika Tetragona"',
        "me mikos pleuras MONO monopsifio mono arithmo.",
        "(den eimai oute ego teleios !!!)",
        "To MONO pragma pou thelo apo esas einai to mikos tis pleuras",
    ) + b"tou magikou tetragonou pou epithumeite, to opoio einai : "
    # The line end written after every answer: it ends the prompt's line.
    ANSWERED = b"\r\n"
    COMPLAINT = lines(
        "Prospatheis na me mperdepseis;",
        "Dose mou sosta dedomena gia na mi tsakothoume tora.",
        "Thelo MONOPSHFIO MONO ARITHMO.",
        "Den einai duskolo.",
        "De nomizo na theleis na sou po poioi einai",
        "oi monopsifioi monoi arithmoi !!!",
        "",
    ) + b"Mikos pleuras magikou tetragonou : "
    CLOSING = lines(
        "Orvane, 5-1-2000",
        "Perase mia xilietia mexri na telioso to programma !!!!!!!!",
    )

    @staticmethod
    def heading(side):
        return lines(f"To magiko tetragono pou mou zitises exei mikos pleuras {side} kai einai auto :")

    @staticmethod
    def border(side):
        return lines(" ---" * side)

    @staticmethod
    def cells(*row):
        """A cell line: each number right-aligned in two places between bars."""
        return lines("".join(f"|{number:2} " for number in row) + "|")

    @classmethod
    def square(cls, *rows):
        """Heading, framed grid and closing lines of the square with these rows."""
        side = len(rows)
        grid = b"".join(cls.border(side) + cls.cells(*row) for row in rows) + cls.border(side)
        return cls.heading(side) + grid + cls.CLOSING

    @classmethod
    def stream(cls, size):
        # Even sides, refused and asked again; the rest of the line is skipped.
        return b"4" + b" " * size + b"\n4\n", b"3\n"

    @classmethod
    def dialogues(cls):
        def grid(rows):
            # Every piece of a border and every cell is a statement of its own.
            border = [prompt(" ---") for _ in rows] + [line()]
            steps = []
            for row in rows:
                steps += border + [prompt(f"|{n:2} ") for n in row] + [line("|")]
            return steps + border

        answered = statements(cls.ANSWERED)
        return [
            Dialogue("two refusals, then 3", statements(cls.INTRO)
                     + [answer("4 is even, and the rest of the line is skipped\n")] + answered
                     + statements(cls.COMPLAINT)
                     + [answer("11 is too big; the rest of this line, however long it is, is read and "
                               "thrown away by SKIPLINE, across the end of a request\n")]
                     + answered
                     + statements(cls.COMPLAINT)
                     # An empty line is no answer: READINT goes on to the next.
                     + [answer("\n3\n")] + answered
                     + statements(cls.heading(3))
                     + grid([[4, 3, 8], [9, 5, 1], [2, 7, 6]])
                     + statements(cls.CLOSING)),
            Dialogue("end of input", statements(cls.INTRO) + [answer("\n"), EndOfInput()]),
        ]


    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference dialogue."""
        o = cls
        return [dialogue("oddsquare: a rejected side, then 3", cls.name,
                         [(o.INTRO, typed("4")), (o.ANSWERED + o.COMPLAINT, typed("3"))],
                         o.ANSWERED + o.square([4, 3, 8], [9, 5, 1], [2, 7, 6]), 0)]

    @classmethod
    def terminal_dialogues(cls):
        O = cls
        return [OnTerminal("a rejected side, then 3", [
            (O.INTRO, b"4\n"),
            (O.ANSWERED + O.COMPLAINT, b"3\n"),
        ], O.ANSWERED + O.square([4, 3, 8], [9, 5, 1], [2, 7, 6]))]
