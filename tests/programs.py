# SPDX-License-Identifier: MIT
"""What the tests know of each program, written once: its reference
dialogue and the texts the tests compare its output with; its unit in the
report's location and what it reads come from the registry, programs.txt.

Every test module reads a program from here; tests/under_test.py binds a
test to the programs it is about, and finds their binaries.
"""

import dataclasses
import os
import re

from tests import report_line

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


@dataclasses.dataclass(frozen=True)
class Declared:
    """A program's line of programs.txt."""
    name: str
    unit: int
    reads: str          # "nothing", "text" or "numbers"
    description: str


def registry():
    """The programs that programs.txt declares, by name, in its order."""
    declared = {}
    with open(os.path.join(ROOT, "programs.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, unit, reads, description = line.split(None, 3)
                declared[name] = Declared(name, int(unit, 16), reads, description.strip())
    return declared


REGISTRY = registry()


def listed_descriptions(lines, entry, continuation):
    """A list of the programs as a text writes it: a line for each that
    `entry` matches (its groups the name and the description), then its
    continuation lines, which `continuation` matches. The descriptions by
    name, each joined with single blanks, and the lines after the list's
    first entry that are neither, as the list's end or a stray line."""
    rows, last, others = {}, None, []
    for line in lines:
        found = re.match(entry, line)
        if found:
            last = found.group(1)
            rows[last] = found.group(2)
        elif last and re.match(continuation, line):
            rows[last] += " " + line.strip()
        else:
            if rows:
                others.append(line)
            last = None
    return rows, others


def lines(*texts):
    """Output lines, each ended by CR LF."""
    return b"".join(t.encode("latin-1") + b"\r\n" for t in texts)


# A dialogue statement by statement, as the system call tests work out the
# read and write requests from it: Out(bytes) for an output statement (what
# it writes, up to its ENDLINE or ENDSTATEMENT), In(bytes) for input that
# the program looks at for the first time at that point (as typed: lines
# end with LF), and EndOfInput() where it looks past the last typed byte.
@dataclasses.dataclass(frozen=True)
class Out:
    data: bytes


@dataclasses.dataclass(frozen=True)
class In:
    data: bytes


@dataclasses.dataclass(frozen=True)
class EndOfInput:
    pass


@dataclasses.dataclass
class Dialogue:
    name: str
    steps: list
    status: int = 0
    report: bytes = b""   # the report line; each "????" stands for four hex digits
    unread: bytes = b""   # typed after the last byte the program looks at

    @property
    def typed(self):
        return b"".join(step.data for step in self.steps if isinstance(step, In)) + self.unread

    @property
    def ends_at_end_of_input(self):
        return any(isinstance(step, EndOfInput) for step in self.steps)


def statements(data):
    """Output written a line per statement: each line ended by ENDLINE, and
    a last piece without a line end (a prompt) ended by ENDSTATEMENT."""
    pieces = data.split(b"\r\n")
    return [Out(piece + b"\r\n") for piece in pieces[:-1]] + ([Out(pieces[-1])] if pieces[-1] else [])


def split(statement, at):
    """A statement written as two: the first up to the bytes `at`."""
    cut = statement.data.index(at)
    return [Out(statement.data[:cut]), Out(statement.data[cut:])]


def line(text=""):
    """An output statement closed by ENDLINE."""
    return Out(text.encode("latin-1") + b"\r\n")


def prompt(text):
    """An output statement closed by ENDSTATEMENT."""
    return Out(text.encode("latin-1"))


def answer(text):
    """Typed input, looked at for the first time."""
    return In(text.encode("latin-1"))


def source_line(path, statement):
    """The number of the only line of the source file `path` that holds
    `statement`: where a report for a stop at that statement points."""
    with open(path, encoding="latin-1") as f:
        found = [n for n, line in enumerate(f, 1) if statement in line]
    assert len(found) == 1, f"{statement!r} stands on lines {found} of {path}"
    return found[0]


class Program:
    """A program: `name` (its folder too), and from the registry its `unit`,
    whether it `reads` its input and reads `numbers` there (so that a token
    that is no number stops it with 106); its `reference` dialogue: the
    answer lines a user types, taking it through its main paths to its end,
    and the kinds of `answers` one cycle of its dialogue asks for ("number",
    "numbers" on one line, "letter", "sequence"), in order; for a reading
    program its `cycle`, the answer lines of one cycle that bring it back to
    that cycle's first question, and its `ending`, the answer lines that end
    it from there.
    Its `dialogues()` are reference dialogues statement by statement: the
    first long enough for a file or pipe to need more than one 128-byte
    request, and for a reading program one that runs into the end of input."""
    name = ""
    unit = 0
    reads = False
    numbers = False
    reference = ()
    answers = ()
    cycle = ()
    ending = ()

    def __init_subclass__(cls):
        # A program of the registry takes its facts from there; a test's own
        # program (built by a test, outside the registry) names its own.
        declared = REGISTRY.get(cls.name)
        if declared:
            cls.unit = declared.unit
            cls.reads = declared.reads in ("text", "numbers")
            cls.numbers = declared.reads == "numbers"

    @classmethod
    def source(cls):
        return os.path.join(ROOT, cls.name, f"{cls.name}.cpp")

    @classmethod
    def typed_reference(cls):
        """The reference dialogue as typed: each line ended by LF."""
        return b"".join(line.encode("latin-1") + b"\n" for line in cls.reference)

    @classmethod
    def typed_cycles(cls, count):
        """`count` cycles, then the ending, as typed: each line ended by LF."""
        return b"".join(line.encode("latin-1") + b"\n" for line in cls.cycle * count + cls.ending)

    @classmethod
    def report(cls, code, statement):
        """The report line for a stop at the only source line holding `statement`."""
        return report_line.report(code, cls.unit, source_line(cls.source(), statement))

    @classmethod
    def any_report(cls, code):
        """The report line for a stop at any line: "????" for the line."""
        return report_line.report(code, cls.unit)

    @classmethod
    def dialogues(cls):
        raise NotImplementedError(f"{cls.name} has no reference dialogues statement by statement")

    @classmethod
    def stream(cls, size):
        """For a reading program, a block of dialogue to stream into it again
        and again: a line of about `size` bytes, far over every limit, that
        it reads through, then short cycles, ending at the question the
        block begins at; and the answers that then end the dialogue."""
        raise NotImplementedError(f"{cls.name} reads nothing to stream")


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


class CUBESUM(Program):
    name = "cubesum"

    # The 24 lines of a complete run, in order.
    TEXTS = (
        "", "", "",
        "Kalos irthate ston kosmo ton mathimatikon.",
        "Se auton ton kosmo simbainoun <<perierga>> pragmata,",
        "opos gia paradeigma oti iparxoun tripsifioi arithmoi pou einai isoi me",
        "to athroisma ton kubon ton psifion tous.",
        "Auto to programma den kanei tipota allo,",
        "ektos apo to na briskei autous tous arithmous me ti sigkekrimeni idiotita.",
        "Etsi, loipon, exoume:",
        "",
        "To 153 ikanopoiei ti sinthiki tou programmatos.",
        "To 370 ikanopoiei ti sinthiki tou programmatos.",
        "To 371 ikanopoiei ti sinthiki tou programmatos.",
        "To 407 ikanopoiei ti sinthiki tou programmatos.",
        "",
        "Ofeilo na omologiso oti to proto mou programma itan pio diskolo!!!",
        "",
        "Orvane, 11-12-99.",
        "",
        "See you soon me kati pio diskolo!!!",
        "", "", "",
    )
    COMPLETE = lines(*TEXTS)

    @classmethod
    def dialogues(cls):
        # 24 statements, 693 bytes.
        return [Dialogue("complete run", statements(cls.COMPLETE))]


PROGRAMS = {program.name: program for program in (MIRRORWORD, ODDSQUARE, DIGISORT, FRACTCALC, CUBESUM)}

