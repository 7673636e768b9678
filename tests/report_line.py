# SPDX-License-Identifier: MIT
"""The run-time error report line as the tests write and look for it:
"Runtime error NNN at UUUU:LLLL." and CR LF, the code in three digits, the
unit and the line in four upper-case hexadecimal digits each."""

import re

WORDS = b"Runtime error"
# The report as a document quotes it, without its line end.
QUOTED = re.compile(WORDS + rb" (?P<code>\d{3}) at (?P<unit>[0-9A-F]{4}):(?P<line>[0-9A-F]{4})\.")
LINE = re.compile(QUOTED.pattern + rb"\r\n")
ANYLINE = b"????"  # in an expected report: any four hexadecimal digits


def report(code, unit, line=None):
    """The report line; with no line, ANYLINE stands for the line number."""
    where = ANYLINE.decode() if line is None else f"{line:04X}"
    return f"{WORDS.decode()} {code:03d} at {unit:04X}:{where}.\r\n".encode()


def matches(expected, got):
    """Whether the bytes `got` are the `expected` ones, each ANYLINE in
    them standing for any four hexadecimal digits."""
    pattern = re.escape(expected).replace(re.escape(ANYLINE), rb"[0-9A-F]{4}")
    return re.fullmatch(pattern, got) is not None


def last(output):
    """For output that ends with a report line, and has no report's words
    before it: the bytes before the report and its code. None otherwise."""
    found = LINE.search(output, max(0, len(output) - len(report(0, 0, 0))))
    if found is None or found.end() != len(output) or WORDS in output[:found.start()]:
        return None
    return output[:found.start()], int(found.group("code"))
