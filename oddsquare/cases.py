# SPDX-License-Identifier: MIT
"""oddsquare: every side, every rejection, the 106 stop, the end of input
and the byte 26; the larger squares checked as magic squares."""

import re

from tests.programs import PROGRAMS
from tests.transcripts.transcript import Case, run_binary, typed

ODDSQUARE = PROGRAMS["oddsquare"]

INTRO, ANSWERED, COMPLAINT, CLOSING = ODDSQUARE.INTRO, ODDSQUARE.ANSWERED, ODDSQUARE.COMPLAINT, ODDSQUARE.CLOSING
heading, border, cells, square = ODDSQUARE.heading, ODDSQUARE.border, ODDSQUARE.cells, ODDSQUARE.square

SQUARE1 = square([1])
SQUARE3 = square([4, 3, 8], [9, 5, 1], [2, 7, 6])
SQUARE5 = square(
    [11, 10, 4, 23, 17],
    [18, 12, 6, 5, 24],
    [25, 19, 13, 7, 1],
    [2, 21, 20, 14, 8],
    [9, 3, 22, 16, 15],
)


STOP106 = ODDSQUARE.report(106, "READINT(")

REJECTED = ["0", "-3", "-1", "2", "4", "6", "8", "10", "11", "65539", "-65533", "2147483647"]

CASES = [
    Case("side 1", typed("1"), INTRO + ANSWERED + SQUARE1),
    Case("side 3", typed("3"), INTRO + ANSWERED + SQUARE3),
    Case("side 5", typed("5"), INTRO + ANSWERED + SQUARE5),
    Case("side 3 typed with CR LF", b"3\r\n", INTRO + ANSWERED + SQUARE3),
    Case("side 3 without a line end", b"3", INTRO + ANSWERED + SQUARE3),
    Case("blanks and tabs around the number", typed(" \t 3 \t"), INTRO + ANSWERED + SQUARE3),
    Case("the rest of the line 3 7 is discarded", typed("3 7", "5"), INTRO + ANSWERED + SQUARE3),
    Case("an empty line and a line of blanks are no answer", typed("", "   ", "3"),
         INTRO + ANSWERED + SQUARE3),
    *[Case(f"rejected {value}, then 5", typed(value, "5"),
           INTRO + ANSWERED + COMPLAINT + ANSWERED + SQUARE5) for value in REJECTED],
    Case("three rejections, then 1", typed("9999", "-9", "0", "1"),
         INTRO + ANSWERED + (COMPLAINT + ANSWERED) * 3 + SQUARE1),
    Case("a word stops with 106", typed("abc", "3"), INTRO + STOP106, 106),
    Case("a Greek word stops with 106", "ένα\n3\n".encode(), INTRO + STOP106, 106),
    Case("a decimal point stops with 106", typed("3.0"), INTRO + STOP106, 106),
    Case("beyond 32 bits stops with 106", typed("2147483648"), INTRO + STOP106, 106),
    Case("a word after a rejection stops with 106", typed("4", "x"),
         INTRO + ANSWERED + COMPLAINT + STOP106, 106),
    Case("input ends before any answer", b"", INTRO + ANSWERED),
    Case("input ends after empty lines", typed("", ""), INTRO + ANSWERED),
    Case("input ends after a rejection", typed("4"), INTRO + ANSWERED + COMPLAINT + ANSWERED),
    # A UTF-8 byte order mark, as an editor writes it, is no character at
    # the very start of the input; anywhere else it is a token, no number.
    Case("a byte order mark at the start is no character", b"\xef\xbb\xbf" + typed("3"), INTRO + ANSWERED + SQUARE3),
    Case("a byte order mark alone is no answer", b"\xef\xbb\xbf", INTRO + ANSWERED),
    Case("a byte order mark later stops with 106", typed("4") + b"\xef\xbb\xbf" + typed("3"),
         INTRO + ANSWERED + COMPLAINT + STOP106, 106),
    Case("a byte 26 before the number ends the dialogue", b"\x1a5\n", INTRO + ANSWERED),
    Case("a byte 26 after blanks ends the dialogue", b"  \x1a\n3\n", INTRO + ANSWERED),
    Case("a byte 26 after a rejection ends the dialogue", b"8\n\x1a\n3\n",
         INTRO + ANSWERED + COMPLAINT + ANSWERED),
]


# Sides 7 and 9: the top row as given, and the whole grid a magic square.
TOP_ROWS = {
    7: [22, 21, 13, 5, 46, 38, 30],
    9: [37, 36, 26, 16, 6, 77, 67, 57, 47],
}
CELL_LINE = re.compile(rb"(\|[ 1-9][0-9] )+\|")


def grid_failures(side, grid_lines):
    """What is wrong with the 2*side+1 grid lines as a magic square."""
    if len(grid_lines) != 2 * side + 1:
        return [f"side {side}: {len(grid_lines)} grid lines"]
    failures = []
    rows = []
    for at, line in enumerate(grid_lines):
        if at % 2 == 0:
            if line != b" ---" * side:
                failures.append(f"side {side}: border line {line!r}")
        elif not CELL_LINE.fullmatch(line) or len(line) != 4 * side + 1:
            failures.append(f"side {side}: cell line {line!r}")
        else:
            rows.append([int(cell) for cell in line[1:-1].split(b"|")])
    if failures:
        return failures
    if sorted(n for row in rows for n in row) != list(range(1, side * side + 1)):
        failures.append(f"side {side}: the numbers are not 1..{side * side}")
    magic = side * (side * side + 1) // 2
    lines_of_square = {f"row {i + 1}": row for i, row in enumerate(rows)}
    lines_of_square.update({f"column {j + 1}": [row[j] for row in rows] for j in range(side)})
    lines_of_square["diagonal"] = [rows[i][i] for i in range(side)]
    lines_of_square["antidiagonal"] = [rows[i][side - 1 - i] for i in range(side)]
    for name, numbers in lines_of_square.items():
        if sum(numbers) != magic:
            failures.append(f"side {side}: {name} sums to {sum(numbers)}, not {magic}")
    return failures


def every_side_is_magic(binary, prefix=()):
    failures = []
    for side in (1, 3, 5, 7, 9):
        done = run_binary(binary, typed(str(side)), "pipe", prefix=prefix)
        if done.returncode != 0:
            failures.append(f"side {side}: status {done.returncode}")
        start = INTRO + ANSWERED + heading(side)
        if side in TOP_ROWS:
            start += border(side) + cells(*TOP_ROWS[side])
        if not done.stdout.startswith(start) or not done.stdout.endswith(border(side) + CLOSING):
            failures.append(f"side {side}: output {done.stdout!r}")
            continue
        grid = done.stdout[len(INTRO + ANSWERED + heading(side)):-len(CLOSING)]
        failures += grid_failures(side, grid.split(b"\r\n")[:-1])
    return failures


CHECKS = [every_side_is_magic]

# Cases that end before their input does (by the program's own end or a
# stop), so that a console, where the end of input cannot be typed, can
# type them whole.
CONSOLE_CASES = [
    "three rejections, then 1",
    "a word stops with 106",
]
# Cases typed at a console in each of its code pages.
CODEPAGE_CASES = ["a Greek word stops with 106"]
