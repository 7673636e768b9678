# SPDX-License-Identifier: MIT
"""Every example session of a document (the README, CONTRIBUTING.md or a
manual page that CTest names in ARITHMEUM_DOCUMENT, or else each of them)
is what the real program of the build under test does. A session starts
with "$ PROGRAM" and shows the screen as the user sees it; it may end with
"$ echo $?" and the status.

- "$ PROGRAM" runs the program on a pseudo-terminal with echo on. Each time
  the program waits for input, what it wrote since the last answer must be
  the session's next lines, up to a prefix of the line where the user types;
  the rest of that line is what is typed (with Enter). In a manual page the
  typed text must also be the bold text.
- "$ printf 'BYTES' | PROGRAM" feeds BYTES to standard input; the lines are
  standard output.

PROGRAM is a program's name, or its path in a build as the README gives
it ("build/fractcalc/fractcalc"); the build under test's binary runs.
Assignments before it ("LANG=en_GB.UTF-8 build/fractcalc/fractcalc") are
its environment's locale; every session runs with no locale variable but
those, so that the original texts are what a session without them shows.

A Markdown document's indented command that runs a program by its build
path, with or without assignments and a comment ("    LANG=el_GR.UTF-8
build/fractcalc/fractcalc  # Greek script"), runs with its input at its
end and must come to its end with status 0, and the README's version is
the project's.

Every line of the session counts, blank lines at the end too, and so does
the status (0 when no "echo $?" follows). A run-time error report anywhere
in the document must be the one a session of it shows, and a sentence that
reads such a location ("UUUU:LLLL is line N (hexadecimal LL) of FILE")
must be right, and so must every unit a document names for a program (a
Markdown table of units, a page's report pattern). The documents are not
filled in from the build: when a program changes, this test fails and says
what to write instead."""

import os
import re
import subprocess
import time
import unittest

from tests import report_line
from tests.programs import PROGRAMS, ROOT
from tests.terminal.pty_harness import Terminal
from tests.under_test import build_dir, each, program_binaries


def quoted_reports(text):
    """The report lines a line of a document quotes, as text."""
    return [found.group(0).decode() for found in report_line.QUOTED.finditer(text.encode())]


class Session:
    def __init__(self, path, start, command, lines, bold, status):
        self.path, self.start, self.command = path, start, command
        self.lines, self.bold, self.status = lines, bold, status
        self.where = f"{path}:{start}"


def roff_text(line):
    """A line of an .EX block as the terminal shows it, and its bold parts."""
    bold = re.findall(r"\\fB(.*?)\\fP", line)
    text = re.sub(r"\\f[BIRP]", "", line).replace("\\-", "-").replace("\\e", "\\")
    return text, [b.replace("\\-", "-").replace("\\e", "\\") for b in bold]


def sessions_of(path):
    """The sessions of a document, each with the line where it starts."""
    with open(path, encoding="utf-8") as f:
        source = f.read().split("\n")
    manual = not path.endswith(".md")
    blocks, block = [], None
    for number, line in enumerate(source, 1):
        opens, closes = (line == ".EX", line == ".EE") if manual else (line == "```", line == "```")
        if block is None and opens:
            block = (number + 1, [])
        elif block is not None and closes:
            blocks.append(block)
            block = None
        elif block is not None:
            block[1].append(line)
    sessions = []
    for start, lines in blocks:
        texts, bolds = [], []
        for line in lines:
            text, bold = roff_text(line) if manual else (line, [])
            texts.append(text)
            bolds.append(bold)
        if not texts or not texts[0].startswith("$ "):
            continue
        command, body, bold = texts[0][2:], texts[1:], [b for bs in bolds[1:] for b in bs]
        status = 0
        if len(body) >= 2 and body[-2] == "$ echo $?":
            status = int(body[-1])
            body, bold = body[:-2], bold[:-1]
        sessions.append(Session(path, start, command, body, bold, status))
    return sessions, "\n".join(source)


