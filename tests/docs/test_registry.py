# SPDX-License-Identifier: MIT
"""Every place that lists the programs in prose agrees with the registry,
programs.txt: the lists the lists target writes between marker lines are
as it writes them (else: run the lists target); a row for each program,
none for a program it does not declare, each with the program's own
description or unit; every list of the programs names them all; every
count of them is theirs. A place left stale when a program comes or goes
fails here with what to write."""

import os
import re
import unittest

from tests.programs import PROGRAMS, REGISTRY, ROOT, listed_descriptions, lists_tool

# The number words of each language the prose is written in, from zero,
# and its word for programs.
COUNTS = {
    "programs": "zero one two three four five six seven eight nine ten eleven twelve".split(),
    "προγράμματα": "μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά οκτώ εννέα δέκα έντεκα δώδεκα".split(),
}


def read(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as f:
        return f.read()


def squeezed(text):
    return " ".join(text.split())


def readme_programs():
    """The README's table of programs, wherever it stands: the rows under
    the heading "| program | what it does |"."""
    lines = read("README.md").split("\n")
    heading = [n for n, line in enumerate(lines) if re.match(r"^\| program +\| what it does +\|$", line)]
    if len(heading) != 1:
        return {"(the table)": f"{len(heading)} tables headed '| program | what it does |'"}
    rows = {}
    for line in lines[heading[0] + 2:]:
        row = re.match(r"^\| `([^`]+)` +\| (.*?) +\|$", line)
        if not row:
            break
        rows[row.group(1)] = row.group(2)
    return rows


def page_programs():
    """The page's list: a link to each program, then its description."""
    found = re.findall(r'<a href="#([^"]+)">\1</a>(.*?)</li>', read("web/index.html"), re.S)
    return {name: squeezed(description) for name, description in found}


def windows_programs():
    """The Windows README's list: "  NAME.exe  description", its
    continuation lines indented further."""
    lines = read("windows/README.txt").split("\n")
    rows, _ = listed_descriptions(lines, r"^  (\S+)\.exe +(\S.*)$", r"^ {4,}\S")
    return rows


def manual_programs():
    """Each program page's NAME line, by the page's program."""
    rows = {}
    for page in sorted(os.listdir(os.path.join(ROOT, "man"))):
        if page.endswith(".1"):
            text = read(f"man/{page}").split("\n")
            at = text.index(".SH NAME") if ".SH NAME" in text else -2
            name, _, description = text[at + 1].partition(" \\- ")
            rows[name] = description.replace("\\-", "-")
    return rows


def manual_units():
    return {name: unit for unit, name in
            re.findall(r"^\.B ([0-9A-F]{4})\n\.I (\w+)/\2\.cpp$", read("man/arithmeum-console.7"), re.M)}


def mismatches(place, found, wanted):
    """What `place` says against what the registry says, row by row."""
    failures = []
    for name, value in wanted.items():
        if name not in found:
            failures.append(f"{place}: no row for {name}; write {value!r}")
        elif found[name] != value:
            failures.append(f"{place}: {name} has {found[name]!r}; write {value!r}")
    failures += [f"{place}: a row for {name}, which programs.txt does not declare"
                 for name in found if name not in wanted]
    return failures


def prose_texts():
    """The tree's text files that may name the programs, each with its text:
    all but the build folders, the history (NEWS.md) and the registry itself."""
    for folder, folders, files in os.walk(ROOT):
        folders[:] = [f for f in folders if not f.startswith((".", "build")) and f != "node_modules"]
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), ROOT)
            if relative in ("NEWS.md", "programs.txt"):
                continue
            try:
                yield relative, read(relative)
            except UnicodeDecodeError:
                continue  # no text


def paragraphs(text):
    """Blocks apart from blank lines, a manual page's also at its paragraph macros."""
    return re.split(r"\n\s*\n|\n(?=\.(?:SH|SS|PP|P|TP|IP)\b)", text)


class Registry(unittest.TestCase):
    def test_the_lists_are_current(self):
        # Every list between marker lines as the lists target writes it.
        stale = lists_tool().stale(ROOT)
        self.assertFalse(stale, "\n".join(stale))

    def test_each_program_has_its_files_and_its_test_facts(self):
        # What the configure asks of a program's folder (cmake/programs.cmake),
        # checked here too for the tests run by hand.
        failures = [f"{name}/facts.py: no Program class for {name}" for name in REGISTRY if name not in PROGRAMS]
        for name, declared in REGISTRY.items():
            wanted = [f"{name}/{name}.cpp", f"man/{name}.1", f"{name}/facts.py", f"{name}/cases.py"]
            if declared.reads != "nothing":
                wanted.append(f"{name}/corpus")
            failures += [f"{relative} is missing" for relative in wanted
                         if not os.path.exists(os.path.join(ROOT, relative))]
        self.assertFalse(failures, "\n".join(failures))

    def test_descriptions(self):
        wanted = {name: declared.description for name, declared in REGISTRY.items()}
        failures = (mismatches("README.md's table of programs", readme_programs(), wanted)
                    + mismatches("web/index.html", page_programs(), wanted)
                    + mismatches("windows/README.txt", windows_programs(), wanted)
                    + mismatches("man/*.1, NAME", manual_programs(), wanted))
        self.assertFalse(failures, "\n".join(failures))

    def test_units(self):
        wanted = {name: f"{declared.unit:04X}" for name, declared in REGISTRY.items()}
        failures = mismatches("man/arithmeum-console.7's units", manual_units(), wanted)
        self.assertFalse(failures, "\n".join(failures))

    def test_every_list_names_every_program(self):
        # A paragraph that names all the programs but one is a list of them
        # that left one out; a program's own page lists the others only.
        failures = []
        for relative, text in prose_texts():
            own = os.path.basename(relative).rsplit(".", 1)[0]
            for paragraph in paragraphs(text):
                missing = [name for name in REGISTRY
                           if name != own and not re.search(rf"\b{name}\b", paragraph)]
                if len(missing) != 1:
                    continue
                first = min(m.start() for m in re.finditer("|".join(rf"\b{n}\b" for n in REGISTRY), paragraph))
                line = text.count("\n", 0, text.index(paragraph) + first) + 1
                failures.append(f"{relative}:{line}: this list of programs leaves out {missing[0]}")
        self.assertFalse(failures, "\n".join(failures))

    def test_every_count_of_the_programs(self):
        failures = []
        for noun, words in COUNTS.items():
            count = words[len(REGISTRY)]
            phrase = re.compile(r"\b(" + "|".join(words) + r")((?:\s+\w+){0,3}?\s+" + noun + r")\b", re.I)
            for relative, text in prose_texts():
                if relative.startswith("tests" + os.sep):
                    continue  # the tests count registries of their own
                for found in phrase.finditer(text):
                    if found.group(1).lower() != count:
                        line = text.count("\n", 0, found.start()) + 1
                        failures.append(f"{relative}:{line}: {squeezed(found.group(0))!r}; "
                                        f"there are {count} {noun}")
        self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
