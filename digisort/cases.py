# SPDX-License-Identifier: MIT
"""digisort: the sort and its counts, the four ways out of the numbers loop,
the two questions and their answers, the 106 stop and the end of input at
each kind of read."""

from tests.programs import PROGRAMS
from tests.transcripts.transcript import Case, typed

DIGISORT = PROGRAMS["digisort"]

INTRO, ASK_NUMBERS, REPEAT = DIGISORT.INTRO, DIGISORT.ASK_NUMBERS, DIGISORT.REPEAT
TOO_MANY, TWO_DIGITS, NO_NUMBERS = DIGISORT.TOO_MANY, DIGISORT.TWO_DIGITS, DIGISORT.NO_NUMBERS
CLOSING_QUESTION, WRONG, CLOSING = DIGISORT.CLOSING_QUESTION, DIGISORT.WRONG, DIGISORT.CLOSING
sorted_list, report = DIGISORT.sorted_list, DIGISORT.report


def cycle(result):
    return ASK_NUMBERS + result + REPEAT


def dialogue(*results, wrong_answers=0):
    """The cycles with the given results, then the closing question asked
    once more for each wrong answer."""
    return (INTRO + b"".join(cycle(r) for r in results)
            + (CLOSING_QUESTION + WRONG) * wrong_answers + CLOSING_QUESTION + CLOSING)


def numbers(*values):
    return " ".join(str(v) for v in values)


DESCENDING = list(range(99, 79, -1))
ASCENDING = list(range(10, 30))

# (the numbers line as typed, the sorted numbers, comparisons, exchanges)
SORTS = [
    ("30 10 20", [10, 20, 30], 3, 2),
    ("10 30 20", [10, 20, 30], 3, 1),
    ("20 10 30", [10, 20, 30], 3, 1),
    ("42", [42], 0, 0),
    ("11 22 33 44 55", [11, 22, 33, 44, 55], 4, 0),
    (numbers(*DESCENDING), DESCENDING[::-1], 190, 190),
    (numbers(*[55] * 20), [55] * 20, 19, 0),
    (numbers(*ASCENDING), ASCENDING, 19, 0),
    ("20 10 20 10", [10, 10, 20, 20], 6, 3),
    ("10 99", [10, 99], 1, 0),
    # The value counts, not how it is written.
    ("+45 012 $1A", [12, 26, 45], 3, 2),
    ("  \t 30\t10  20", [10, 20, 30], 3, 2),
]

# (the numbers line as typed, what the numbers loop answers with)
REFUSALS = [
    ("", NO_NUMBERS),
    ("9", TWO_DIGITS),
    ("100", TWO_DIGITS),
    ("0", TWO_DIGITS),
    ("-15", TWO_DIGITS),
    ("30 5 20", TWO_DIGITS),
    ("30 10 20 101 junk", TWO_DIGITS),
    (numbers(*ASCENDING, 30), TOO_MANY),
    (numbers(*ASCENDING) + " ", TOO_MANY),
    # The 21st token is never read, so it cannot stop the program.
    (numbers(*ASCENDING) + " abc", TOO_MANY),
]

