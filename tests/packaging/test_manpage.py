# SPDX-License-Identifier: MIT
"""A manual page (the one CTest names in ARITHMEUM_PAGE, or else each) formats without a single groff warning,
names itself the way whatis(1) reads it, has the sections a page of its
section needs, and never breaks the name of a page it refers to, such as
oddsquare(1), across two lines with a hyphen at any usual width."""

import os
import re
import subprocess
import unittest

from tests.under_test import each

SECTIONS = {
    "1": ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "ENVIRONMENT", "EXAMPLES", "SEE ALSO"],
    "3": ["NAME", "LIBRARY", "SYNOPSIS", "DESCRIPTION", "ERRORS", "EXAMPLES", "SEE ALSO"],
    "7": ["NAME", "DESCRIPTION", "SEE ALSO"],
}


def failures_of(path):
    name, section = os.path.basename(path).rsplit(".", 1)
    failures = []
    try:
        done = subprocess.run(["groff", "-ww", "-z", "-man", path], capture_output=True, text=True)
        if done.returncode != 0 or done.stderr:
            failures.append(f"groff -ww -z -man: status {done.returncode}\n{done.stderr}")
    except FileNotFoundError:
        failures.append("groff is not installed")

    failures += hyphenated_references(path)

    with open(path, encoding="utf-8") as f:
        source = f.read().splitlines()
    headings = [re.sub(r'^\.SH\s+"?(.*?)"?$', r"\1", line) for line in source if line.startswith(".SH")]
    missing = [s for s in SECTIONS[section] if s not in headings]
    if missing:
        failures.append(f"missing sections: {', '.join(missing)}")
    if "NAME" in headings:
        after = source[source.index(".SH NAME") + 1]
        if not after.startswith(f"{name} \\- "):
            failures.append(f"NAME line is not '{name} \\- ...': {after!r}")
    return failures


def hyphenated_references(path):
    """A reference broken at a line end: "odd-" then "square(1)" on the next line."""
    failures = []
    for width in (60, 64, 72, 78, 80):
        try:
            done = subprocess.run(["groff", "-man", "-Tascii", "-P-cbou", f"-rLL={width}n", path],
                                  capture_output=True, text=True)
        except FileNotFoundError:
            return failures  # said above: groff is not installed
        rendered = done.stdout.split("\n")
        for above, below in zip(rendered, rendered[1:]):
            if re.search(r"[a-z]-$", above) and re.match(r"\s*[a-z]+\([0-9]\)", below):
                failures.append(f"at width {width}, a page name is hyphenated: "
                                f"{above.strip()!r} / {below.strip()!r}")
    return failures


class ManualPage(unittest.TestCase):
    def test_clean(self):
        for path in each("PAGE"):
            with self.subTest(os.path.basename(path)):
                failures = failures_of(path)
                self.assertFalse(failures, f"{path}: " + "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
