# SPDX-License-Identifier: MIT
"""Runs each reference dialogue of the program under test under strace three ways: standard
input and output files, pipes, and one pseudo-terminal. After start-up
(which ends with the first rt_sigaction, the layer's first request) the
program may only take over its signals and unblock the break key, ask once
whether standard output is a terminal, make exactly the reads and writes
the console rules require, give its signals and the break key's mask back,
write the report line one byte at a time, and exit.
Any other call, a heap call (brk, mmap, munmap) above all, fails the test.
The same holds in every language: only the texts written differ.
"""

import dataclasses
import re
import unittest

from tests import languages, report_line
from tests.programs import Out
from tests.systemcalls.expected_calls import dialogue_calls
from tests.systemcalls.strace_log import run_on_streams, run_on_terminal
from tests.under_test import ProgramTest, program_tests

SETUPS = ("file", "pipe", "terminal")
SIGNALS = "rt_sigaction"
# The break key is unblocked when it is taken over, its mask given back.
MASK = "rt_sigprocmask"


def after_start_up(calls):
    for at, call in enumerate(calls):
        if call.name == SIGNALS:
            return calls[at:]
    return []


def phases(calls):
    """Sort the calls after start-up into the expected order of kinds:
    signals taken, the terminal question, the dialogue, signals given back,
    the report, the exit. Returns the parts and the calls that fit none."""
    order = [("taken", {SIGNALS, MASK}), ("question", {"ioctl"}), ("dialogue", {"read", "write"}),
             ("given back", {SIGNALS, MASK}), ("report", {"write"}), ("exit", {"exit_group"})]
    parts = {name: [] for name, _ in order}
    stray = []
    phase = 0
    for call in calls:
        later = [at for at in range(phase, len(order)) if call.name in order[at][1]]
        if later:
            phase = later[0]
            parts[order[phase][0]].append(call)
        else:
            stray.append(call)
    return parts, stray


def first_difference(got, expected):
    for at, (g, e) in enumerate(zip(got, expected)):
        if (g.name, g.fd, g.asked, g.data) != (e.name, e.fd, e.asked, e.data) \
                or g.result != str(len(e.data)):
            return at
    return min(len(got), len(expected))


def check(dialogue, setup, calls, status):
    failures = []
    calls = after_start_up(calls)
    parts, stray = phases(calls)
    if stray:
        failures.append("calls out of place after start-up: "
                        + "; ".join(str(c)[:90] for c in stray[:5]))
    if not parts["taken"] or not parts["given back"]:
        failures.append("the signals are not taken over and given back")
    masks = [(c.arguments.split(",")[0], phase) for phase in ("taken", "given back")
             for c in parts[phase] if c.name == MASK]
    if masks != [("SIG_UNBLOCK", "taken"), ("SIG_SETMASK", "given back")]:
        failures.append(f"the break key's mask: {masks}, expected it unblocked once and given back once")
    questions = parts["question"]
    if len(questions) != 1 or not re.match(r"1, TCGETS", questions[0].arguments):
        failures.append(f"the terminal question asked {len(questions)} times: "
                        + "; ".join(str(c) for c in questions))

    terminal = setup == "terminal"
    expected = dialogue_calls(dialogue, terminal_output=terminal, terminal_input=terminal)
    got = parts["dialogue"]
    if dialogue.ends_at_end_of_input:
        # After the end of input the program writes what it chooses, but it
        # never asks for input again.
        again = [c for c in got[len(expected):] if c.name == "read"]
        if again:
            failures.append(f"read again after the end of input: {again[0]}")
        got = got[:len(expected)]
    at = first_difference(got, expected)
    if at < max(len(got), len(expected)):
        def shown(calls):
            return str(calls[at]) if at < len(calls) else "nothing"
        failures.append(f"request {at + 1} of {len(expected)}:\n"
                        f"      got      {shown(got)}\n      expected {shown(expected)}")

    if not dialogue.ends_at_end_of_input:
        report = parts["report"]
        if any(c.fd != 1 or c.asked != 1 or c.result != "1" for c in report):
            failures.append("the report is not written one byte per request")
        if not report_line.matches(dialogue.report, b"".join(c.data for c in report)):
            failures.append(f"report {b''.join(c.data for c in report)!r}")
        if status != dialogue.status:
            failures.append(f"exit status {status}, expected {dialogue.status}")
    elif status == "hung":
        failures.append("did not end after the end of input")
    return [f"[{setup}] {failure}" for failure in failures]


def dialogue_failures(binary, dialogue, env=None):
    """The dialogue's failures in each setup."""
    failures = []
    for setup in SETUPS:
        if setup == "terminal":
            calls, status = run_on_terminal(binary, dialogue.typed, dialogue.ends_at_end_of_input, env=env)
        else:
            calls, status = run_on_streams(binary, dialogue.typed, setup, env=env)
        failures += check(dialogue, setup, calls, status)
    return failures


def in_language(dialogue, program, language):
    """The dialogue with every statement's texts in the language."""
    steps = [Out(languages.translated(step.data, program, language)) if isinstance(step, Out) else step
             for step in dialogue.steps]
    return dataclasses.replace(dialogue, steps=steps)


class SystemCalls(ProgramTest):
    def test_reference_dialogues(self):
        settings = {"original": (None, languages.ORIGINAL["unset"]),
                    **{language: (language, asked) for language, asked in languages.SPOKEN.items()}}
        for name, (language, asked) in settings.items():
            for dialogue in self.program.dialogues():
                if language:
                    dialogue = in_language(dialogue, self.program, language)
                with self.subTest(dialogue.name, language=name):
                    failures = dialogue_failures(self.binary, dialogue, languages.environment(asked))
                    self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(SystemCalls)


if __name__ == "__main__":
    unittest.main()