def process_state(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def settle(terminal, seconds=5):
    """Wait until the program waits for input or has ended; True if ended."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        terminal.read_for(0.02)
        if process_state(terminal.pid) == "Z":
            return True
        if terminal.waiting_for_input():
            terminal.read_for(0.05)  # what follows the prompt would show here
            if terminal.waiting_for_input():
                return False
    return process_state(terminal.pid) == "Z"


def line_of(session, index):
    """The document's line of the session's line INDEX (after the command)."""
    return f"{session.path}:{session.start + 1 + index}"


def compare_lines(session, written, index):
    """Match the complete lines of WRITTEN (bytes, each ended by CR LF)
    against the session from line INDEX on. Returns the failures, the
    unfinished last line (bytes) and the index of the next session line."""
    pieces = written.split(b"\r\n")
    for piece in pieces[:-1]:
        text = piece.decode("utf-8", "replace")
        if index >= len(session.lines):
            return [f"{line_of(session, index)}: the session ends here, but the program goes on "
                    f"with the line {text!r}: add it"], b"", index
        if text != session.lines[index]:
            return [f"{line_of(session, index)}: the program writes {text!r}, "
                    f"the document says {session.lines[index]!r}"], b"", index
        index += 1
    return [], pieces[-1], index


def ending_failures(session, index, partial, status):
    """What is wrong once the program has ended at session line INDEX."""
    failures = []
    if partial:
        failures.append(f"{line_of(session, index)}: the program ends with {partial!r} and no line end")
    elif index != len(session.lines):
        failures.append(f"{line_of(session, index)}: the program has ended; the document goes on "
                        f"with {session.lines[index:][:3]!r}")
    if status != session.status:
        failures.append(f"{session.where}: status {status}, the document says {session.status}")
    return failures


def run_terminal(session, binary, env):
    """Returns the failures and the answers typed."""
    terminal = Terminal(binary, echo=True, env=env)
    index, seen, typed = 0, 0, []
    try:
        while True:
            ended = settle(terminal)
            failures, partial, index = compare_lines(session, terminal.screen[seen:], index)
            seen = len(terminal.screen)
            if failures or ended:
                break
            prompt = partial.decode("utf-8", "replace")
            if index >= len(session.lines) or not session.lines[index].startswith(prompt):
                expected = session.lines[index] if index < len(session.lines) else "(the end)"
                return [f"{line_of(session, index)}: the program asks {prompt!r} and waits, "
                        f"the document says {expected!r}"], typed
            answer = session.lines[index][len(prompt):]
            typed.append(answer)
            terminal.type(answer.encode() + b"\n")
            # The terminal echoes the answer and the Enter (as LF).
            echo = answer.encode() + b"\n"
            end = time.monotonic() + 5
            while len(terminal.screen) < seen + len(echo) and time.monotonic() < end:
                terminal.read_for(0.02)
            if not terminal.screen[seen:].startswith(echo):
                return [f"{line_of(session, index)}: the echo of {answer!r} did not come, "
                        f"the screen shows {terminal.screen[seen:]!r}"], typed
            seen += len(echo)
            index += 1
    finally:
        status = terminal.finish()
    return failures or ending_failures(session, index, partial, status), typed


def printf_bytes(argument):
    escapes = {"n": b"\n", "r": b"\r", "t": b"\t", "\\": b"\\"}
    return re.sub(rb"\\(.)", lambda m: escapes[m.group(1).decode()], argument.encode("latin-1"))


def run_pipe(session, binary, stdin, env):
    done = subprocess.run([binary], input=stdin, stdout=subprocess.PIPE, timeout=10, env=env)
    failures, partial, index = compare_lines(session, done.stdout, 0)
    return failures or ending_failures(session, index, partial, done.returncode)


LOCALE = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")


def session_command(command):
    """The bytes a session pipes in (or None), its program's name and its
    environment, from its command line."""
    piped = re.fullmatch(r"printf '([^']*)' \| (.*)", command)
    stdin, rest = (printf_bytes(piped.group(1)), piped.group(2)) if piped else (None, command)
    words = rest.split()
    assignments = [w for w in words if re.fullmatch(r"[A-Z_]+=\S*", w)]
    program = " ".join(words[len(assignments):])
    built = re.fullmatch(r"build/(\w+)/\1", program)
    env = {k: v for k, v in os.environ.items() if k not in LOCALE}
    env.update(a.split("=", 1) for a in assignments)
    return stdin, built.group(1) if built else program, env


def check_session(session, binaries, manual):
    stdin, program, env = session_command(session.command)
    if program not in binaries:
        return [f"{session.where}: no program {program!r} to run"]
    if not binaries[program]:
        return [f"{session.where}: {program} is not built (cmake --build {build_dir()} --target {program})"]
    if stdin is not None:
        return run_pipe(session, binaries[program], stdin, env)
    failures, typed = run_terminal(session, binaries[program], env)
    answers = [t for t in typed if t]  # an empty answer (Enter) has no bold text
    if manual and not failures and answers != session.bold:
        failures.append(f"{session.where}: typed {answers!r}, the bold text is {session.bold!r}")
    return failures


def location_failures(path, text, sessions):
    """Reports and the sentences that read them agree with the sessions."""
    shown = {r for s in sessions for line in s.lines for r in quoted_reports(line)}
    failures = []
    for number, line in enumerate(text.split("\n"), 1):
        for report in quoted_reports(line):
            if report not in shown:
                failures.append(f"{path}:{number}: {report!r} is shown by no session here; "
                                f"the sessions show {sorted(shown)}")
    locations = {r[-10:-1] for r in shown}
    reading = re.compile(r"([0-9A-F]{4}:([0-9A-F]{4}))\W+is line (\d+) \(hexadecimal ([0-9A-F]+)\)")
    for match in reading.finditer(text):
        number = text.count("\n", 0, match.start()) + 1
        location, low, line, hexadecimal = match.groups()
        if location not in locations:
            failures.append(f"{path}:{number}: {location} is reported by no session here; "
                            f"they report {sorted(locations)}")
        if int(low, 16) != int(line) or int(hexadecimal, 16) != int(line):
            failures.append(f"{path}:{number}: {location} is line {int(low, 16)} "
                            f"(hexadecimal {int(low, 16):X}), not line {line} (hexadecimal {hexadecimal})")
    return failures


def unit_failures(path, text):
    """The units a document names for a program are the programs' units:
    a row "| UUUU | `PROGRAM/PROGRAM.cpp` |" of a table (in a page, ".B UUUU"
    above ".I PROGRAM/PROGRAM.cpp"), and in a program's own page its report
    pattern "at UUUU:" LLLL."""
    rows = (r"^\| ([0-9A-F]{4}) +\| `(\w+)/\2\.cpp` +\|$", r"^\.B ([0-9A-F]{4})\n\.I (\w+)/\2\.cpp$")
    named = [(m.start(), m.group(2), m.group(1)) for row in rows for m in re.finditer(row, text, re.M)]
    page = os.path.basename(path).rsplit(".", 1)[0]
    if page in PROGRAMS:
        named += [(m.start(), page, m.group(1)) for m in re.finditer(r'at ([0-9A-F]{4}):" LLLL', text)]
    failures = []
    for at, name, unit in named:
        number = text.count("\n", 0, at) + 1
        if name not in PROGRAMS:
            failures.append(f"{path}:{number}: unit {unit} of {name!r}, which is no program")
        elif int(unit, 16) != PROGRAMS[name].unit:
            failures.append(f"{path}:{number}: {name}'s unit is {PROGRAMS[name].unit:04X}, not {unit}")
    return failures


def command_failures(path, text, binaries):
    """The document's indented commands that run a program of the build."""
    failures = []
    for number, line in enumerate(text.split("\n"), 1):
        bare = re.fullmatch(r"    (?:[A-Z_]+=\S* +)+(\w+) *(?:#.*)?", line)
        if bare and bare.group(1) in PROGRAMS:
            failures.append(f"{path}:{number}: {bare.group(1)} runs by its name only once installed: "
                            f"write build/{bare.group(1)}/{bare.group(1)}")
        command = re.fullmatch(r"    ((?:[A-Z_]+=\S* +)*build/(\w+)/\2) *(?:#.*)?", line)
        if not command:
            continue
        _, program, env = session_command(command.group(1))
        if not binaries.get(program):
            failures.append(f"{path}:{number}: no program {program!r} to run")
            continue
        done = subprocess.run([binaries[program]], stdin=subprocess.DEVNULL, capture_output=True,
                              env=env, timeout=10)
        print(f"{'ok  ' if done.returncode == 0 else 'FAIL'} {path}:{number}: {line.strip()}")
        if done.returncode != 0 or not done.stdout:
            failures.append(f"{path}:{number}: {command.group(1)!r} ends with status {done.returncode}")
    return failures


def version_failures(path, text):
    """The version a README names at its top is the project's."""
    if os.path.basename(path) != "README.md":
        return []
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        project = re.search(r"^project\(\S+ VERSION (\S+)", f.read(), re.M).group(1)
    named = re.search(r"^Version (\S+) ", text, re.M)
    if not named or named.group(1) != project:
        return [f"{path}: the version it names is {named and named.group(1)!r}, the project's is {project}"]
    return []


class DocumentExamples(unittest.TestCase):
    def test_sessions_and_locations(self):
        binaries = program_binaries()
        for path in each("DOCUMENT"):
            with self.subTest(os.path.basename(path)):
                sessions, text = sessions_of(path)
                manual = not path.endswith(".md")
                failures = [] if sessions else [f"{path}: no example session found"]
                for session in sessions:
                    found = check_session(session, binaries, manual)
                    print(f"{'FAIL' if found else 'ok  '} {session.where}: $ {session.command}")
                    failures += found
                failures += location_failures(path, text, sessions)
                failures += unit_failures(path, text)
                if not manual:
                    failures += command_failures(path, text, binaries) + version_failures(path, text)
                self.assertFalse(failures, "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
