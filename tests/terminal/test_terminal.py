"""A program on a real terminal: every question is on the screen while the
program waits for its answer, through whole dialogues to their status; the
reference dialogue gives a terminal the bytes and status a pipe gets."""

import subprocess
import time
import unittest

from tests.programs import CUBESUM, DIGISORT, FRACTCALC, MIRRORWORD, ODDSQUARE, under_test
from tests.terminal.dialogue_steps import run_steps
from tests.terminal.pty_harness import Terminal


def written(steps):
    return b"".join(shown for shown, _ in steps)


class TerminalTest(unittest.TestCase):
    program = None  # the program a class is about; None: every program

    def setUp(self):
        self.binary = under_test()[1]

    def run_dialogue(self, steps, status=0, after=b""):
        """The steps on a fresh terminal, then the status, and the screen:
        what the steps show, then `after`."""
        terminal = Terminal(self.binary)
        failures = run_steps(terminal, steps)
        ended = terminal.finish()
        self.assertFalse(failures, "\n".join(failures))
        self.assertEqual(ended, status)
        self.assertEqual(terminal.screen, written(steps) + after)


class Reference(TerminalTest):
    def test_reference_dialogue_as_through_a_pipe(self):
        program = under_test()[0]
        typed = program.typed_reference()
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


class Cubesum(TerminalTest):
    program = CUBESUM

    def test_same_bytes_as_to_a_file(self):
        self.run_dialogue([], after=CUBESUM.COMPLETE)


class Mirrorword(TerminalTest):
    program = MIRRORWORD

    def test_two_sequences_then_n(self):
        M = MIRRORWORD
        self.run_dialogue([
            (M.INTRO + M.PROMPT, b"abcba\n"),
            (M.IS + M.AGAIN, b"y\n"),
            (M.PROMPT, b"abca\n"),
            (M.ISNOT + M.AGAIN, b"n\n"),
        ], after=M.percent("50.00") + M.CLOSING)


class Oddsquare(TerminalTest):
    program = ODDSQUARE

    def test_a_rejected_side_then_3(self):
        O = ODDSQUARE
        self.run_dialogue([
            (O.INTRO, b"4\n"),
            (O.ANSWERED + O.COMPLAINT, b"3\n"),
        ], after=O.ANSWERED + O.square([4, 3, 8], [9, 5, 1], [2, 7, 6]))


class Digisort(TerminalTest):
    program = DIGISORT

    def test_whole_dialogue(self):
        D = DIGISORT
        self.run_dialogue([
            (D.INTRO + D.ASK_NUMBERS, b"30 10 20\r"),
            (D.sorted_list([10, 20, 30], 3, 2) + D.REPEAT, b"N\r"),
            (D.ASK_NUMBERS, b"9\r"),
            (D.TWO_DIGITS + D.REPEAT, b"n\r"),
            (D.CLOSING_QUESTION, b"n\r"),
            (D.WRONG + D.CLOSING_QUESTION, b"y\r"),
        ], after=D.CLOSING)

    def test_break_key_at_the_repeat_question(self):
        # 255 and no report: the screen holds only what came before.
        D = DIGISORT
        self.run_dialogue([(D.INTRO + D.ASK_NUMBERS, b"42\r"),
                           (D.sorted_list([42], 0, 0) + D.REPEAT, b"\x03")], status=255)


class Fractcalc(TerminalTest):
    program = FRACTCALC

    @staticmethod
    def numbers_asked(first, answers):
        """The four number prompts and the symbol prompt with their answers."""
        return [(first + FRACTCALC.PROMPTS[0], answers[0])] + [
            (prompt, answer) for prompt, answer in zip(FRACTCALC.PROMPTS[1:], answers[1:])]

    def test_two_cycles_X_goes_on_x_ends(self):
        F = FRACTCALC
        self.run_dialogue(
            self.numbers_asked(F.TITLE, [b"1\r", b"2\r", b"1\r", b"3\r", b"+\r"])
            + [(b"\r\n" + F.shown(1, 2, "+", 1, 3, 5, 6) + F.EXIT_QUESTION, b"X\r")]
            + self.numbers_asked(b"", [b"3\r", b"4\r", b"0\r", b"5\r", b"/\r"])
            + [(b"\r\n" + F.REJECTED + F.EXIT_QUESTION, b"x\r")],
            after=F.CLOSING)


def load_tests(loader, tests, pattern):
    """The tests of the program under test, and those of every program."""
    program = under_test()[0]
    suite = unittest.TestSuite()
    for case in (Reference, Cubesum, Mirrorword, Oddsquare, Digisort, Fractcalc):
        if case.program in (None, program):
            suite.addTests(loader.loadTestsFromTestCase(case))
    return suite


if __name__ == "__main__":
    unittest.main()
