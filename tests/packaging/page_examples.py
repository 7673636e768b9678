# SPDX-License-Identifier: MIT
"""What arithmeum-console(3) gives a developer to copy, as text: the lines
of its CMake build, its pkg-config command and its example program, taken
from the page's example blocks (.EX to .EE), so that the tests build and
run exactly what the page shows."""

import os
import re

from tests import report_line
from tests.programs import ROOT

PAGE = os.path.join(ROOT, "man", "arithmeum-console.3")
ESCAPES = {r"\-": "-", r"\e": "\\", r"\&": "", r"\(dq": '"'}


def unescaped(line):
    return re.sub(r"\\-|\\e|\\&|\\\(dq", lambda m: ESCAPES[m.group(0)], line)


def blocks(path=PAGE):
    """Each example block of the page as plain text."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    return ["\n".join(unescaped(line) for line in block.split("\n")) + "\n"
            for block in re.findall(r"^\.EX\n(.*?)\n\.EE$", source, re.M | re.S)]


def block_starting(start, path=PAGE):
    """The only example block of the page whose text starts with `start`."""
    found = [b for b in blocks(path) if b.startswith(start)]
    if len(found) != 1:
        raise AssertionError(f"{path}: {len(found)} example blocks start with {start!r}, expected one")
    return found[0]


def cmake_lines():
    return block_starting("find_package(")


def pkg_config_command():
    """The compiler command, its continued lines joined."""
    return block_starting("c++ ").replace("\\\n", " ")


def program():
    return block_starting("#include ")


def fragment_program(group):
    """The page's short example of a group of functions (its block starts
    with the comment "// <group>") as the statements of a main routine
    between STARTUP and ENDPROGRAM(0)."""
    body = block_starting(f"// {group}\n").rstrip("\n").split("\n")
    return "\n".join(["#include <arithmeum/console.h>", "#include <arithmeum/dialogue.h>", "",
                      "int main()", "{", "    STARTUP();", *("    " + line for line in body),
                      "    ENDPROGRAM(0);", "}", ""])


def quoted_reports(path=PAGE):
    """Every run-time error report the page's prose quotes."""
    with open(path, "rb") as f:
        return [found.group(0) for found in report_line.QUOTED.finditer(f.read())]
