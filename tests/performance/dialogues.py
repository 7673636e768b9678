"""Reference dialogues, statement by statement, for each program.

The first dialogue of each reading program is long enough for a file or
pipe to need more than one 128-byte request; each also has one that runs
into the end of input.
"""

import os
import sys

from expected_calls import Dialogue, EndOfInput, In, Out

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts"))
import cubesum_cases  # noqa: E402


def line(text=""):
    """An output statement closed by ENDLINE."""
    return Out(text.encode("latin-1") + b"\r\n")


def prompt(text):
    """An output statement closed by ENDSTATEMENT."""
    return Out(text.encode("latin-1"))


def typed(text):
    return In(text.encode("latin-1"))


def report(code, unit):
    return f"Runtime error {code:03} at {unit}:????.\r\n".encode("latin-1")


def lines(*texts):
    return [line(t) for t in texts]


# cubesum: 24 statements, 693 bytes.
CUBESUM = [Dialogue("complete run", lines(*cubesum_cases.TEXTS))]


# fractcalc: the rest of an answer line is skipped, so padding the lines
# makes the input long enough to cross request boundaries mid-line.
FRACTCALC_PROMPTS = [
    "Doste ton arithmiti tou protou klasmatos     : ",
    "Doste ton paronomasti tou protou klasmatos   : ",
    "Doste ton arithmiti tou deuterou klasmatos   : ",
    "Doste ton paronomasti tou deuterou klasmatos : ",
    "Doste to simbolo tis arithmitikis praksis    : ",
]
FRACTCALC_TITLE = lines("Arithmitikes prakseis me klasmata", "-" * 33)


def fractcalc_cycle(answers, result, exit_answer):
    steps = []
    for question, answer in zip(FRACTCALC_PROMPTS, answers):
        steps += [prompt(question), typed(answer + "\n")]
    steps += [line()] + result + [
        line(),
        prompt("Gia eksodo apo to programma patiste <x>"),
        line(" kai meta <enter>."),
        line("An thelete na sinexisete patiste 2 fores <enter>."),
        typed(exit_answer + "\n"),
    ]
    return steps


FRACTCALC = [
    Dialogue("two cycles", FRACTCALC_TITLE
             + fractcalc_cycle(["1   the first numerator", "2   and its denominator",
                                "1", "3   padding the rest of the line", "+ plus"],
                               lines("    1       1       5",
                                     "----- + ----- = -----",
                                     "    2       3       6"), "y")
             + fractcalc_cycle(["1", "0   a zero denominator", "1", "2", "+"],
                               lines("MH APODEKTA DEDOMENA - H PRAKSH DEN MPOREI NA GINEI"),
                               "x and the end")
             + lines("", "Orvane, 11-12-99.", "",
                     "Elpiso na sas enthousiase to proto mou programma!!!",
                     "Euxaristo pou to dokimasate!!!", "Na me ksanaprotimisete!!!",
                     "", "", "")),
    # The token ends at the line end, which READINT looks at; then the stop.
    Dialogue("no number", FRACTCALC_TITLE + [prompt(FRACTCALC_PROMPTS[0]), typed("one\n")],
             status=106, report=report(106, "0005"), unread=b"2\n"),
    Dialogue("end of input", FRACTCALC_TITLE + [prompt(FRACTCALC_PROMPTS[0]), EndOfInput()]),
]


# digisort
DIGISORT_START = lines("Dose mou thetikous dipsifious akeraious",
                       "(oxi pano apo 20 sinolika arithmous)") + [
    prompt("kai ego tha tous taksinomiso.")]
DIGISORT_ASK = lines("", "Dose tous arithmous se mia grammi", "xorizomenous metaksi tous me keno :")
DIGISORT_REPEAT = [line(), prompt("Thes na epanalabeis ti diadikasia? (y/n) : ")]


def sorted_numbers(numbers, comparisons, exchanges):
    # One statement per number, each in a field of 3.
    return (lines("Oi arithmoi taksinomimenoi einai :")
            + [prompt(f"{n:3}") for n in sorted(numbers)]
            + lines("", f"Arithmos sigkriseon :  {comparisons}",
                    f"Arithmos metatheseon:  {exchanges}"))


DESCENDING = list(range(99, 79, -1))
TWENTY_ONE = list(range(10, 31))

