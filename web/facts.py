# SPDX-License-Identifier: MIT
"""Writes the page's facts.js: the version, and the words for each exit
status, taken from the EXIT STATUS table of arithmeum-console(7) so that
the page and the manual say the same.

    python3 web/facts.py MANUAL-PAGE VERSION OUTPUT"""

import json
import re
import sys


def plain(line):
    """A troff source line as text: font macros dropped, escapes resolved."""
    line = re.sub(r"^\.(B|I|BR|IR|RB|BI)\s+", "", line)
    line = line.replace('"', "").replace(r"\%", "").replace(r"\-", "-")
    return re.sub(r"\\f[BIRP]", "", line)


def statuses(source):
    """{code or "other": first sentence} from the EXIT STATUS section."""
    section = source.split('.SH "EXIT STATUS"\n', 1)[1].split("\n.SH", 1)[0]
    words = {}
    for entry in section.split(".TP\n")[1:]:
        lines = entry.split("\n.PP", 1)[0].strip().splitlines()
        tag, body = plain(lines[0]), " ".join(plain(line) for line in lines[1:])
        sentence = re.match(r"(.*?)\.(\s|$)", body).group(1)
        codes = re.findall(r"\d+", tag) or ["other"]
        for code in codes:
            words[code] = sentence
    assert {"0", "106", "255", "other"} <= words.keys(), words
    return words


def main(manual, version, output):
    with open(manual, encoding="utf-8") as f:
        words = statuses(f.read())
    with open(output, "w", encoding="utf-8") as f:
        f.write("// SPDX-License-Identifier: MIT\n"
                "// Made by web/facts.py: the version, and the exit statuses in the manual's words.\n"
                f"export const VERSION = {json.dumps(version)};\n"
                f"export const STATUSES = {json.dumps(words, indent=1)};\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
