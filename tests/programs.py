"""What the tests know of each program, written once: its unit in the
report's location, what it reads, its reference dialogue, and the texts the
tests compare its output with.

Every test module reads a program from here; a test run by CTest finds the
program it is about, and the binary to run, with `under_test()`.
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def lines(*texts):
    """Output lines, each ended by CR LF."""
    return b"".join(t.encode("latin-1") + b"\r\n" for t in texts)


def source_line(path, statement):
    """The number of the only line of the source file `path` that holds
    `statement`: where a report for a stop at that statement points."""
    with open(path, encoding="latin-1") as f:
        found = [n for n, line in enumerate(f, 1) if statement in line]
    assert len(found) == 1, f"{statement!r} stands on lines {found} of {path}"
    return found[0]


class Program:
    """A program: `name` (its folder too), `unit`, whether it `reads` its
    input and reads `numbers` there (so that a token that is no number stops
    it with 106), its `reference` dialogue: the answer lines a user types,
    taking it through its main paths to its end, and the kinds of `answers`
    one cycle of its dialogue asks for ("number", "numbers" on one line,
    "letter", "sequence"), in order."""
    name = ""
    unit = 0
    reads = False
    numbers = False
    reference = ()
    answers = ()

    @classmethod
    def source(cls):
        return os.path.join(ROOT, cls.name, f"{cls.name}.cpp")

    @classmethod
    def typed_reference(cls):
        """The reference dialogue as typed: each line ended by LF."""
        return b"".join(line.encode("latin-1") + b"\n" for line in cls.reference)

    @classmethod
    def report(cls, code, statement):
        """The report line for a stop at the only source line holding `statement`."""
        return f"Runtime error {code:03d} at {cls.unit:04X}:{source_line(cls.source(), statement):04X}.\r\n".encode()


class MIRRORWORD(Program):
    name = "mirrorword"
    unit = 0x0002
    reads = True
    answers = ("sequence", "letter")
    reference = ("abba", "y", "abc", "y", "", "y", "abcdefghijklmnopqrstuvwxyz", "y", "x", "n")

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


class ODDSQUARE(Program):
    name = "oddsquare"
    unit = 0x0003
    reads = numbers = True
    answers = ("number",)
    reference = ("", "4", "65539", "3 7")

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


class DIGISORT(Program):
    name = "digisort"
    unit = 0x0004
    reads = numbers = True
    answers = ("numbers", "letter")
    reference = ("30 10 20", "y", "", "N", "99 5", "y",
                 "12 34 56 78 90 11 22 33 44 55 66 77 88 99 10 20 30 40 50 60 70",
                 "y", "45 ", "44", "n", "n", "y")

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


class FRACTCALC(Program):
    name = "fractcalc"
    unit = 0x0005
    reads = numbers = True
    answers = ("number",) * 4 + ("letter", "letter")
    reference = ("1", "2", "1", "3", "+", "X", "1", "0", "1", "2", "+", "", "",
                 "200", "300", "200", "300", "/", "x")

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


class CUBESUM(Program):
    name = "cubesum"
    unit = 0x0006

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


PROGRAMS = {program.name: program for program in (MIRRORWORD, ODDSQUARE, DIGISORT, FRACTCALC, CUBESUM)}


def under_test():
    """The program a test run is about and the binary to run: CTest names
    them in ARITHMEUM_PROGRAM and ARITHMEUM_BINARY."""
    return PROGRAMS[os.environ["ARITHMEUM_PROGRAM"]], os.environ["ARITHMEUM_BINARY"]
