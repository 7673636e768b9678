# SPDX-License-Identifier: MIT
"""A program's Windows build on wine's console (a pseudo-terminal that wine
presents as a console): the cases of its transcript table that a console
can type (CONSOLE_CASES) typed line by line, each only once the program
waits, so that a prompt that had not reached the screen before the read
would show; its CODEPAGE_CASES, typed text beyond ASCII, in the console
code pages 737 (Greek), 437 (the United States') and 65001 (UTF-8), where
what was typed must be judged as typed; and Ctrl-C at a prompt in each of
those code pages, with standard output the console, and with it a pipe
(where what the program wrote is still held, and must be written all the
same).

The program runs under tests/windows/codepages.cpp, which sets the code
pages as chcp does, runs the program on its console (which it then does
not have alone) and reads the code pages back after it: they must be the
ones it was started in, also after Ctrl-C.

Wine draws the console on the terminal with escape sequences of its own (the
cursor hidden and shown, a blank drawn as erase-and-move); they are read
back into the bytes they stand for. The typed lines come back as the
console's echo, which is taken out before the comparison; blanks at the end
of a line, which a terminal does not show, are left out on both sides. Wine
turns a typed Ctrl-Z line into an empty line, so the end of input cannot be
typed here; the scripted raw reader's tests cover it."""

import fcntl
import os
import re
import select
import subprocess
import termios
import time
import unittest

from tests import languages
from tests.report_line import WORDS as REPORT
from tests.terminal.pty_harness import Terminal
from tests.transcripts import transcript
from tests.under_test import ReadingProgramTest, binary, program_tests
from tests.windows.wine import PREFIX, windows_path

QUIET = 0.8  # no new bytes this long: the program waits for input
CODEPAGES = (737, 437, 65001)
# What codepages.exe says after the program: the pages before it, and after.
PAGES = re.compile(rb"\r\ncode pages (\d+) (\d+) then (\d+) (\d+)\r\n\Z")


