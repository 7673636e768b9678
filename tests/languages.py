# SPDX-License-Identifier: MIT
"""The languages the programs speak besides their original texts: each
language's catalog (po/<language>.po), the settings of the environment that
ask for it, and a program's original output put into it by its catalog."""

import dataclasses
import os
import re

from tests.programs import ROOT, lists_tool

PO = os.path.join(ROOT, "po")
VARIABLES = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")


def catalogs():
    """The languages of po/LINGUAS, as the lists target reads them
    (tools/lists.py): each with its code and a locale that asks for it."""
    return lists_tool().languages(ROOT)


# The ways a reader asks for a language, one after the other for the
# languages in turn, so that each variable is tried.
WAYS = (
    lambda language: {"LANG": language.locale},
    lambda language: {"LC_MESSAGES": language.locale, "LANG": "fr_FR.UTF-8"},
    lambda language: {"LC_ALL": language.locale, "LANG": "C"},
    lambda language: {"LANG": "fr_FR.UTF-8", "LANGUAGE": f"de:{language.code}"},
)
# How a reader asks for each language of po/LINGUAS.
SPOKEN = {language.code: WAYS[n % len(WAYS)](language) for n, language in enumerate(catalogs())}
# Settings that leave the original texts, byte for byte.
ORIGINAL = {
    "unset": {},
    "C": {"LANG": "C"},
    "C.UTF-8, LANGUAGE ignored": {"LC_ALL": "C.UTF-8", "LANG": "el_GR.UTF-8", "LANGUAGE": "el"},
    "POSIX, LANGUAGE ignored": {"LANG": "POSIX", "LANGUAGE": "el:en"},
    "unknown language": {"LANG": "fr_FR.UTF-8"},
    "el@latin, the original's name, in LANGUAGE": {"LANG": "el_GR.UTF-8", "LANGUAGE": "el@latin:en"},
    "the locale's latin modifier": {"LC_MESSAGES": "el_GR.UTF-8@latin", "LANG": "en_US.UTF-8"},
}
# Latin words that a Greek text keeps: the project's name, a key's name,
# the signature and the run-time error report.
KEPT_LATIN = {"Arithmeum", "enter", "Orvane", "Runtime", "error"}


def environment(setting):
    """This process's environment with only `setting`'s language variables."""
    kept = {name: value for name, value in os.environ.items() if name not in VARIABLES}
    return {**kept, **setting}


def unquoted(pieces):
    """A PO string, given as its quoted pieces, as bytes."""
    text = "".join(pieces)
    return text.encode().decode("unicode_escape").encode("latin-1").decode().encode()


def catalog(language, context=""):
    """{(source file, original): translation} of the language's texts of
    the `context` (a key, the decimal mark; "" for the texts shown as they
    stand), as bytes; fuzzy and untranslated entries left out, as gettext
    does."""
    with open(os.path.join(PO, f"{language}.po"), encoding="utf-8") as f:
        entries = f.read().split("\n\n")
    found = {}
    for entry in entries:
        lines = entry.strip().split("\n")
        files = [name for line in lines if line.startswith("#: ") for name in line[3:].split()]
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in lines)
        strings = {"msgctxt": [], "msgid": [], "msgstr": []}
        keyword = None
        for line in lines:
            if match := re.match(r'^(msgctxt|msgid|msgstr) "(.*)"$', line):
                keyword = match.group(1)
                strings[keyword].append(match.group(2))
            elif keyword and (match := re.match(r'^"(.*)"$', line)):
                strings[keyword].append(match.group(1))
        original, translation = unquoted(strings["msgid"]), unquoted(strings["msgstr"])
        if original and translation and not fuzzy and unquoted(strings["msgctxt"]).decode() == context:
            for name in files:
                found[(name, original)] = translation
    return found


def messages(program, language, context=""):
    """The program's (original, translation) pairs, the longest original first."""
    source = f"{program.name}/{program.name}.cpp"
    pairs = [(original, translation) for (name, original), translation in catalog(language, context).items()
             if name == source]
    return sorted(pairs, key=lambda pair: -len(pair[0]))


def key(language, original):
    """The key the language names for the original's key, as bytes; a
    capital that no program takes is the capital of the small key's."""
    keys = {original: translation for (_, original), translation in catalog(language, "key").items()}
    if original.encode() in keys or original == original.lower():
        return keys.get(original.encode(), original.encode())
    return key(language, original.lower()).decode().upper().encode()


def keys_in(case, program, language):
    """A case whose answers "<n>" name keys, in the language: those keys
    typed as the language names them, the output in its texts; for None,
    the original's keys and texts."""
    stdin = re.sub(rb"<(.)>", lambda found: found.group(1) if language is None
                   else key(language, found.group(1).decode()), case.stdin)
    case = dataclasses.replace(case, stdin=stdin)
    return case if language is None else case_in(case, program, language)


def translated(data, program, language):
    """The program's original output `data` with every text of its catalog
    replaced by its translation, and the decimal point of its numbers by
    the language's mark: what the program writes in that language."""
    table = dict(messages(program, language))
    # Tried in order at each place, so a longer text wins over one inside it.
    texts = re.compile(b"|".join(re.escape(original) for original in table))
    data = texts.sub(lambda found: table[found.group(0)], data)
    mark = {original: mark for (_, original), mark in catalog(language, "decimal mark").items()}.get(b".", b".")
    return re.sub(rb"(?<=[0-9])\.(?=[0-9])", lambda _: mark, data)


def reference_output(program, language):
    """The reference dialogue's expected bytes in the language, as written
    out in the program's folder, PROGRAM/reference/LANGUAGE.out; None when
    no reader has written them yet."""
    try:
        with open(program.folder("reference", f"{language}.out"), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def case_in(case, program, language):
    """A transcript case with its expected output in the language."""
    return dataclasses.replace(case, stdout=translated(case.stdout, program, language))


def untranslated(data, program, language):
    """The program's texts whose translation differs that `data` shows in
    their original form, and for Greek the Latin words it should not hold."""
    slipped = [original.decode() for original, translation in messages(program, language)
               if original != translation and len(original.strip()) > 3 and original in data]
    if language == "el":
        slipped += [word for word in re.findall(r"[A-Za-z]{3,}", data.decode(errors="replace"))
                    if word not in KEPT_LATIN]
    return slipped
