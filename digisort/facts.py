# SPDX-License-Identifier: MIT
"""What the tests know of digisort: its reference dialogue, the texts they
compare its output with, its dialogues statement by statement."""

from tests.programs import Dialogue, EndOfInput, OnTerminal, Program, answer, line, lines, prompt, statements
from tests.web.page_steps import dialogue, typed


class DIGISORT(Program):
    name = "digisort"
    answers = ("numbers", "letter")
    reference = ("30 10 20", "y", "", "N", "99 5", "y",
                 "12 34 56 78 90 11 22 33 44 55 66 77 88 99 10 20 30 40 50 60 70",
                 "y", "45 ", "44", "n", "n", "y")
    cycle = ("12 34 56 78 90 11 22 33 44 55 66 77 88 99 10 20 30 40 50 60", "y", "9", "y")
    ending = ("42", "n", "y")

    INTRO = lines("Dose mou thetikous dipsifious akeraious",
                  "(oxi pano apo 20 sinolika arithmous)") + b"kai ego tha tous taksinomiso."
    # Each cycle begins with a line end: in the first it ends the line above.
    ASK_NUMBERS = b"\r\n" + lines("Dose tous arithmous se mia grammi",
                                  "xorizomenous metaksi tous me keno :")
    TOO_MANY = lines("OXI PANO APO 20 SINOLIKA ARITHMOUS")
    TWO_DIGITS = lines("Oloi oi arithmoi prepei na einai dipsifioi!")
    NO_NUMBERS = lines("Pollous arithmous pliktrologises!")
    REPEAT = b"\r\nThes na epanalabeis ti diadikasia? (y/n) : "
    CLOSING_QUESTION = b"\r\nEimai o kaliteros programmatistis? (y/n) : "
    WRONG = lines("Mallon ekanes kapoio lathos. Ksanaprospathise.",
                  "Prepei na sigkentrotheis pio poli.")
    CLOSING = b"\r\n" + lines("To ksero. De xreiazotan na mou to peis esi.",
                              "",
                              "Orvane, 27-2-2000.",
                              "Euxaristo gia tin epibebaiosi oti eimai THE BEST !!!!!")

    @staticmethod
    def sorted_list(numbers, comparisons, exchanges):
        """The sorted numbers in fields of three, then the two counts."""
        return lines("Oi arithmoi taksinomimenoi einai :",
                     "".join(f"{n:3}" for n in numbers),
                     f"Arithmos sigkriseon :  {comparisons}",
                     f"Arithmos metatheseon:  {exchanges}")

    @classmethod
    def stream(cls, size):
        return (b"10 " * (size // 3) + b"\ny\n") + b"30 10 20\ny\n\ny\n", b"\nn\ny\n"

    @classmethod
    def dialogues(cls):
        def sorted_numbers(numbers, comparisons, exchanges):
            # One statement per number, each in a field of 3.
            heading, _, *counts = statements(cls.sorted_list(sorted(numbers), comparisons, exchanges))
            return [heading] + [prompt(f"{n:3}") for n in sorted(numbers)] + [line()] + counts

        descending = list(range(99, 79, -1))
        twenty_one = list(range(10, 31))
        start, ask = statements(cls.INTRO), statements(cls.ASK_NUMBERS)
        repeat, closing_question = statements(cls.REPEAT), statements(cls.CLOSING_QUESTION)
        return [
            Dialogue("four cycles", start
                     + ask + [answer("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
                     + repeat + [answer("y\n")]
                     + ask + [answer(" ".join(map(str, descending)) + "\n")]
                     + sorted_numbers(descending, 190, 190)
                     + repeat + [answer("y\n")]
                     # The judgement comes after the blank that ends the token 5.
                     + ask + [answer("12 5 ")] + statements(cls.TWO_DIGITS) + [answer("77\n")]
                     + repeat + [answer("N\n")]
                     # After the 20th number the blank says the line goes on.
                     + ask + [answer(" ".join(map(str, twenty_one[:20])) + " ")]
                     + statements(cls.TOO_MANY) + [answer("30\n")]
                     + repeat + [answer("n\n")]
                     + closing_question + [answer("n\n")]
                     + statements(cls.WRONG)
                     + closing_question + [answer("y\n")]
                     + statements(cls.CLOSING)),
            Dialogue("end of input", start
                     + ask + [answer("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
                     + repeat + [answer("y\n")] + ask + [EndOfInput()]),
        ]


    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference dialogue."""
        d = cls
        return [
            dialogue("digisort: two lists, a wrong answer, then the right one", cls.name,
                     [(d.INTRO + d.ASK_NUMBERS, typed("30 10 20")),
                      (d.sorted_list([10, 20, 30], 3, 2) + d.REPEAT, typed("N")),
                      (d.ASK_NUMBERS, typed("9")),
                      (d.TWO_DIGITS + d.REPEAT, typed("n")),
                      (d.CLOSING_QUESTION, typed("n")),
                      (d.WRONG + d.CLOSING_QUESTION, typed("y"))],
                     d.CLOSING, 0),
            # The terminal shows ^C for the break key; the program ends with
            # 255 and writes no report.
            dialogue("digisort: Ctrl-C at a question ends it with 255, no report", cls.name,
                     [(d.INTRO + d.ASK_NUMBERS, typed("42")),
                      (d.sorted_list([42], 0, 0) + d.REPEAT, (["Control+C"], "^C"))],
                     b"", 255),
        ]

    @classmethod
    def terminal_dialogues(cls):
        D = cls
        return [
            OnTerminal("the whole dialogue", [
                (D.INTRO + D.ASK_NUMBERS, b"30 10 20\r"),
                (D.sorted_list([10, 20, 30], 3, 2) + D.REPEAT, b"N\r"),
                (D.ASK_NUMBERS, b"9\r"),
                (D.TWO_DIGITS + D.REPEAT, b"n\r"),
                (D.CLOSING_QUESTION, b"n\r"),
                (D.WRONG + D.CLOSING_QUESTION, b"y\r"),
            ], D.CLOSING),
            # 255 and no report: the screen holds only what came before.
            OnTerminal("the break key at the repeat question", [
                (D.INTRO + D.ASK_NUMBERS, b"42\r"),
                (D.sorted_list([42], 0, 0) + D.REPEAT, b"\x03"),
            ], status=255),
        ]
