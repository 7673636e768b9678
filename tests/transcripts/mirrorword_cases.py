"""mirrorword: every verdict, the percentages, the answers that go on or end,
long and empty lines, the end of input and the byte 26."""

from tests.programs import MIRRORWORD
from tests.transcripts.transcript import Case, typed

INTRO, PROMPT, AGAIN = MIRRORWORD.INTRO, MIRRORWORD.PROMPT, MIRRORWORD.AGAIN
IS, ISNOT, EMPTY, TOOLONG = MIRRORWORD.IS, MIRRORWORD.ISNOT, MIRRORWORD.EMPTY, MIRRORWORD.TOOLONG
NONE, CLOSING, percent = MIRRORWORD.NONE, MIRRORWORD.CLOSING, MIRRORWORD.percent


def dialogue(verdicts, result, ended_at_prompt=False):
    """The whole output: a cycle per verdict, then the result and closing
    lines; `ended_at_prompt` when the input ended at a sequence prompt."""
    cycles = b"".join(PROMPT + verdict + AGAIN for verdict in verdicts)
    return INTRO + cycles + (PROMPT if ended_at_prompt else b"") + result + CLOSING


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
    Case("input ends before anything", b"", dialogue([], NONE, ended_at_prompt=True)),
    Case("input ends at a sequence", typed("aba", "y"), dialogue([IS], percent("100.00"), ended_at_prompt=True)),
    Case("input ends at an answer", typed("aba"), dialogue([IS], percent("100.00"))),
    Case("input ends at an answer after an empty line", typed(""), dialogue([EMPTY], NONE)),
    Case("input ends at an answer after a too-long line", typed("x" * 30), dialogue([TOOLONG], NONE)),
    Case("a last sequence without a line end is judged", b"aba\ny\nab",
         dialogue([IS, ISNOT], percent("50.00"))),
    Case("a last answer without a line end counts", b"ab\nn", dialogue([ISNOT], percent(" 0.00"))),
    Case("a byte 26 ends the sequence and is taken as the answer", b"ab\x1aba\nn\n",
         dialogue([ISNOT, IS], percent("50.00"))),
    Case("a lone byte 26: an empty line, the byte 26 as an answer, then the end",
         b"\x1a", dialogue([EMPTY], NONE, ended_at_prompt=True)),
    Case("a byte 26 answer on a last line without a line end goes on", b"ab\n\x1aA",
         dialogue([ISNOT], percent(" 0.00"), ended_at_prompt=True)),
]
