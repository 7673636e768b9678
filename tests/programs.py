# SPDX-License-Identifier: MIT
"""What the tests know of each program, written once: the programs that
programs.txt declares, each with the facts of its folder (<program>/facts.py:
its reference dialogue and the texts the tests compare its output with);
its unit in the report's location and what it reads come from the registry.
Here too the pieces those facts are written with.

Every test module reads a program from here; tests/under_test.py binds a
test to the programs it is about, and finds their binaries.
"""

import dataclasses
import importlib.util
import os
import re
import sys

from tests import report_line

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


@dataclasses.dataclass(frozen=True)
class Declared:
    """A program's line of programs.txt."""
    name: str
    unit: int
    reads: str          # "nothing", "text" or "numbers"
    description: str


def registry():
    """The programs that programs.txt declares, by name, in its order."""
    declared = {}
    with open(os.path.join(ROOT, "programs.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, unit, reads, description = line.split(None, 3)
                declared[name] = Declared(name, int(unit, 16), reads, description.strip())
    return declared


REGISTRY = registry()


def listed_descriptions(lines, entry, continuation):
    """A list of the programs as a text writes it: a line for each that
    `entry` matches (its groups the name and the description), then its
    continuation lines, which `continuation` matches. The descriptions by
    name, each joined with single blanks, and the lines after the list's
    first entry that are neither, as the list's end or a stray line."""
    rows, last, others = {}, None, []
    for line in lines:
        found = re.match(entry, line)
        if found:
            last = found.group(1)
            rows[last] = found.group(2)
        elif last and re.match(continuation, line):
            rows[last] += " " + line.strip()
        else:
            if rows:
                others.append(line)
            last = None
    return rows, others


def lines(*texts):
    """Output lines, each ended by CR LF."""
    return b"".join(t.encode("latin-1") + b"\r\n" for t in texts)


# A dialogue statement by statement, as the system call tests work out the
# read and write requests from it: Out(bytes) for an output statement (what
# it writes, up to its ENDLINE or ENDSTATEMENT), In(bytes) for input that
# the program looks at for the first time at that point (as typed: lines
# end with LF), and EndOfInput() where it looks past the last typed byte.
@dataclasses.dataclass(frozen=True)
class Out:
    data: bytes


@dataclasses.dataclass(frozen=True)
class In:
    data: bytes


@dataclasses.dataclass(frozen=True)
class EndOfInput:
    pass


@dataclasses.dataclass
class Dialogue:
    name: str
    steps: list
    status: int = 0
    report: bytes = b""   # the report line; each "????" stands for four hex digits
    unread: bytes = b""   # typed after the last byte the program looks at

    @property
    def typed(self):
        return b"".join(step.data for step in self.steps if isinstance(step, In)) + self.unread

    @property
    def ends_at_end_of_input(self):
        return any(isinstance(step, EndOfInput) for step in self.steps)


@dataclasses.dataclass
class OnTerminal:
    """A dialogue on a terminal: steps of (what the program shows before it
    waits, the bytes then typed), then what it writes after the last step
    and its status; `utf8` for a terminal in UTF-8 mode."""
    name: str
    steps: list
    after: bytes = b""
    status: int = 0
    utf8: bool = False


def statements(data):
    """Output written a line per statement: each line ended by ENDLINE, and
    a last piece without a line end (a prompt) ended by ENDSTATEMENT."""
    pieces = data.split(b"\r\n")
    return [Out(piece + b"\r\n") for piece in pieces[:-1]] + ([Out(pieces[-1])] if pieces[-1] else [])


def split(statement, at):
    """A statement written as two: the first up to the bytes `at`."""
    cut = statement.data.index(at)
    return [Out(statement.data[:cut]), Out(statement.data[cut:])]


def line(text=""):
    """An output statement closed by ENDLINE."""
    return Out(text.encode("latin-1") + b"\r\n")


def prompt(text):
    """An output statement closed by ENDSTATEMENT."""
    return Out(text.encode("latin-1"))


def answer(text):
    """Typed input, looked at for the first time."""
    return In(text.encode("latin-1"))


def source_line(path, statement):
    """The number of the only line of the source file `path` that holds
    `statement`: where a report for a stop at that statement points."""
    with open(path, encoding="latin-1") as f:
        found = [n for n, line in enumerate(f, 1) if statement in line]
    assert len(found) == 1, f"{statement!r} stands on lines {found} of {path}"
    return found[0]


class Program:
    """A program: `name` (its folder too), and from the registry its `unit`,
    whether it `reads` its input and reads `numbers` there (so that a token
    that is no number stops it with 106); its `reference` dialogue: the
    answer lines a user types, taking it through its main paths to its end,
    and the kinds of `answers` one cycle of its dialogue asks for ("number",
    "numbers" on one line, "letter", "sequence"), in order; for a reading
    program its `cycle`, the answer lines of one cycle that bring it back to
    that cycle's first question, and its `ending`, the answer lines that end
    it from there.
    Its `dialogues()` are reference dialogues statement by statement: the
    first long enough for a file or pipe to need more than one 128-byte
    request, and for a reading program one that runs into the end of input."""
    name = ""
    unit = 0
    reads = False
    numbers = False
    reference = ()
    answers = ()
    cycle = ()
    ending = ()

    def __init_subclass__(cls):
        # A program of the registry takes its facts from there; a test's own
        # program (built by a test, outside the registry) names its own.
        declared = REGISTRY.get(cls.name)
        if declared:
            cls.unit = declared.unit
            cls.reads = declared.reads in ("text", "numbers")
            cls.numbers = declared.reads == "numbers"

    @classmethod
    def folder(cls, *parts):
        """A path in the program's folder."""
        return os.path.join(ROOT, cls.name, *parts)

    @classmethod
    def source(cls):
        return cls.folder(f"{cls.name}.cpp")

    @classmethod
    def typed_reference(cls):
        """The reference dialogue as typed: each line ended by LF."""
        return b"".join(line.encode("latin-1") + b"\n" for line in cls.reference)

    @classmethod
    def typed_cycles(cls, count):
        """`count` cycles, then the ending, as typed: each line ended by LF."""
        return b"".join(line.encode("latin-1") + b"\n" for line in cls.cycle * count + cls.ending)

    @classmethod
    def report(cls, code, statement):
        """The report line for a stop at the only source line holding `statement`."""
        return report_line.report(code, cls.unit, source_line(cls.source(), statement))

    @classmethod
    def any_report(cls, code):
        """The report line for a stop at any line: "????" for the line."""
        return report_line.report(code, cls.unit)

    @classmethod
    def dialogues(cls):
        raise NotImplementedError(f"{cls.name} has no reference dialogues statement by statement")

    @classmethod
    def terminal_dialogues(cls):
        """Dialogues of its own on a real terminal (OnTerminal), beyond the
        reference dialogue that every program runs there."""
        return []

    @classmethod
    def page_dialogues(cls):
        """The dialogues the page is tried with beyond the reference
        dialogue (tests/web/page_steps.py makes them)."""
        return []

    @classmethod
    def stream(cls, size):
        """For a reading program, a block of dialogue to stream into it again
        and again: a line of about `size` bytes, far over every limit, that
        it reads through, then short cycles, ending at the question the
        block begins at; and the answers that then end the dialogue."""
        raise NotImplementedError(f"{cls.name} reads nothing to stream")


def module_from_file(key, path):
    """The Python file at `path` as module `key`, loaded once: the tools and
    the programs' folders are no Python packages."""
    if key not in sys.modules:
        found = importlib.util.spec_from_file_location(key, path)
        loaded = importlib.util.module_from_spec(found)
        sys.modules[key] = loaded
        found.loader.exec_module(loaded)
    return sys.modules[key]


def lists_tool():
    """tools/lists.py, the lists target's writer of the lists in the documents."""
    return module_from_file("arithmeum_lists", os.path.join(ROOT, "tools", "lists.py"))


def folder_module(name, module):
    """The module `module` of program `name`'s folder (facts, cases), from
    <name>/<module>.py."""
    return module_from_file(f"arithmeum_{name}_{module}", os.path.join(ROOT, name, f"{module}.py"))


def program_in_folder(name):
    """The Program that the program's facts.py defines for it."""
    module = folder_module(name, "facts")
    found = [value for value in vars(module).values()
             if isinstance(value, type) and issubclass(value, Program) and value.name == name]
    assert len(found) == 1, f"{name}/facts.py defines {len(found)} Program classes named {name!r}"
    return found[0]


# Every declared program whose folder has its facts (the build names a
# missing file when it configures; doc_registry names it too). Loaded last:
# the facts are written with what this module defines above.
PROGRAMS = {name: program_in_folder(name) for name in REGISTRY
            if os.path.exists(os.path.join(ROOT, name, "facts.py"))}
