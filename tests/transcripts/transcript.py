"""Transcripts: a program's real binary fed exact stdin bytes, its exact
stdout bytes and exit status compared with the expected ones."""

import dataclasses
import importlib.util
import subprocess
import sys
import tempfile


@dataclasses.dataclass
class Case:
    name: str
    stdin: bytes
    stdout: bytes
    status: int = 0


def load_cases(path):
    """The module of a program's cases file (its CASES, and CHECKS if any)."""
    found = importlib.util.spec_from_file_location("cases", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def lines(*texts):
    """Output lines, each ended by CR LF."""
    return b"".join(t.encode("latin-1") + b"\r\n" for t in texts)


def typed(*answers):
    """Input lines as typed on this platform: each ended by LF."""
    return b"".join(a.encode("latin-1") + b"\n" for a in answers)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def run_binary(binary, stdin_bytes, stdin_kind, timeout=10):
    """Run with stdin as a pipe or as a file; stdout is always a pipe."""
    if stdin_kind == "pipe":
        return subprocess.run([binary], input=stdin_bytes, stdout=subprocess.PIPE, timeout=timeout)
    with tempfile.TemporaryFile() as f:
        f.write(stdin_bytes)
        f.seek(0)
        return subprocess.run([binary], stdin=f, stdout=subprocess.PIPE, timeout=timeout)


def check_case(binary, case):
    """The case's failures, with stdin as a pipe and as a file."""
    failures = []
    for kind in ("pipe", "file"):
        done = run_binary(binary, case.stdin, kind)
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


def main(binary, cases, checks=()):
    """Run the cases, then the checks: functions of the binary that return
    their failures, for outputs judged by their properties, not byte for byte."""
    failed = 0
    for case in cases:
        failures = check_case(binary, case)
        if failures:
            failed += 1
            for failure in failures:
                print(f"FAIL {case.name} {failure}")
    for check in checks:
        failures = check(binary)
        if failures:
            failed += 1
            for failure in failures:
                print(f"FAIL {check.__name__} {failure}")
    print(f"{len(cases) + len(checks) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
