# SPDX-License-Identifier: MIT
"""mirrorword: every verdict, the percentages, the answers that go on or end,
long and empty lines, the end of input and the byte 26."""

from tests.programs import PROGRAMS
from tests.transcripts.transcript import Case, typed

MIRRORWORD = PROGRAMS["mirrorword"]

INTRO, PROMPT, AGAIN = MIRRORWORD.INTRO, MIRRORWORD.PROMPT, MIRRORWORD.AGAIN
IS, ISNOT, EMPTY, TOOLONG = MIRRORWORD.IS, MIRRORWORD.ISNOT, MIRRORWORD.EMPTY, MIRRORWORD.TOOLONG
NONE, CLOSING, percent = MIRRORWORD.NONE, MIRRORWORD.CLOSING, MIRRORWORD.percent


# Where the input ended: at a sequence prompt, or at the repeat question.
AT_PROMPT, AT_ANSWER = "at a sequence prompt", "at an answer"


def dialogue(verdicts, result, ended=None):
    """The whole output: a cycle per verdict, then the result and closing
    lines. When the input `ended` (AT_PROMPT or AT_ANSWER) rather than an
    answer "n", a line end closes the question's line before the result."""
    cycles = b"".join(PROMPT + verdict + AGAIN for verdict in verdicts)
    closed = b"" if ended is None else b"\r\n"
    return INTRO + cycles + (PROMPT if ended == AT_PROMPT else b"") + closed + result + CLOSING


TWENTY_PALINDROME = "abcdefghijjihgfedcba"
VERDICTS = [
    ("one character", "a", IS),
    ("two equal characters", "aa", IS),
    ("two different characters", "ab", ISNOT),
    ("upper then lower case", "Aa", ISNOT),
    ("odd length", "abcba", IS),
    ("even length", "abba", IS),
    ("odd length, the ends differ", "xbcba", ISNOT),
    ("even length, the middle pair differs", "abxa", ISNOT),
    ("a trailing blank", "abba ", ISNOT),
    ("blanks only", "   ", IS),
    ("tabs are characters", "a\ta", IS),
    ("a leading tab", "\taa", ISNOT),
    ("bytes above 127", "\xe9a\xe9", IS),
    ("exactly 20 characters", TWENTY_PALINDROME, IS),
    ("20 characters, the middle pair differs", "abcdefghijxihgfedcba", ISNOT),
    ("20 characters, the ends differ", "xbcdefghijjihgfedcba", ISNOT),
]
# Sequences as a UTF-8 terminal sends them: a character is a well-formed
# UTF-8 sequence, else the longest start of one, else a single byte. A
# byte-for-byte reading gets the well-formed and cut-short rows wrong, unless
# the row says the bytes agree; the overlong, surrogate and out-of-range rows
# are palindromes byte for byte too, and catch a reader that would take
# their bytes together as one character.
GREEK_TWENTY = "αβγδεζηθικκιθηζεδγβα"
CHARACTER_VERDICTS = [
    ("Greek capitals, a palindrome", "ΑΝΝΑ".encode(), IS),
    ("Greek small letters, a palindrome", "αβα".encode(), IS),
    ("13 Greek letters, a palindrome", "ανναννανναννα".encode(), IS),
    ("Greek, not a palindrome (the bytes agree)", "αβ".encode(), ISNOT),
    ("Greek capital and small letter differ (the bytes agree)", "Αα".encode(), ISNOT),
    ("Greek with an accent, not a palindrome (the bytes agree)", "λόγος".encode(), ISNOT),
    ("Latin and Greek mixed", "aβa".encode(), IS),
    ("three-byte characters", "€x€".encode(), IS),
    ("a four-byte character", "𝄞a𝄞".encode(), IS),
    ("20 Greek letters are judged", GREEK_TWENTY.encode(), IS),
    ("lone continuation byte between letters", b"\xce\xb1\x80\xce\xb1", IS),
    ("a lead byte cut short by a letter", b"\xce\xce\xb1\xce", IS),
    ("a three-byte lead cut short at the line end", b"\xe2\x82x\xe2\x82", IS),
    ("a four-byte lead cut short", b"\xf0\x9f\x98!\xf0\x9f\x98", IS),
    ("overlong two bytes are two characters", b"\xc0\xaf\xc0", IS),
    ("overlong three bytes are three characters", b"\xe0\x80\xe0", IS),
    ("a surrogate is three characters", b"\xed\xa0\xed", IS),
    ("past U+10FFFF is single bytes", b"\xf4\x90\xf4", IS),
    ("bytes F5 to FF are single bytes", b"\xf5\x80\xf5", IS),
    ("bytes FF FE FF (the bytes agree)", b"\xff\xfe\xff", IS),
]