class Console(Terminal):
    """The program under wine on a terminal that echoes, the bytes exactly as
    wine writes them, started by codepages.exe in `codepage` ("-": the
    console's own), or by the command `prefix`. Wine's process does not show
    when the program reads, so a quiet screen says that it waits."""
    def __init__(self, program, codepage="-", prefix=None, env=None):
        if prefix is None:
            prefix = (*PREFIX, binary("tests/windows", "codepages", "CODEPAGES"), str(codepage))
        super().__init__(windows_path(program), echo=True, prefix=prefix, env=env)
        self.codepage = codepage

    def settle(self, longest=15):
        """Read until something new has come and then nothing for QUIET
        seconds: the program waits for input. False once it has ended."""
        end, seen = time.monotonic() + longest, len(self.screen)
        while self.alive() and time.monotonic() < end:
            wait = QUIET if len(self.screen) > seen else end - time.monotonic()
            ready, _, _ = select.select([self.fd], [], [], max(wait, 0))
            if not ready:
                if len(self.screen) > seen:
                    break
                continue
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                break
            self.screen += chunk
        return self.alive()

    def alive(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
        return self.status is None

    def finish(self, seconds=15):
        """The exit status; the program is killed if it has not ended in time."""
        end = time.monotonic() + seconds
        while self.alive() and time.monotonic() < end:
            self.settle(1)
        if self.status is None:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        return self.status


def plain(drawn):
    """The bytes that wine's drawing stands for."""
    drawn = re.sub(rb"\x1b\[\?25[lh]", b"", drawn)
    drawn = re.sub(rb"\x1b\[K\x1b\[(\d+)C", lambda m: b" " * int(m.group(1)), drawn)
    drawn = re.sub(rb"\x1b\[K", b"", drawn)
    return drawn.replace(b"\r\r\n", b"\r\n")  # a CR and a LF written apart


def visible(screen):
    """The screen without the blanks at the ends of lines."""
    return re.sub(rb" +\r\n", b"\r\n", screen)


def pages_kept(console, shown):
    """What the program showed, without codepages.exe's line; and the
    failures if the code pages were not the asked ones, or changed."""
    found = PAGES.search(shown)
    if not found:
        return shown, [f"the code pages were not read back after the program: {shown[-60:]!r}"]
    before, after = found.group(1, 2), found.group(3, 4)
    failures = []
    if console.codepage != "-" and before != (str(console.codepage).encode(),) * 2:
        failures.append(f"started in code pages {before}, not {console.codepage}")
    if after != before:
        failures.append(f"code pages {before} before the program, {after} after it")
    return shown[:found.start()], failures


def type_lines(console, case):
    """Types the case's lines at the console, each once the program waits;
    where each was typed on the screen, with the line."""
    cuts = []
    for line in case.stdin.split(b"\n")[:-1]:
        # A program that has written its report is ending: the lines after
        # the one it stopped at are never read.
        if not console.settle() or REPORT in plain(console.screen):
            break
        cuts.append((len(console.screen), line))
        os.write(console.fd, line + b"\r")
    return cuts


def unechoed(console, cuts):
    """What the screen shows without the echo of the lines typed at `cuts`,
    blanks at the ends of lines left out; or the failure that kept it apart."""
    shown, at = b"", 0
    for cut, line in cuts:
        shown += plain(console.screen[at:cut])
        # A prompt is on the screen before the read: what shows ends where a
        # statement ends, not where a buffer happened to fill.
        if not visible(shown).endswith((b": ", b"\r\n")):
            return None, f"before {line!r} was typed the screen ends with {shown[-40:]!r}"
        # The echo is the drawing of the typed line and its line end.
        longest = min(len(console.screen), cut + 64 + 16 * len(line))
        ends = [end for end in range(cut, longest + 1)
                if visible(plain(console.screen[cut:end])) == visible(line + b"\r\n")]
        if not ends:
            return None, f"the echo of {line!r} does not come first: {plain(console.screen[cut:])[:60]!r}"
        at = ends[-1]
    return shown + plain(console.screen[at:]), None


def differs(shown, expected):
    """The failure if what the screen showed is not what was expected."""
    shown, expected = visible(shown), visible(expected)
    if shown == expected:
        return []
    i = transcript.first_difference(shown, expected)
    return [f"screen differs at byte {i}\n    got      {shown[max(0, i - 40):i + 40]!r}"
            f"\n    expected {expected[max(0, i - 40):i + 40]!r}"]


def dialogue(program, case, codepage="-", prefix=None, env=None):
    """Failures of one case typed at the console in `codepage`, or started
    by the command `prefix` (whose console keeps no code pages to read back),
    in the environment `env`."""
    console = Console(program, codepage, prefix, env)
    cuts = type_lines(console, case)
    status = console.finish()
    shown, failure = unechoed(console, cuts)
    if failure:
        return [failure]
    failures = []
    if prefix is None:
        shown, failures = pages_kept(console, shown)
    if status != case.status:
        failures.append(f"status {status}, expected {case.status}")
    return failures + differs(shown, case.stdout)


def break_at_prompt(program, codepage="-", prefix=None):
    """Ctrl-C while the program waits at its first prompt, in `codepage` (or
    started by the command `prefix`): 255 at once, no report, nothing
    written after the break, the code pages kept. Also gives what the
    screen showed."""
    console = Console(program, codepage, prefix)
    if not console.settle():
        return [f"ended before its first read, status {console.status}"], b""
    before = plain(console.screen)
    os.write(console.fd, b"\x03")
    status = console.finish()
    after, failures = plain(console.screen), []
    if prefix is None:
        after, failures = pages_kept(console, after)
    after = after[len(before):].replace(b"^C", b"")
    if status != 255:
        failures.append(f"status {status} after Ctrl-C, expected 255")
    if REPORT in after or after.strip():
        failures.append(f"wrote after Ctrl-C: {after!r}")
    return failures, before


def typed_into_a_pipe(program, typed):
    """Runs the program under wine with the console as standard input and a
    pipe as standard output, types `typed` once it has had time to start,
    and gives the process, ended (killed when it has not ended by itself),
    and what the pipe got."""
    console, terminal = os.openpty()
    run = subprocess.Popen([*PREFIX, program], stdin=terminal, stdout=subprocess.PIPE, stderr=terminal,
                           start_new_session=True,
                           preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(terminal)
    time.sleep(3)  # nothing shows while the output is held: give it time to start
    os.write(console, typed)
    try:
        written, _ = run.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        run.kill()
        written, _ = run.communicate()
    os.close(console)
    return run, written


def break_with_output_a_pipe(program, screen):
    """Ctrl-C at the console while standard output is a pipe: 255, and the
    bytes still held are written: the same as the console showed."""
    if not screen:
        return ["the console showed nothing to compare with"]
    run, written = typed_into_a_pipe(program, b"\x03")
    failures = []
    if run.returncode != 255:
        failures.append(f"status {run.returncode} after Ctrl-C, expected 255")
    if visible(written) != visible(screen):
        failures.append(f"wrote {written[-60:]!r}, the console showed {screen[-60:]!r}")
    return failures


class WineConsole(ReadingProgramTest):
    def setUp(self):
        table = transcript.table(self.program)
        self.table, self.cases = table, {case.name: case for case in table.CASES}

    def test_dialogues(self):
        for name in self.table.CONSOLE_CASES:
            with self.subTest(name):
                failures = dialogue(self.binary, self.cases[name])
                self.assertFalse(failures, "\n".join(failures))

    def test_typed_text_in_each_code_page(self):
        for codepage in CODEPAGES:
            for name in self.table.CODEPAGE_CASES:
                with self.subTest(f"code page {codepage}: {name}"):
                    failures = dialogue(self.binary, self.cases[name], codepage)
                    self.assertFalse(failures, "\n".join(failures))

    def test_reference_dialogue_in_each_language(self):
        # The texts are UTF-8 and show as written in any code page: Greek
        # script even in one that has no Greek letter (437).
        for language, codepage in (("el", 437), ("en", 65001)):
            with self.subTest(f"{language} in code page {codepage}"):
                case = transcript.Case("reference", self.program.typed_reference(),
                                       languages.reference_output(self.program, language))
                failures = dialogue(self.binary, case, codepage,
                                    env=languages.environment(languages.SPOKEN[language]))
                self.assertFalse(failures, "\n".join(failures))

    def test_break_key_at_the_first_prompt(self):
        for codepage in CODEPAGES:
            with self.subTest(f"code page {codepage}"):
                failures, screen = break_at_prompt(self.binary, codepage)
                self.assertFalse(failures, "\n".join(failures))
        # Standard output a pipe: the same bytes as the console showed.
        failures = break_with_output_a_pipe(self.binary, screen)
        self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(WineConsole)


if __name__ == "__main__":
    unittest.main()