DIGISORT = [
    Dialogue("four cycles", DIGISORT_START
             + DIGISORT_ASK + [typed("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
             + DIGISORT_REPEAT + [typed("y\n")]
             + DIGISORT_ASK + [typed(" ".join(map(str, DESCENDING)) + "\n")]
             + sorted_numbers(DESCENDING, 190, 190)
             + DIGISORT_REPEAT + [typed("y\n")]
             # The judgement comes after the blank that ends the token 5.
             + DIGISORT_ASK + [typed("12 5 "), line("Oloi oi arithmoi prepei na einai dipsifioi!"),
                               typed("77\n")]
             + DIGISORT_REPEAT + [typed("N\n")]
             # After the 20th number the blank says the line goes on.
             + DIGISORT_ASK + [typed(" ".join(map(str, TWENTY_ONE[:20])) + " "),
                               line("OXI PANO APO 20 SINOLIKA ARITHMOUS"), typed("30\n")]
             + DIGISORT_REPEAT + [typed("n\n")]
             + [line(), prompt("Eimai o kaliteros programmatistis? (y/n) : "), typed("n\n")]
             + lines("Mallon ekanes kapoio lathos. Ksanaprospathise.",
                     "Prepei na sigkentrotheis pio poli.")
             + [line(), prompt("Eimai o kaliteros programmatistis? (y/n) : "), typed("y\n")]
             + lines("", "To ksero. De xreiazotan na mou to peis esi.", "",
                     "Orvane, 27-2-2000.",
                     "Euxaristo gia tin epibebaiosi oti eimai THE BEST !!!!!")),
    Dialogue("end of input", DIGISORT_START
             + DIGISORT_ASK + [typed("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
             + DIGISORT_REPEAT + [typed("y\n")] + DIGISORT_ASK + [EndOfInput()]),
]


# oddsquare
ODDSQUARE_START = lines(
    "", "Welcome to Arithmeum !!!",
    'Tora tha sas ftiakso "Magika Tetragona" !!!',
    'Dustuxos mporo na ftiakso "Magika Tetragona"',
    "me mikos pleuras MONO monopsifio mono arithmo.",
    "(den eimai oute ego teleios !!!)",
    "To MONO pragma pou thelo apo esas einai to mikos tis pleuras") + [
    prompt("tou magikou tetragonou pou epithumeite, to opoio einai : ")]
ODDSQUARE_COMPLAINT = lines(
    "Prospatheis na me mperdepseis;",
    "Dose mou sosta dedomena gia na mi tsakothoume tora.",
    "Thelo MONOPSHFIO MONO ARITHMO.", "Den einai duskolo.",
    "De nomizo na theleis na sou po poioi einai",
    "oi monopsifioi monoi arithmoi !!!", "") + [prompt("Mikos pleuras magikou tetragonou : ")]


def grid(rows):
    # Every piece of a border and every cell is a statement of its own.
    border = [prompt(" ---") for _ in rows] + [line()]
    steps = []
    for row in rows:
        steps += border + [prompt(f"|{n:2} ") for n in row] + [line("|")]
    return steps + border


ODDSQUARE = [
    Dialogue("two refusals, then 3", ODDSQUARE_START
             + [typed("4 is even, and the rest of the line is skipped\n"), line()]
             + ODDSQUARE_COMPLAINT
             + [typed("11 is too big; the rest of this line, however long it is, is read and "
                      "thrown away by SKIPLINE, across the end of a request\n"),
                line()]
             + ODDSQUARE_COMPLAINT
             # An empty line is no answer: READINT goes on to the next.
             + [typed("\n3\n"), line()]
             + lines("To magiko tetragono pou mou zitises exei mikos pleuras 3 kai einai auto :")
             + grid([[4, 3, 8], [9, 5, 1], [2, 7, 6]])
             + lines("Orvane, 5-1-2000",
                     "Perase mia xilietia mexri na telioso to programma !!!!!!!!")),
    Dialogue("end of input", ODDSQUARE_START + [typed("\n"), EndOfInput()]),
]


# mirrorword
MIRRORWORD_ASK = prompt("Dose mia symboloakolouthia : ")
MIRRORWORD_AGAIN = prompt("Alli symboloakolouthia ? (y/n) : ")
PALINDROME = line("H symboloakolouthia einai palindromiki .")
NO_PALINDROME = line("H symboloakolouthia DEN einai palindromiki .")


def mirrorword_cycle(sequence_steps, answer):
    return [MIRRORWORD_ASK] + sequence_steps + [MIRRORWORD_AGAIN, typed(answer + "\n")]


MIRRORWORD_START = lines("Auto to programma elegxei an mia symboloakolouthia",
                         "TO POLY 20 XARAKTHRON einai palindromiki .")

MIRRORWORD = [
    Dialogue("eight cycles", MIRRORWORD_START
             + mirrorword_cycle([typed("abba\n"), PALINDROME], "y")
             # The 21st character is looked at, then the line is too long.
             + mirrorword_cycle([typed("abcdefghijklmnopqrstu"), line("TO POLY 20 XARAKTHRON !!"),
                                 typed("vwxyz and all the rest of this line, thrown away\n")], "yes")
             + mirrorword_cycle([typed("\n"), line("Midenikou mikous symboloakolouthia ??")], "y")
             + mirrorword_cycle([typed("abc\n"), NO_PALINDROME], "y")
             + mirrorword_cycle([typed("abcdefghijjihgfedcba\n"), PALINDROME], "Y")
             + mirrorword_cycle([typed("Aa\n"), NO_PALINDROME], "y")
             + mirrorword_cycle([typed("   \n"), PALINDROME], "y")
             + mirrorword_cycle([typed("abba \n"), NO_PALINDROME], "no more")
             + lines("50.00 % ton symboloakolouthion pou eisixthisan einai palindromikes .", "",
                     "Orvane, 25-2-2000.", "Allo ena fantastiko programma!!! (psonio!!!!!)")),
    Dialogue("end of input", MIRRORWORD_START
             + mirrorword_cycle([typed("abba\n"), PALINDROME], "y")
             + [MIRRORWORD_ASK, EndOfInput()]),
]

DIALOGUES = {
    "cubesum": CUBESUM,
    "fractcalc": FRACTCALC,
    "digisort": DIGISORT,
    "oddsquare": ODDSQUARE,
    "mirrorword": MIRRORWORD,
}