def typed_bytes(*answers):
    return b"".join(a + b"\n" for a in answers)


# Greek words as a user types them at a console, whatever its code page:
# accents, capitals, 20 letters in 40 bytes, 21 letters. A reader that took
# the console's code-page bytes, or UTF-8 bytes one by one, judges them wrong.
ACCENTED_TWENTY = "άέήίόύώϊϋΐΐϋϊώύόίήέά"
GREEK_TYPED = [
    ("αέα", IS),
    ("έαα", ISNOT),
    ("ΑΝΒΑ", ISNOT),
    (ACCENTED_TWENTY, IS),
    (ACCENTED_TWENTY[:9] + "αβ" + ACCENTED_TWENTY[11:], ISNOT),
    (ACCENTED_TWENTY[:10] + "ά" + ACCENTED_TWENTY[10:], TOOLONG),
]


# A first line of 124 bytes (too long) and the answer y take 127 bytes, so
# the first letter of the next sequence is split by the 128-byte delivery.
SPLIT_AT_128 = typed_bytes(b"x" * 124, b"y", "αβα".encode(), b"n")
assert SPLIT_AT_128[127:129] == "α".encode()

ANSWERS_GOING_ON = ["y", "Y", "yes", " ", "x", "\x1a", "\t"]
ANSWERS_ENDING = ["n", "N", "no", "Nai", "n and more"]

# 20000 palindromes and 20000 others: a 16-bit sum would be -25536.
MANY = 20000
MANY_CYCLES = ["aa", "y", "ab", "y"] * MANY
MANY_CYCLES[-1] = "n"

