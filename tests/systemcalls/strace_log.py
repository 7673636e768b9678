# SPDX-License-Identifier: MIT
"""A program run under strace, and the system calls read back from its log.

strace is asked to print every string in full as \\xNN escapes, so a read's
or write's bytes come back exactly.
"""

import dataclasses
import os
import re
import shlex
import shutil
import subprocess
import tempfile

from tests.terminal.pty_harness import Terminal

CALL = re.compile(r"^(\w+)\((.*)\)\s+= (\S+)")
TRANSFER = re.compile(r'^(\d+), "((?:\\x[0-9a-f]{2})*)"(\.\.\.)?, (\d+)$')


@dataclasses.dataclass
class SystemCall:
    name: str
    arguments: str
    result: str
    fd: int = -1
    asked: int = -1
    data: bytes = b""

    def __str__(self):
        if self.fd >= 0:
            return f"{self.name}({self.fd}, {self.data!r}, {self.asked}) = {self.result}"
        shown = self.arguments if len(self.arguments) < 40 else self.arguments[:40] + "..."
        return f"{self.name}({shown}) = {self.result}"


def parse(log_text):
    calls = []
    for text in log_text.splitlines():
        found = CALL.match(text)
        if not found:
            continue  # "+++ exited with 0 +++" and the like
        call = SystemCall(*found.groups())
        transfer = TRANSFER.match(call.arguments)
        if call.name in ("read", "write") and transfer:
            fd, hexed, cut, asked = transfer.groups()
            assert not cut, "strace cut a string short"
            call.fd, call.asked = int(fd), int(asked)
            call.data = bytes.fromhex(hexed.replace("\\x", ""))
        calls.append(call)
    return calls


def strace_command(log, binary):
    strace = shutil.which("strace")
    if strace is None:
        raise SystemExit("strace is not installed")
    return [strace, "-o", log, "-xx", "-s", "65536", binary]


def run_on_streams(binary, typed, kind, timeout=30, env=None):
    """Standard input and output both files, or both pipes, in the environment
    `env` (this process's when None). Returns (calls, status)."""
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "log")
        command = strace_command(log, binary)
        if kind == "file":
            with open(os.path.join(folder, "in"), "w+b") as stdin, \
                    open(os.path.join(folder, "out"), "w+b") as stdout:
                stdin.write(typed)
                stdin.seek(0)
                status = subprocess.run(command, stdin=stdin, stdout=stdout,
                                        timeout=timeout, env=env).returncode
        else:
            # All input waits in the pipe before the program starts, so each
            # read request gets as much as it asks for, as from a file.
            assert len(typed) < 65536, "more input than a pipe holds"
            reading, writing = os.pipe()
            os.write(writing, typed)
            os.close(writing)
            try:
                status = subprocess.run(command, stdin=reading, stdout=subprocess.PIPE,
                                        timeout=timeout, env=env).returncode
            finally:
                os.close(reading)
        with open(log) as f:
            return parse(f.read()), status


def run_on_terminal(binary, typed, end_of_input, timeout=30, env=None):
    """Standard input and output on one pseudo-terminal, in the environment
    `env`. Everything is typed at once: in canonical mode each read request
    still gets one line only."""
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "log")
        traced = os.path.join(folder, "traced")
        # Quoted, as the paths may hold blanks and any letters.
        with open(traced, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\nexec " + shlex.join(strace_command(log, binary)) + "\n")
        os.chmod(traced, 0o755)
        terminal = Terminal(traced, env=env)
        terminal.type(typed + (b"\x04" if end_of_input else b""))  # Ctrl-D: end of input
        status = terminal.finish(seconds=timeout)
        with open(log) as f:
            return parse(f.read()), status
