# SPDX-License-Identifier: MIT
"""Writes the C++ table of every program's reference dialogue, taken from
the test suite's program module, for the in-process fail-at-k sweep.

    python3 -m tests.reliability.reference_dialogues OUTPUT.cpp
"""

import sys

from tests.programs import PROGRAMS


def quoted(text):
    """A C++ string literal of the text."""
    escaped = "".join(ch if 32 <= ord(ch) < 127 and ch not in '"\\' else f"\\{ord(ch):03o}" for ch in text)
    return f'"{escaped}"'


def table():
    routines = [f"void {program.name.upper()}();" for program in PROGRAMS.values()]
    entries = [f"        {{{quoted(p.name)}, {p.name.upper()}, 0x{p.unit:04X},\n"
               f"         {{{', '.join(quoted(line) for line in p.reference)}}}}},"
               for p in PROGRAMS.values()]
    return "\n".join([
        "// Made by tests/reliability/reference_dialogues.py from the test suite's",
        "// program module: each program's reference dialogue and its unit.",
        '#include "dialogues.h"',
        "",
        *routines,
        "",
        "const std::vector<DIALOGUE>& DIALOGUES()",
        "{",
        "    static const std::vector<DIALOGUE> ALL = {",
        *entries,
        "    };",
        "    return ALL;",
        "}",
        "",
    ])


if __name__ == "__main__":
    with open(sys.argv[1], "w") as f:
        f.write(table())