CASES = [
    *[Case(f"{name}: {text!r}", typed(text, "n"),
           dialogue([verdict], percent("100.00" if verdict == IS else " 0.00")))
      for name, text, verdict in VERDICTS],
    *[Case(f"characters: {name}", typed_bytes(text, b"n"),
           dialogue([verdict], percent("100.00" if verdict == IS else " 0.00")))
      for name, text, verdict in CHARACTER_VERDICTS],
    Case("characters: 21 Greek letters are too long", typed_bytes((GREEK_TWENTY + "ω").encode(), b"n"),
         dialogue([TOOLONG], NONE)),
    Case("characters: 21 lone continuation bytes are too long", typed_bytes(b"\x80" * 21, b"n"),
         dialogue([TOOLONG], NONE)),
    Case("characters: Greek words with accents, 20 and 21 letters",
         typed_bytes(*[part for word, _ in GREEK_TYPED for part in (word.encode(), b"y")][:-1], b"n"),
         dialogue([verdict for _, verdict in GREEK_TYPED], percent("40.00"))),
    Case("characters: a letter split across the 128-byte deliveries", SPLIT_AT_128,
         dialogue([TOOLONG, IS], percent("100.00"))),
    Case("characters: a lead byte cut short by the end of input", b"\xe2\x82x\xe2\x82",
         dialogue([IS], percent("100.00"), AT_ANSWER)),
    Case("21 characters: the too-long line once, nothing counted",
         typed(TWENTY_PALINDROME[:10] + "k" + TWENTY_PALINDROME[10:], "n"), dialogue([TOOLONG], NONE)),
    Case("60 characters: the too-long line once", typed("abc" * 20, "n"), dialogue([TOOLONG], NONE)),
    Case("the empty line", typed("", "n"), dialogue([EMPTY], NONE)),
    Case("one of three: 33.33", typed("aba", "y", "ab", "y", "abc", "n"),
         dialogue([IS, ISNOT, ISNOT], percent("33.33"))),
    Case("two of three: 66.67", typed("aba", "y", "ab", "y", "c", "n"),
         dialogue([IS, ISNOT, IS], percent("66.67"))),
    Case("all of two: 100.00 past the width", typed("aba", "y", "xx", "n"),
         dialogue([IS, IS], percent("100.00"))),
    Case("none of two: 0.00 with one blank", typed("ab", "y", "abc", "n"),
         dialogue([ISNOT, ISNOT], percent(" 0.00"))),
    Case("one of seven: 14.29", typed("a", "y", *["ab", "y"] * 5, "ab", "n"),
         dialogue([IS] + [ISNOT] * 6, percent("14.29"))),
    Case("empty and too-long lines between judged ones leave the counts",
         typed("aba", "y", "", "y", "x" * 25, "y", "ab", "n"),
         dialogue([IS, EMPTY, TOOLONG, ISNOT], percent("50.00"))),
    Case("n after an empty and a too-long line, nothing judged",
         typed("", "y", "x" * 21, "N"), dialogue([EMPTY, TOOLONG], NONE)),
    *[Case(f"the answer {answer!r} goes on", typed("ab", answer, "aba", "n"),
           dialogue([ISNOT, IS], percent("50.00"))) for answer in ANSWERS_GOING_ON],
    *[Case(f"the answer {answer!r} ends", typed("ab", answer, "aba", "n"),
           dialogue([ISNOT], percent(" 0.00"))) for answer in ANSWERS_ENDING],
    Case("an empty answer line swallows the next line", typed("aba", "", "n", "ab", "n"),
         dialogue([IS, ISNOT], percent("50.00"))),
    Case("typed with CR LF", b"aba\r\ny\r\nab\r\nn\r\n", dialogue([IS, ISNOT], percent("50.00"))),
    Case("the counters go past 32767", typed(*MANY_CYCLES),
         dialogue([IS, ISNOT] * MANY, percent("50.00"))),
    Case("input ends before anything", b"", dialogue([], NONE, AT_PROMPT)),
    Case("input ends at a sequence", typed("aba", "y"), dialogue([IS], percent("100.00"), AT_PROMPT)),
    Case("input ends at an answer", typed("aba"), dialogue([IS], percent("100.00"), AT_ANSWER)),
    Case("input ends at an answer after an empty line", typed(""), dialogue([EMPTY], NONE, AT_ANSWER)),
    Case("input ends at an answer after a too-long line", typed("x" * 30),
         dialogue([TOOLONG], NONE, AT_ANSWER)),
    Case("typed with CR LF, input ends at an answer", b"abba\r\n",
         dialogue([IS], percent("100.00"), AT_ANSWER)),
    Case("a last sequence without a line end is judged", b"aba\ny\nab",
         dialogue([IS, ISNOT], percent("50.00"), AT_ANSWER)),
    Case("a last answer without a line end counts", b"ab\nn", dialogue([ISNOT], percent(" 0.00"))),
    # A UTF-8 byte order mark, as an editor writes it, is no character at
    # the very start of the input; anywhere else it is one.
    Case("a byte order mark at the start is no character", b"\xef\xbb\xbf" + typed_bytes("ΑΝΝΑ".encode(), b"n"),
         dialogue([IS], percent("100.00"))),
    Case("a byte order mark on a later line is a character",
         typed("aba", "y") + b"\xef\xbb\xbf" + typed("aba", "n"), dialogue([IS, ISNOT], percent("50.00"))),
    Case("a byte order mark before an answer is a character", b"\xef\xbb\xbf" + typed("aa") + b"\xef\xbb\xbf" + typed("n", "aba", "n"),
         dialogue([IS, IS], percent("100.00"))),
    Case("a byte 26 ends the sequence and is taken as the answer", b"ab\x1aba\nn\n",
         dialogue([ISNOT, IS], percent("50.00"), AT_ANSWER)),
    Case("a lone byte 26: an empty line, the byte 26 as an answer, then the end",
         b"\x1a", dialogue([EMPTY], NONE, AT_PROMPT)),
    Case("a byte 26 answer on a last line without a line end goes on", b"ab\n\x1aA",
         dialogue([ISNOT], percent(" 0.00"), AT_PROMPT)),
]

# The keys each language names, "<n>" standing for the language's n (the
# Latin ones are the rows above, in every language): its no and the
# capital end the cycles, its yes goes on.
KEY_CASES = [
    Case("the language's no ends", typed("ab", "<n>", "aba", "n"), dialogue([ISNOT], percent(" 0.00"))),
    Case("the language's capital no ends", typed("ab", "<N>", "aba", "n"), dialogue([ISNOT], percent(" 0.00"))),
    Case("the language's yes goes on", typed("ab", "<y>", "aba", "n"),
         dialogue([ISNOT, IS], percent("50.00"))),
]

# Cases that end before their input does (by the program's own end or a
# stop), so that a console, where the end of input cannot be typed, can
# type them whole.
CONSOLE_CASES = [
    "one of three: 33.33",
    "an empty answer line swallows the next line",
]
# Cases typed at a console in each of its code pages.
CODEPAGE_CASES = ["characters: Greek words with accents, 20 and 21 letters"]
