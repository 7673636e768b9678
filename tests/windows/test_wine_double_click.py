# SPDX-License-Identifier: MIT
"""The double-click rule on wine's console: a program alone on its console
(as Explorer starts it, in a console made for it; here wine starts it
straight on the pseudo-terminal) keeps the window open after its last
line: it writes one more line, the one README.txt and the library's page
quote, and ends with its own status when Enter (or the break key) is pressed. Started from cmd, or with standard output
a pipe, it ends by itself and writes nothing more; after the break key it
ends at once, alone or not."""

import os
import unittest

from tests import languages
from tests.programs import ROOT
from tests.transcripts import transcript
from tests.under_test import ProgramTest, ReadingProgramTest, program_tests
from tests.windows.test_wine_console import (Console, break_at_prompt, differs, dialogue, type_lines,
                                             typed_into_a_pipe, unechoed, visible)
from tests.windows.wine import PREFIX


def quoted(line):
    """The documents that do not quote `line` as it stands on the screen:
    README.txt indented, the library's page as a bold line of its own."""
    documents = {"windows/README.txt": b"\n  %s\n", "man/arithmeum-console.3": b"\n.B %s\n"}
    missing = []
    for path, form in documents.items():
        with open(os.path.join(ROOT, path), "rb") as f:
            if form % line not in f.read():
                missing.append(path)
    return missing


WAITLINE = b"Press Enter to close this window."


def alone(program, case, key=b"\r", language=None):
    """Failures of the case typed at a console the program has alone, and
    `key` pressed once it asks for Enter; in the `language` asked for, if
    one is (None: the original texts), the case's output in it."""
    env = None if language is None else languages.environment(languages.SPOKEN[language])
    console = Console(program, prefix=PREFIX, env=env)
    cuts = type_lines(console, case)
    console.settle()
    shown, failure = unechoed(console, cuts)
    if failure:
        console.finish(1)
        return [failure]
    failures = []
    if not console.alive():
        failures.append(f"ended with status {console.status} without asking for Enter")
    expected = visible(case.stdout)
    asked = visible(shown)[len(expected):]
    failures += differs(visible(shown)[:len(expected)], expected)
    # One line of its own, not ended (Enter ends it), that README.txt quotes;
    # in a language, the catalog's translation of it.
    translation = languages.catalog(language).get(("languages/language.cpp", WAITLINE)) if language else None
    if not asked or b"\n" in asked or b"Enter" not in asked:
        failures.append(f"after its output the program wrote {asked!r}, not one line asking for Enter")
    elif language is not None:
        if asked.strip() != translation:
            failures.append(f"the line asking for Enter is {asked.strip()!r}, not {translation!r}")
    elif quoted(asked.strip()):
        failures.append(f"{', '.join(quoted(asked.strip()))} do not quote the line {asked.strip()!r}")
    os.write(console.fd, key)
    status = console.finish()
    if status != case.status:
        failures.append(f"status {status} after {key!r}, expected {case.status}")
    return failures


def output_a_pipe(program, case):
    """Failures of the case typed at the console while standard output is a
    pipe: the program's bytes alone, and an end without Enter."""
    run, written = typed_into_a_pipe(program, case.stdin.replace(b"\n", b"\r"))
    if run.returncode < 0:
        return ["did not end by itself: it waits with its output a pipe"]
    failures = [] if run.returncode == case.status else [f"status {run.returncode}, expected {case.status}"]
    if written != case.stdout:
        at = transcript.first_difference(written, case.stdout)
        failures.append(f"the pipe got {written[max(0, at - 40):at + 40]!r} at byte {at}")
    return failures


def cases_of(program):
    """The program's first console case and its first that stops with a
    report; for a program that reads nothing, its first case."""
    table = transcript.table(program)
    if not program.reads:
        return table.CASES[:1]
    cases = [case for name in table.CONSOLE_CASES for case in table.CASES if case.name == name]
    return [cases[0]] + [case for case in cases if case.status != 0][:1]


class DoubleClick(ProgramTest):
    def setUp(self):
        self.cases = cases_of(self.program)

    def test_alone_on_its_console_it_waits_for_enter(self):
        for case in self.cases:
            with self.subTest(case.name):
                failures = alone(self.binary, case)
                self.assertFalse(failures, "\n".join(failures))

    def test_alone_it_waits_in_its_language(self):
        for language in languages.SPOKEN:
            with self.subTest(language=language):
                case = languages.case_in(self.cases[0], self.program, language)
                failures = alone(self.binary, case, language=language)
                self.assertFalse(failures, "\n".join(failures))

    def test_the_break_key_ends_the_wait_with_the_programs_status(self):
        failures = alone(self.binary, self.cases[0], b"\x03")
        self.assertFalse(failures, "\n".join(failures))

    def test_started_from_cmd_it_ends_by_itself(self):
        failures = dialogue(self.binary, self.cases[0], prefix=(*PREFIX, "cmd", "/c"))
        self.assertFalse(failures, "\n".join(failures))

    def test_output_a_pipe_it_ends_by_itself(self):
        failures = output_a_pipe(self.binary, self.cases[0])
        self.assertFalse(failures, "\n".join(failures))


class DoubleClickBreak(ReadingProgramTest):
    def test_the_break_key_ends_it_at_once(self):
        failures, _ = break_at_prompt(self.binary, prefix=PREFIX)
        self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(DoubleClick, DoubleClickBreak)


if __name__ == "__main__":
    unittest.main()
