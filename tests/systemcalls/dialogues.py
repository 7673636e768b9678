"""Reference dialogues, statement by statement, for each program, made of
the texts the tests know the programs by.

The first dialogue of each reading program is long enough for a file or
pipe to need more than one 128-byte request; each also has one that runs
into the end of input.
"""

from tests.programs import CUBESUM, DIGISORT, FRACTCALC, MIRRORWORD, ODDSQUARE
from tests.systemcalls.expected_calls import Dialogue, EndOfInput, In, Out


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


def typed(text):
    return In(text.encode("latin-1"))


def report(code, program):
    return f"Runtime error {code:03} at {program.unit:04X}:????.\r\n".encode("latin-1")


# cubesum: 24 statements, 693 bytes.
CUBESUM_DIALOGUES = [Dialogue("complete run", statements(CUBESUM.COMPLETE))]


# fractcalc: the rest of an answer line is skipped, so padding the lines
# makes the input long enough to cross request boundaries mid-line.
F = FRACTCALC
exit_question = statements(F.EXIT_QUESTION)
FRACTCALC_EXIT_QUESTION = exit_question[:1] + split(exit_question[1], b" kai meta") + exit_question[2:]


def fractcalc_cycle(answers, result, exit_answer):
    steps = []
    for question, answer in zip(F.PROMPTS, answers):
        steps += [Out(question), typed(answer + "\n")]
    return steps + [line()] + statements(result) + FRACTCALC_EXIT_QUESTION + [typed(exit_answer + "\n")]


FRACTCALC_DIALOGUES = [
    Dialogue("two cycles", statements(F.TITLE)
             + fractcalc_cycle(["1   the first numerator", "2   and its denominator",
                                "1", "3   padding the rest of the line", "+ plus"],
                               F.shown(1, 2, "+", 1, 3, 5, 6), "y")
             + fractcalc_cycle(["1", "0   a zero denominator", "1", "2", "+"], F.REJECTED, "x and the end")
             + statements(F.CLOSING)),
    # The token ends at the line end, which READINT looks at; then the stop.
    Dialogue("no number", statements(F.TITLE) + [Out(F.PROMPTS[0]), typed("one\n")],
             status=106, report=report(106, F), unread=b"2\n"),
    Dialogue("end of input", statements(F.TITLE) + [Out(F.PROMPTS[0]), EndOfInput()]),
]


# digisort
D = DIGISORT


def sorted_numbers(numbers, comparisons, exchanges):
    # One statement per number, each in a field of 3.
    heading, _, *counts = statements(D.sorted_list(sorted(numbers), comparisons, exchanges))
    return [heading] + [prompt(f"{n:3}") for n in sorted(numbers)] + [line()] + counts


DESCENDING = list(range(99, 79, -1))
TWENTY_ONE = list(range(10, 31))
DIGISORT_START, DIGISORT_ASK = statements(D.INTRO), statements(D.ASK_NUMBERS)
DIGISORT_REPEAT, DIGISORT_CLOSING_QUESTION = statements(D.REPEAT), statements(D.CLOSING_QUESTION)

DIGISORT_DIALOGUES = [
    Dialogue("four cycles", DIGISORT_START
             + DIGISORT_ASK + [typed("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
             + DIGISORT_REPEAT + [typed("y\n")]
             + DIGISORT_ASK + [typed(" ".join(map(str, DESCENDING)) + "\n")]
             + sorted_numbers(DESCENDING, 190, 190)
             + DIGISORT_REPEAT + [typed("y\n")]
             # The judgement comes after the blank that ends the token 5.
             + DIGISORT_ASK + [typed("12 5 ")] + statements(D.TWO_DIGITS) + [typed("77\n")]
             + DIGISORT_REPEAT + [typed("N\n")]
             # After the 20th number the blank says the line goes on.
             + DIGISORT_ASK + [typed(" ".join(map(str, TWENTY_ONE[:20])) + " ")]
             + statements(D.TOO_MANY) + [typed("30\n")]
             + DIGISORT_REPEAT + [typed("n\n")]
             + DIGISORT_CLOSING_QUESTION + [typed("n\n")]
             + statements(D.WRONG)
             + DIGISORT_CLOSING_QUESTION + [typed("y\n")]
             + statements(D.CLOSING)),
    Dialogue("end of input", DIGISORT_START
             + DIGISORT_ASK + [typed("30 10 20\n")] + sorted_numbers([30, 10, 20], 3, 2)
             + DIGISORT_REPEAT + [typed("y\n")] + DIGISORT_ASK + [EndOfInput()]),
]


# oddsquare
O = ODDSQUARE


def grid(rows):
    # Every piece of a border and every cell is a statement of its own.
    border = [prompt(" ---") for _ in rows] + [line()]
    steps = []
    for row in rows:
        steps += border + [prompt(f"|{n:2} ") for n in row] + [line("|")]
    return steps + border


ODDSQUARE_ANSWERED = statements(O.ANSWERED)
ODDSQUARE_DIALOGUES = [
    Dialogue("two refusals, then 3", statements(O.INTRO)
             + [typed("4 is even, and the rest of the line is skipped\n")] + ODDSQUARE_ANSWERED
             + statements(O.COMPLAINT)
             + [typed("11 is too big; the rest of this line, however long it is, is read and "
                      "thrown away by SKIPLINE, across the end of a request\n")]
             + ODDSQUARE_ANSWERED
             + statements(O.COMPLAINT)
             # An empty line is no answer: READINT goes on to the next.
             + [typed("\n3\n")] + ODDSQUARE_ANSWERED
             + statements(O.heading(3))
             + grid([[4, 3, 8], [9, 5, 1], [2, 7, 6]])
             + statements(O.CLOSING)),
    Dialogue("end of input", statements(O.INTRO) + [typed("\n"), EndOfInput()]),
]


# mirrorword
M = MIRRORWORD


def mirrorword_cycle(sequence_steps, answer):
    return [Out(M.PROMPT)] + sequence_steps + [Out(M.AGAIN), typed(answer + "\n")]


IS, ISNOT = statements(M.IS), statements(M.ISNOT)
MIRRORWORD_DIALOGUES = [
    Dialogue("eight cycles", statements(M.INTRO)
             + mirrorword_cycle([typed("abba\n")] + IS, "y")
             # The 21st character is looked at, then the line is too long.
             + mirrorword_cycle([typed("abcdefghijklmnopqrstu")] + statements(M.TOOLONG)
                                + [typed("vwxyz and all the rest of this line, thrown away\n")], "yes")
             + mirrorword_cycle([typed("\n")] + statements(M.EMPTY), "y")
             + mirrorword_cycle([typed("abc\n")] + ISNOT, "y")
             + mirrorword_cycle([typed("abcdefghijjihgfedcba\n")] + IS, "Y")
             + mirrorword_cycle([typed("Aa\n")] + ISNOT, "y")
             + mirrorword_cycle([typed("   \n")] + IS, "y")
             + mirrorword_cycle([typed("abba \n")] + ISNOT, "no more")
             + statements(M.percent("50.00") + M.CLOSING)),
    Dialogue("end of input", statements(M.INTRO)
             + mirrorword_cycle([typed("abba\n")] + IS, "y")
             + [Out(M.PROMPT), EndOfInput()]),
]

DIALOGUES = {
    "cubesum": CUBESUM_DIALOGUES,
    "fractcalc": FRACTCALC_DIALOGUES,
    "digisort": DIGISORT_DIALOGUES,
    "oddsquare": ODDSQUARE_DIALOGUES,
    "mirrorword": MIRRORWORD_DIALOGUES,
}
