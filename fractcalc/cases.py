# SPDX-License-Identifier: MIT
"""fractcalc: exact results, every rejection, the answers that end or go on,
the 106 stop and the end of input at each of its six reads."""

from tests.programs import PROGRAMS
from tests.transcripts.transcript import Case, typed

FRACTCALC = PROGRAMS["fractcalc"]

TITLE, PROMPTS, REJECTED = FRACTCALC.TITLE, FRACTCALC.PROMPTS, FRACTCALC.REJECTED
EXIT_QUESTION, CLOSING = FRACTCALC.EXIT_QUESTION, FRACTCALC.CLOSING
shown, report = FRACTCALC.shown, FRACTCALC.report


def asked(count):
    """The first `count` prompts, back to back as standard output gets them."""
    return b"".join(PROMPTS[:count])


ASKED = asked(5)


def cycle(result):
    """One full cycle: the five prompts, the empty line, the result, the exit question."""
    return ASKED + b"\r\n" + result + EXIT_QUESTION


def dialogue(*results):
    return TITLE + b"".join(cycle(r) for r in results) + CLOSING


# (first numerator, first denominator, symbol, second numerator, second
# denominator, the reduced result shown or None for the rejection message)
ARITHMETIC = [
    ("1", "2", "+", "1", "3", (5, 6)),
    ("1", "2", "-", "1", "3", (1, 6)),
    ("1", "3", "-", "1", "2", (-1, 6)),
    ("2", "3", "*", "3", "4", (1, 2)),
    ("1", "2", "/", "3", "4", (2, 3)),
    ("2", "4", "+", "2", "4", (1, 1)),
    ("1", "-2", "+", "1", "3", (1, -6)),
    ("0", "5", "+", "0", "7", (0, 1)),
    ("5", "1", "*", "0", "-3", (0, -1)),
    # Exact where 16 bits would wrap.
    ("200", "300", "+", "200", "300", (4, 3)),
    ("1", "256", "+", "1", "256", (1, 128)),
    ("-32768", "1", "*", "1", "1", (-32768, 1)),
    ("256", "256", "*", "128", "128", (1, 1)),
    ("-32768", "-32768", "*", "1", "1", (-1, -1)),
    # 2^30 + 2^30 over 2^30: beyond 32 bits on the way.
    ("-32768", "-32768", "+", "-32768", "-32768", (2, 1)),
    ("-32768", "-32768", "-", "32767", "32767", (0, -1)),
    ("-32768", "1", "/", "-1", "1", (-32768, -1)),
    # Rejected data.
    # A number outside 16 bits is refused even where the result would fit.
    ("40000", "2", "*", "1", "1", None),
    ("1", "70000", "*", "70000", "1", None),
    ("1", "1", "+", "-32769", "1", None),
    ("1", "1", "*", "32768", "32768", None),
    ("1", "0", "+", "1", "2", None),
    ("1", "2", "/", "1", "0", None),
    ("1", "2", "*", "1", "0", None),
    ("3", "4", "/", "0", "5", None),
    ("1", "2", "%", "1", "3", None),
    ("1", "2", "x", "1", "3", None),
    ("1", "2", " +", "1", "3", None),
    # Results that do not reduce into 16 bits.
    ("32767", "1", "+", "1", "1", None),
    ("1", "300", "*", "1", "301", None),
    ("-32768", "1", "*", "-1", "1", None),
]


def arithmetic_case(a1, p1, symbol, a2, p2, result):
    if result is None:
        expected = dialogue(REJECTED)
    else:
        expected = dialogue(shown(a1, p1, symbol[0], a2, p2, *result))
    return Case(f"{a1}/{p1} {symbol} {a2}/{p2}", typed(a1, p1, a2, p2, symbol, "x"), expected)


