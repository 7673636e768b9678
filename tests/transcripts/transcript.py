# SPDX-License-Identifier: MIT
"""Transcripts: a program's real binary fed exact stdin bytes, its exact
stdout bytes and exit status compared with the expected ones."""

import dataclasses
import subprocess
import tempfile

from tests import programs


@dataclasses.dataclass
class Case:
    name: str
    stdin: bytes
    stdout: bytes
    status: int = 0


def table(program):
    """The module of a program's transcript table, <program>/cases.py (its
    CASES, and CHECKS if any)."""
    return programs.folder_module(program.name, "cases")


def typed(*answers):
    """Input lines as typed on this platform: each ended by LF."""
    return b"".join(a.encode("latin-1") + b"\n" for a in answers)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def run_binary(binary, stdin_bytes, stdin_kind, timeout=10, prefix=(), env=None):
    """Run with stdin as a pipe or as a file; stdout is always a pipe. The
    command `prefix` (a checker such as valgrind) runs the binary, in the
    environment `env` (this process's when None)."""
    command = [*prefix, binary]
    if stdin_kind == "pipe":
        return subprocess.run(command, input=stdin_bytes, stdout=subprocess.PIPE, timeout=timeout, env=env)
    with tempfile.TemporaryFile() as f:
        f.write(stdin_bytes)
        f.seek(0)
        return subprocess.run(command, stdin=f, stdout=subprocess.PIPE, timeout=timeout, env=env)


def check_case(binary, case, prefix=(), timeout=10, env=None):
    """The case's failures, with stdin as a pipe and as a file."""
    failures = []
    for kind in ("pipe", "file"):
        done = run_binary(binary, case.stdin, kind, timeout, prefix, env)
        if done.returncode != case.status:
            failures.append(f"[stdin {kind}] status {done.returncode}, expected {case.status}")
        if done.stdout != case.stdout:
            at = first_difference(done.stdout, case.stdout)
            failures.append(
                f"[stdin {kind}] stdout differs at byte {at} "
                f"(got {len(done.stdout)} bytes, expected {len(case.stdout)})\n"
                f"    got      {done.stdout[max(0, at - 40):at + 40]!r}\n"
                f"    expected {case.stdout[max(0, at - 40):at + 40]!r}")
    return failures