CASES = [
    Case(f"sorts {line[:20]!r}", typed(line, "n", "y"),
         dialogue(sorted_list(result, comparisons, exchanges)))
    for line, result, comparisons, exchanges in SORTS
] + [
    Case(f"refuses {line[:20]!r}", typed(line, "n", "y"), dialogue(answer))
    for line, answer in REFUSALS
] + [
    # A numbers line that does not end right after a number goes on.
    Case("numbers line continued on the next line", typed("30 10 ", "20", "n", "y"),
         dialogue(sorted_list([10, 20, 30], 3, 2))),
    Case("line of blanks waits for a line with numbers", typed("   ", "", "30 10 20", "n", "y"),
         dialogue(sorted_list([10, 20, 30], 3, 2))),
    # Only a lower-case n ends the cycles; nothing carries over between them.
    Case("N, y and other answers start a new cycle; a line beginning with n ends them",
         typed("30 10 20", "N", "9", "y", "42", "nope", "y"),
         dialogue(sorted_list([10, 20, 30], 3, 2), TWO_DIGITS, sorted_list([42], 0, 0))),
    Case("empty repeat answer swallows the next line",
         typed("42", "", "n", "30 10 20", "n", "y"),
         dialogue(sorted_list([42], 0, 0), sorted_list([10, 20, 30], 3, 2))),
    # The closing question is asked until a y or Y.
    Case("closing question asked again, empty answer swallows the next line",
         typed("42", "n", "n", "", "y", "N", "Y"),
         dialogue(sorted_list([42], 0, 0), wrong_answers=3)),
    Case("closing answer yes with more letters", typed("42", "n", "yes please"),
         dialogue(sorted_list([42], 0, 0))),
    # A token that is no number stops the program at the read's IOCHECK.
    Case("106 for a letter", typed("abc"),
         INTRO + ASK_NUMBERS + report(106, "ARITHMOS = READINT"), 106),
    Case("106 for a Greek word", "δέκα\n".encode(),
         INTRO + ASK_NUMBERS + report(106, "ARITHMOS = READINT"), 106),
    Case("106 after good numbers, for a decimal point", typed("30 10 1.5 20"),
         INTRO + ASK_NUMBERS + report(106, "ARITHMOS = READINT"), 106),
    Case("106 for a number too large to read", typed("42", "y", "12 2147483648"),
         INTRO + cycle(sorted_list([42], 0, 0)) + ASK_NUMBERS
         + report(106, "ARITHMOS = READINT"), 106),
    # The end of input: at the numbers and at the repeat question it leaves
    # for the closing question; there it counts as yes.
    Case("end of input at the numbers", b"", INTRO + ASK_NUMBERS + CLOSING_QUESTION + CLOSING),
    Case("end of input at the numbers of a later cycle", typed("42", "y"),
         INTRO + cycle(sorted_list([42], 0, 0)) + ASK_NUMBERS + CLOSING_QUESTION + CLOSING),
    Case("end of input after numbers and a blank drops them", b"30 10 ",
         INTRO + ASK_NUMBERS + CLOSING_QUESTION + CLOSING),
    Case("end of input on a continued numbers line drops them", typed("30 10 "),
         INTRO + ASK_NUMBERS + CLOSING_QUESTION + CLOSING),
    Case("end of input right after a number sorts the line", b"30 10 20",
         dialogue(sorted_list([10, 20, 30], 3, 2))),
    Case("end of input after a refused number", b"30 5",
         dialogue(TWO_DIGITS)),
    Case("end of input at the repeat question", typed("42"),
         dialogue(sorted_list([42], 0, 0))),
    Case("end of input at the closing question", typed("42", "n"),
         dialogue(sorted_list([42], 0, 0))),
    Case("end of input at the closing question asked again", typed("42", "n", "n"),
         dialogue(sorted_list([42], 0, 0), wrong_answers=1)),
    # A UTF-8 byte order mark, as an editor writes it, is no character at
    # the very start of the input; anywhere else it makes a token no number.
    Case("a byte order mark at the start is no character", b"\xef\xbb\xbf" + typed("30 10 20", "n", "y"),
         dialogue(sorted_list([10, 20, 30], 3, 2))),
    Case("a byte order mark later stops with 106", typed("42", "y") + b"\xef\xbb\xbf" + typed("30 10 20"),
         INTRO + cycle(sorted_list([42], 0, 0)) + ASK_NUMBERS + report(106, "ARITHMOS = READINT"), 106),
    Case("last answers without a line end", b"42\nn\nY",
         dialogue(sorted_list([42], 0, 0))),
]

# The keys each language names, "<n>" standing for the language's n (the
# Latin ones are the rows above, in every language): as in the original,
# only the small no ends the cycles, and the yes and its capital the
# closing question.
KEY_CASES = [
    Case("the language's no ends the cycles, its yes the closing question",
         typed("42", "<n>", "<y>"), dialogue(sorted_list([42], 0, 0))),
    Case("the language's capital no goes on, its capital yes ends",
         typed("42", "<N>", "30 10 20", "<n>", "<Y>"),
         dialogue(sorted_list([42], 0, 0), sorted_list([10, 20, 30], 3, 2))),
    Case("the language's no is wrong at the closing question",
         typed("42", "<n>", "<n>", "<N>", "y"), dialogue(sorted_list([42], 0, 0), wrong_answers=2)),
]

# Cases that end before their input does (by the program's own end or a
# stop), so that a console, where the end of input cannot be typed, can
# type them whole.
CONSOLE_CASES = [
    "numbers line continued on the next line",
    "106 for a letter",
    "closing question asked again, empty answer swallows the next line",
]
# Cases typed at a console in each of its code pages.
CODEPAGE_CASES = ["106 for a Greek word"]