CASES = [arithmetic_case(*row) for row in ARITHMETIC] + [
    # Answers: only a line beginning with a lower-case x ends the cycles.
    Case("X, then a blank before x, go on; x with more letters ends",
         typed("1", "2", "1", "3", "+", "X", "1", "2", "1", "3", "-", " x",
               "2", "3", "3", "4", "*", "xyz"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6), shown(1, 2, "-", 1, 3, 1, 6),
                  shown(2, 3, "*", 3, 4, 1, 2))),
    Case("any other answer goes on", typed("1", "2", "1", "3", "+", "y", "1", "2", "1", "3", "-", "x"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6), shown(1, 2, "-", 1, 3, 1, 6))),
    # An empty answer line reads as CR and its SKIPLINE takes the next line too.
    Case("empty exit answer swallows the next line",
         typed("1", "2", "1", "3", "+", "", "x", "1", "2", "1", "3", "-", "x"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6), shown(1, 2, "-", 1, 3, 1, 6))),
    Case("empty symbol line swallows the next line and is rejected",
         typed("1", "2", "1", "3", "", "+", "x"),
         dialogue(REJECTED)),
    # A number prompt waits past empty lines; the rest of a number line is dropped.
    Case("empty lines before a number, words after it",
         typed("", "  ", "1 and more", "2", "", "1", "3 4", "+ too", "x"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6))),
    Case("plus sign, leading zeros and hexadecimal numbers",
         typed("+1", "$2", "-0001", "$03", "+", "x"),
         dialogue(shown(1, 2, "+", -1, 3, 1, 6))),
    # A token that is no number stops the program at that read's IOCHECK.
    Case("106 at the first numerator", typed("abc"),
         TITLE + asked(1) + report(106, "A1 = READINT"), 106),
    Case("106 for a Greek word at the first numerator", "ένα\n".encode(),
         TITLE + asked(1) + report(106, "A1 = READINT"), 106),
    Case("106 at the first denominator", typed("1", "12x"),
         TITLE + asked(2) + report(106, "P1 = READINT"), 106),
    Case("106 at the second numerator", typed("1", "2", "-"),
         TITLE + asked(3) + report(106, "A2 = READINT"), 106),
    Case("106 at the second denominator", typed("1", "2", "1", "2147483648"),
         TITLE + asked(4) + report(106, "P2 = READINT"), 106),
    Case("106 in a later cycle after an answer X", typed("1", "2", "1", "3", "+", "X", "1.5"),
         TITLE + cycle(shown(1, 2, "+", 1, 3, 5, 6)) + asked(1)
         + report(106, "A1 = READINT"), 106),
    # The end of input at any read leaves for the closing lines, status 0.
    Case("end of input at the first numerator", b"", TITLE + asked(1) + CLOSING),
    Case("end of input at the first denominator", typed("1"), TITLE + asked(2) + CLOSING),
    Case("end of input at the second numerator", typed("1", "2"),
         TITLE + asked(3) + CLOSING),
    Case("end of input at the second denominator", typed("1", "2", "1"),
         TITLE + asked(4) + CLOSING),
    Case("end of input at the symbol", typed("1", "2", "1", "3"), TITLE + ASKED + CLOSING),
    Case("end of input at the exit question", typed("1", "2", "1", "3", "+"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6))),
    Case("end of input after blanks at a number prompt", typed("1") + b"   \n  ",
         TITLE + asked(2) + CLOSING),
    Case("end of input in a second cycle", typed("1", "2", "1", "3", "+", "X", "1", "2"),
         TITLE + cycle(shown(1, 2, "+", 1, 3, 5, 6)) + asked(3) + CLOSING),
    # What came before the end still counts, also without a last line end.
    Case("last number without a line end", b"1\n2\n1\n3",
         TITLE + ASKED + CLOSING),
    # A UTF-8 byte order mark, as an editor writes it, is no character at
    # the very start of the input; anywhere else it makes a token no number.
    Case("a byte order mark at the start is no character", b"\xef\xbb\xbf" + typed("1", "2", "1", "3", "+", "x"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6))),
    Case("last answer x without a line end", b"1\n2\n1\n3\n*\nx",
         dialogue(shown(1, 2, "*", 1, 3, 1, 6))),
    Case("last symbol without a line end", b"1\n2\n1\n3\n-",
         dialogue(shown(1, 2, "-", 1, 3, 1, 6))),
]

# The keys each language names, "<x>" standing for the language's x (the
# Latin ones are the rows above, in every language): it ends the cycles,
# its capital goes on.
KEY_CASES = [
    Case("the language's x ends", typed("1", "2", "1", "3", "+", "<x>"), dialogue(shown(1, 2, "+", 1, 3, 5, 6))),
    Case("the language's capital x goes on",
         typed("1", "2", "1", "3", "+", "<X>", "1", "2", "1", "3", "-", "x"),
         dialogue(shown(1, 2, "+", 1, 3, 5, 6), shown(1, 2, "-", 1, 3, 1, 6))),
]

# Cases that end before their input does (by the program's own end or a
# stop), so that a console, where the end of input cannot be typed, can
# type them whole.
CONSOLE_CASES = [
    "106 at the first denominator",
    "empty exit answer swallows the next line",
    "any other answer goes on",
]
# Cases typed at a console in each of its code pages.
CODEPAGE_CASES = ["106 for a Greek word at the first numerator"]
