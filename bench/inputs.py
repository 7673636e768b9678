# SPDX-License-Identifier: MIT
"""Usage: inputs.py mirrorword|digisort COUNT - a long dialogue on stdout.

mirrorword: COUNT sequences of 1 to 20 letters, every other one a
palindrome, each followed by the answer "y"; the last answer is "n".
digisort: COUNT lines of 20 two-digit numbers, each followed by the answer
"y"; the last answer is "n", then "y" to the closing question.
The same COUNT always gives the same bytes.
"""

import random
import sys


def mirrorword(count, pick):
    lines = []
    for n in range(count):
        half = "".join(pick.choice("abcdefghij") for _ in range(pick.randint(1, 10)))
        sequence = half + half[::-1] if n % 2 == 0 else half + "xy"
        lines += [sequence[:20], "y"]
    lines[-1] = "n"
    return lines


def digisort(count, pick):
    lines = []
    for _ in range(count):
        lines += [" ".join(str(pick.randint(10, 99)) for _ in range(20)), "y"]
    lines[-1] = "n"
    return lines + ["y"]


def main():
    program, count = sys.argv[1], int(sys.argv[2])
    lines = {"mirrorword": mirrorword, "digisort": digisort}[program](count, random.Random(count))
    sys.stdout.buffer.write("".join(line + "\n" for line in lines).encode("ascii"))


main()
