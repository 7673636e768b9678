# SPDX-License-Identifier: MIT
"""A program on a real terminal: every question is on the screen while the
program waits for its answer, through whole dialogues to their status; the
reference dialogue gives a terminal the bytes and status a pipe gets, and
so does a reading program's long run on a terminal that stops taking
output for a while."""

import signal
import subprocess
import termios
import time
import unicodedata
import unittest

from tests import languages
from tests.terminal import stopped_job
from tests.terminal.dialogue_steps import run_steps
from tests.terminal.pty_harness import Terminal
from tests.under_test import ProgramTest, ReadingProgramTest, program_tests

IUTF8 = getattr(termios, "IUTF8", 0o40000)  # Linux's value; older Pythons lack the name


def written(steps):
    return b"".join(shown for shown, _ in steps)


def utf8_mode():
    """The terminal in UTF-8 mode, as today's terminals are."""
    attrs = termios.tcgetattr(0)
    attrs[0] |= IUTF8
    termios.tcsetattr(0, termios.TCSANOW, attrs)


class TerminalTest(ProgramTest):
    def run_dialogue(self, steps, status=0, after=b"", before_exec=None):
        """The steps on a fresh terminal, then the status, and the screen:
        what the steps show, then `after`."""
        terminal = Terminal(self.binary, before_exec=before_exec)
        failures = run_steps(terminal, steps)
        ended = terminal.finish()
        self.assertFalse(failures, "\n".join(failures))
        self.assertEqual(ended, status)
        self.assertEqual(terminal.screen, written(steps) + after)


class Reference(TerminalTest):
    def test_reference_dialogue_as_through_a_pipe(self):
        typed = self.program.typed_reference()
        piped = subprocess.run([self.binary], input=typed, stdout=subprocess.PIPE, timeout=10)
        terminal = Terminal(self.binary)
        if typed:
            # Typed once the program waits: its terminal settings are made by then.
            end = time.monotonic() + 5
            while not terminal.waiting_for_input() and time.monotonic() < end:
                terminal.read_for(0.02)
            terminal.type(typed)
        status = terminal.finish()
        self.assertEqual((status, terminal.screen), (piped.returncode, piped.stdout))


class Dialogues(TerminalTest):
    """The program's own dialogues on a terminal (its facts' terminal_dialogues())."""
    @classmethod
    def applies_to(cls, program):
        return bool(program.terminal_dialogues()) and super().applies_to(program)

    def test_dialogues(self):
        for dialogue in self.program.terminal_dialogues():
            with self.subTest(dialogue.name):
                self.run_dialogue(dialogue.steps, dialogue.status, dialogue.after,
                                  before_exec=utf8_mode if dialogue.utf8 else None)


def display_width(text):
    """Columns on a terminal: two for a wide character, none for a combining one."""
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in "WF" else 1
               for c in text)


def marks(line):
    """The columns on screen that the dialogues line up: each bar, and the
    text after each colon and its blanks (the colon stands after its word
    or before the blanks, as the language writes it; what follows lines up)."""
    columns = []
    for at, c in enumerate(line):
        if c == "|":
            columns.append(display_width(line[:at]))
        elif c == ":":
            after = at + 1
            while after < len(line) and line[after] == " ":
                after += 1
            columns.append(display_width(line[:after]))
    return columns


def aligned(lines):
    """Pairs of lines of one block (no empty line between), one or two
    apart, whose marks stand in the same columns: the prompts of one
    block, the cells of a grid."""
    return [(i, j) for i in range(len(lines)) for j in (i + 1, i + 2)
            if j < len(lines) and all(lines[i:j + 1])
            and marks(lines[i]) and marks(lines[i]) == marks(lines[j])]


def underlines(lines):
    """The lines of hyphens as wide as the line above them."""
    return [i for i in range(1, len(lines))
            if lines[i] and set(lines[i]) == {"-"} and display_width(lines[i]) == display_width(lines[i - 1])]


