#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes every list of the programs (programs.txt) and of the languages
(po/LINGUAS) that the tracked documents hold, between marker lines:

    <!-- begin NAME -->  ...  <!-- end NAME -->   Markdown and HTML
    .\\" begin NAME       ...  .\\" end NAME       manual pages
    ## begin NAME        ...  ## end NAME         plain text (the Windows ZIP leaves them out)

What stands between a pair is made here and nothing else; the rest of the
file is left as it is. `cmake --build <build> --target lists` runs it:

    python3 tools/lists.py ROOT            rewrite the blocks
    python3 tools/lists.py --check ROOT    name the stale blocks, exit 1 if any

The page's choice of language is not committed: the page's build writes it
(page ROOT INDEX-IN INDEX-OUT LANGUAGES-JS)."""

import dataclasses
import json
import os
import re
import sys
import textwrap

MARKERS = {
    "markup": ("<!-- begin {} -->", "<!-- end {} -->"),
    "roff": ('.\\" begin {}', '.\\" end {}'),
    "text": ("## begin {}", "## end {}"),
}
KINDS = {".md": "markup", ".html": "markup", ".1": "roff", ".3": "roff", ".7": "roff", ".txt": "text"}


@dataclasses.dataclass(frozen=True)
class Program:
    name: str
    unit: str           # four hexadecimal digits
    reads: str
    description: str


@dataclasses.dataclass(frozen=True)
class Language:
    code: str           # as po/LINGUAS names it
    lang: str           # as HTML's lang names it
    locale: str         # a locale that asks for it, from the catalog's Language
    english: str        # its name in English, the catalog's Language-Team
    own: str            # its name in itself, the catalog's X-Language-Name


def registry(root):
    """The programs of programs.txt, in its order."""
    programs = []
    with open(os.path.join(root, "programs.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, unit, reads, description = line.split(None, 3)
                programs.append(Program(name, unit[2:], reads, description.strip()))
    return programs


def header(path):
    """The header fields of a PO file (its first entry's msgstr)."""
    with open(path, encoding="utf-8") as f:
        first = f.read().split("\n\n", 1)[0]
    text = "".join(re.findall(r'^"(.*)"$', first, re.M)).replace("\\n", "\n")
    return dict(line.split(": ", 1) for line in text.split("\n") if ": " in line)


def bcp47(code):
    """A catalog's code as a language tag: el@latin is el-Latn."""
    return code.replace("_", "-").replace("@latin", "-Latn")


def languages(root):
    """The languages of po/LINGUAS, in its order, each from its catalog."""
    found = []
    with open(os.path.join(root, "po", "LINGUAS"), encoding="utf-8") as f:
        codes = [line.strip() for line in f if re.match(r"^[a-z]", line)]
    for code in codes:
        fields = header(os.path.join(root, "po", f"{code}.po"))
        # ll_CC@modifier names the locale ll_CC.UTF-8@modifier.
        named, at, modifier = fields.get("Language", code).partition("@")
        found.append(Language(code=code, lang=bcp47(code), locale=f"{named}.UTF-8{at}{modifier}",
                              english=fields.get("Language-Team", code).split(" <")[0],
                              own=fields.get("X-Language-Name", code)))
    return found


def roff(text):
    return text.replace("-", "\\-")


def listed(items, conjunction, end):
    """Roff lines of a list in prose, "a, b and c" (each item its lines),
    `end` after its last item."""
    lines = []
    for n, item in enumerate(items):
        after = end if n == len(items) - 1 else "" if n == len(items) - 2 else ","
        lines += item[:-1] + [item[-1] + after]
        if n == len(items) - 2:
            lines.append(conjunction)
    return lines


# Each block by its name: what it holds, made from the registry and the
# languages, for the file it stands in.

def readme_programs(programs, page):
    width = max(len(f"`{p.name}`") for p in programs + [Program("program", "", "", "")])
    width = max(width, len("program"))
    rows = [f"| {'program'.ljust(width)} | what it does |", f"|{'-' * (width + 2)}|--------------|"]
    return rows + [f"| {('`' + p.name + '`').ljust(width)} | {p.description} |" for p in programs]


def readme_playing(programs, page, root):
    rows = []
    for p in programs:
        with open(os.path.join(root, p.name, "playing.md"), encoding="utf-8") as f:
            text = " ".join(re.sub(r"<!--.*?-->", "", f.read(), flags=re.S).split())
        link = f"[{p.name}(1)](man/{p.name}.1)"
        rows += textwrap.wrap(f"`{p.name}`: {text} {link}", width=76, initial_indent="- ",
                              subsequent_indent="  ", break_long_words=False, break_on_hyphens=False)
    return rows


def page_programs(programs, page):
    return [f'    <li><a href="#{p.name}">{p.name}</a> {p.description}</li>' for p in programs]


def windows_programs(programs, page):
    rows = []
    for p in programs:
        rows += textwrap.wrap(p.description, width=74, initial_indent=f"  {p.name}.exe".ljust(18),
                              subsequent_indent=" " * 18, break_on_hyphens=False)
    return rows


def tree_programs(programs, page):
    return ["    " + " ".join(f"{p.name}/" for p in programs)]


def see_also(programs, page):
    """A program's page: the conventions, then the other programs; the
    conventions' page: every program, then the library's page."""
    own = os.path.basename(page).rsplit(".", 1)[0]
    names = sorted(p.name for p in programs if p.name != own)
    pages = [f"{roff(name)} (1)" for name in names]
    if page.endswith(".7"):
        pages.append("arithmeum\\-console (3)")
    else:
        pages.insert(0, "arithmeum\\-console (7)")
    return [f".BR \\%{entry}," for entry in pages[:-1]] + [f".BR \\%{pages[-1]}"]


def console_programs(programs, page):
    return listed([[f".BR \\%{roff(p.name)} (1)"] for p in programs], "and", ",")


def console_units(programs, page):
    lines = []
    for p in programs:
        lines += [".TQ", f".B {p.unit}", f".I {p.name}/{p.name}.cpp"]
    return lines


def manual_languages(languages, page):
    """The languages with a translation, each with a locale that asks for it."""
    items = [[f".B {roff(language.code)}", f"({language.english}, such as",
              f".BR {roff(language.locale)} )"] for language in languages]
    return listed(items, "or", ".")


BLOCKS = {
    ("README.md", "programs"): readme_programs,
    ("README.md", "playing"): readme_playing,
    ("web/index.html", "programs"): page_programs,
    ("windows/README.txt", "programs"): windows_programs,
    ("CONTRIBUTING.md", "programs"): tree_programs,
    ("man/*.1", "see-also"): see_also,
    ("man/arithmeum-console.7", "see-also"): see_also,
    ("man/arithmeum-console.7", "programs"): console_programs,
    ("man/arithmeum-console.7", "units"): console_units,
    ("man/*.1", "languages"): manual_languages,
    ("man/arithmeum-console.7", "languages"): manual_languages,
}


def documents(root):
    """The files that hold blocks, relative to the root."""
    pages = sorted(f"man/{name}" for name in os.listdir(os.path.join(root, "man")) if name.endswith(".1"))
    fixed = sorted({place for place, _ in BLOCKS if "*" not in place})
    return fixed + pages


def maker(relative, name):
    for (place, block), make in BLOCKS.items():
        if block == name and (place == relative or (place == "man/*.1" and relative.endswith(".1"))):
            return make
    return None


def rewritten(root, relative, text):
    """The file's text with every block made anew, and the problems found:
    a block that nothing makes, a begin without its end."""
    kind = KINDS[os.path.splitext(relative)[1]]
    begin, end = MARKERS[kind]
    programs, spoken = registry(root), languages(root)
    problems, out, at = [], [], 0
    for found in marker(begin).finditer(text):
        name = found.group(1)
        closing = re.compile(r"^[ \t]*" + re.escape(end.format(name)) + "$", re.M).search(text, found.end())
        if closing is None:
            problems.append(f"{relative}: '{found.group(0).strip()}' has no '{end.format(name)}'")
            continue
        make = maker(relative, name)
        if make is None:
            problems.append(f"{relative}: no list is made for the block '{name}'")
            continue
        if make is readme_playing:
            lines = make(programs, relative, root)
        elif make is manual_languages:
            lines = make(spoken, relative)
        else:
            lines = make(programs, relative)
        out += [text[at:found.end()], "\n", "\n".join(lines), "\n"]
        at = closing.start()
    out.append(text[at:])
    return "".join(out), problems


def marker(line):
    """The pattern of a marker line, indented or not; its group the block's name."""
    return re.compile(r"^[ \t]*" + re.escape(line).replace(r"\{\}", r"([a-z-]+)") + "$", re.M)


def blocks_in(text, relative):
    return marker(MARKERS[KINDS[os.path.splitext(relative)[1]]][0]).findall(text)


def stale(root):
    """What `rewrite` would change, as messages; empty when all is current."""
    messages = []
    for relative in documents(root):
        with open(os.path.join(root, relative), encoding="utf-8", newline="") as f:
            text = f.read()
        new, problems = rewritten(root, relative, text)
        messages += problems
        wanted = {name for (place, name) in BLOCKS
                  if place == relative or (place == "man/*.1" and relative.endswith(".1"))}
        missing = sorted(wanted - set(blocks_in(text, relative)))
        messages += [f"{relative}: no block '{name}'" for name in missing]
        if new != text:
            messages.append(f"{relative} is stale: run the lists target (cmake --build <build> --target lists)")
    return messages


def rewrite(root):
    problems = []
    for relative in documents(root):
        path = os.path.join(root, relative)
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        new, found = rewritten(root, relative, text)
        problems += found
        if new != text:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(new)
            print(f"lists: {relative} rewritten")
    return problems


def page(root, index_in, index_out, script):
    """The page's index.html with an option for each language, and the
    script that gives each its locale and its text's language."""
    spoken = languages(root)
    with open(index_in, encoding="utf-8") as f:
        text = f.read()
    options = "".join(f'\n    <option value="{language.code}" lang="{language.lang}">{language.own}</option>'
                      for language in spoken)
    mark = "\n    <!-- the build adds an option for each language of po/LINGUAS -->"
    assert mark in text, f"{index_in} has no line '{mark.strip()}'"
    with open(index_out, "w", encoding="utf-8") as f:
        f.write(text.replace(mark, options))
    table = {language.code: {"locale": language.locale, "lang": language.lang} for language in spoken}
    with open(script, "w", encoding="utf-8") as f:
        f.write("// SPDX-License-Identifier: MIT\n"
                "// Made by tools/lists.py from po/LINGUAS: the languages with a translation.\n"
                f"export const TRANSLATIONS = {json.dumps(table, indent=1)};\n")


def main(arguments):
    if arguments[:1] == ["--check"]:
        messages = stale(arguments[1])
        print("\n".join(messages) or "lists: every list is current")
        return 1 if messages else 0
    if arguments[:1] == ["page"]:
        page(*arguments[1:])
        return 0
    problems = rewrite(arguments[0])
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
