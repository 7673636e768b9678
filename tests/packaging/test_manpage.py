"""The manual page named in ARITHMEUM_PAGE formats without a single groff warning,
names itself the way whatis(1) reads it, and has the sections a page of its
section needs."""

import os
import re
import subprocess
import unittest

SECTIONS = {
    "1": ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "EXAMPLES", "SEE ALSO"],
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


class ManualPage(unittest.TestCase):
    def test_clean(self):
        path = os.environ["ARITHMEUM_PAGE"]
        failures = failures_of(path)
        self.assertFalse(failures, f"{path}: " + "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