class ColumnsInEachLanguage(TerminalTest):
    """The reference dialogue on a UTF-8 terminal with echo, answered line by
    line as a user types: in each language the columns that line up in the
    original line up on the screen, counted in characters, not bytes."""

    def screen_lines(self, setting):
        terminal = Terminal(self.binary, echo=True, before_exec=utf8_mode,
                            env=languages.environment(setting))
        for answer in self.program.reference:
            terminal.settle()
            terminal.type(answer.encode() + b"\n")
        self.assertEqual(terminal.finish(), 0)
        # The program's CR LF and the echo's LF each end a line on screen.
        return terminal.screen.decode().replace("\r\n", "\n").split("\n")

    def test_reference_dialogue_lines_up(self):
        original = self.screen_lines(languages.ORIGINAL["unset"])
        for language, setting in languages.SPOKEN.items():
            with self.subTest(language=language):
                lines = self.screen_lines(setting)
                self.assertEqual(len(lines), len(original))
                for i, j in aligned(original):
                    self.assertTrue(marks(lines[i]), f"no colon or bar left in {lines[i]!r}")
                    self.assertEqual(marks(lines[i]), marks(lines[j]), f"\n{lines[i]}\n{lines[j]}")
                for i in underlines(original):
                    self.assertEqual(display_width(lines[i]), display_width(lines[i - 1]),
                                     f"\n{lines[i - 1]}\n{lines[i]}")


class StoppedTerminal(TerminalTest, ReadingProgramTest):
    """A long run (some 50 KB of output, more than a pseudo-terminal holds
    unread) on a terminal that is not read until the program is blocked
    writing to it. Stopped and continued there, the screen holds exactly the
    bytes of the same run into a pipe, and the status is 0; the break key
    there gives 255, no report, and the start of those bytes up to the end
    of a statement."""
    longMessage = False  # the screens are too long to show whole
    OUTPUT = 50000
    STOPS = [("SIGSTOP", signal.SIGSTOP), ("SIGTSTP (Ctrl-Z)", signal.SIGTSTP), ("SIGTTOU", signal.SIGTTOU)]

    @classmethod
    def setUpClass(cls):
        super().setUpClass()

        def piped(cycles):
            return subprocess.run([cls.binary], input=cls.program.typed_cycles(cycles),
                                  stdout=subprocess.PIPE, timeout=30)
        cls.per_cycle = len(piped(2).stdout) - len(piped(1).stdout)
        cls.cycles = cls.OUTPUT // cls.per_cycle + 1 if cls.per_cycle > 0 else 1
        cls.typed = cls.program.typed_cycles(cls.cycles)
        cls.piped = piped(cls.cycles)

    def needs_a_long_run(self):
        """The dialogue's cycles add up to the long run."""
        size = len(self.piped.stdout)
        self.assertGreater(size, self.OUTPUT, f"{self.program.name}'s cycle ({self.program.name}/facts.py) writes "
                           f"{self.per_cycle} bytes, and the run of {self.cycles} with the ending {size}; the "
                           f"stopped terminal needs more than {self.OUTPUT}: a cycle that writes and comes back "
                           "to its first question, a question the program asks again")

    def test_stopped_and_continued(self):
        self.needs_a_long_run()
        self.assertEqual(self.piped.returncode, 0)
        for name, stop in self.STOPS:
            with self.subTest(name):
                screen, status, failures = stopped_job.run_blocked(
                    self.binary, self.typed, stopped_job.stop_and_continue(stop))
                self.assertFalse(failures, "\n".join(failures))
                self.assertEqual(status, 0)
                piped = self.piped.stdout
                at = next((i for i, (a, b) in enumerate(zip(screen, piped)) if a != b),
                          min(len(screen), len(piped)))
                self.assertEqual(screen, piped, f"{len(screen)} bytes on the screen, {len(piped)} "
                                 f"into a pipe; from byte {at}: {screen[at:at + 50]!r} against "
                                 f"{piped[at:at + 50]!r}")

    def test_break_key_while_blocked(self):
        self.needs_a_long_run()
        ends, traced = stopped_job.statement_ends(self.binary, self.typed)
        self.assertEqual((traced, max(ends)), (0, len(self.piped.stdout)), "the traced terminal run")
        screen, status, failures = stopped_job.run_blocked(self.binary, self.typed, stopped_job.break_key)
        self.assertFalse(failures, "\n".join(failures))
        self.assertEqual(status, 255)
        self.assertTrue(self.piped.stdout.startswith(screen),
                        f"the screen is no start of the run's bytes: it ends {screen[-60:]!r}")
        self.assertIn(len(screen), ends, f"the screen ends inside a statement: {screen[-60:]!r}")


load_tests = program_tests(*TerminalTest.__subclasses__())


if __name__ == "__main__":
    unittest.main()
