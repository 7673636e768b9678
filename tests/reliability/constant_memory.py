# SPDX-License-Identifier: MIT
"""A large input streamed into a reading program: its peak resident
memory must not grow with the input.

As a test it runs every reading program, or the one CTest names, with
ARITHMEUM_MIB the larger size; by hand:

    python3 -m tests.reliability.constant_memory PROGRAM BINARY --mib N [--small-mib M] [--growth-kib K]

Runs the program on M MiB and on N MiB of dialogue (long lines that it
reads through and throws away, and short cycles it answers) streamed
through a pipe, output to /dev/null, and fails when the larger run's peak
RSS exceeds the smaller one's by more than K KiB, or either run fails.
"""

import argparse
import contextlib
import subprocess
import sys
import time

from tests import languages
from tests.programs import PROGRAMS
from tests.under_test import ReadingProgramTest, program_tests, setting

MIB = 1 << 20


def high_water_kib(pid):
    """The process's peak resident memory so far (VmHWM): unlike the
    rusage of a child, it does not count what the parent had before exec.
    None once it has ended."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def peak_rss_kib(program, binary, mib, env=None):
    """Stream `mib` MiB into the program: (exit status, peak RSS in KiB, seconds).
    The peak is taken once the stream is in, before the closing answers;
    it is None when the program ended before that."""
    block, ending = program.stream(MIB)
    start = time.monotonic()
    child = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env)
    sent = 0
    try:
        while sent < mib * MIB:
            child.stdin.write(block)
            sent += len(block)
        child.stdin.flush()
        # All but the last pipeful is read; the rest is short dialogue.
        peak = high_water_kib(child.pid)
        child.stdin.write(ending)
        child.stdin.close()
    except BrokenPipeError:  # the program has ended
        peak = None
        with contextlib.suppress(BrokenPipeError):
            child.stdin.close()
    return child.wait(), peak, time.monotonic() - start


def growth_failures(program, binary, small_mib, mib, growth_kib, env=None):
    failures = []
    runs = {}
    for size in (small_mib, mib):
        status, rss, seconds = peak_rss_kib(program, binary, size, env)
        if rss is None:
            return [f"{program.name} ended, with status {status}, before {size} MiB of its stream were in; "
                    f"the test sends the block of its stream() ({program.name}/facts.py) again and again, so the "
                    "block must bring it back to the question the block begins at, one that it asks again"]
        runs[size] = rss
        print(f"{program.name}: {size} MiB in {seconds:.1f} s, status {status}, peak RSS {rss} KiB")
        if status != 0:
            failures.append(f"{size} MiB: status {status}")
    growth = runs[mib] - runs[small_mib]
    if growth > growth_kib:
        failures.append(f"peak RSS grew by {growth} KiB from {small_mib} to {mib} MiB")
    return failures


class ConstantMemory(ReadingProgramTest):
    def test_peak_does_not_grow_with_the_input(self):
        for language, asked in {"original": {}, **languages.SPOKEN}.items():
            with self.subTest(language=language):
                failures = growth_failures(self.program, self.binary, 2, int(setting("MIB")), 256,
                                           languages.environment(asked))
                self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(ConstantMemory)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", choices=sorted(name for name, p in PROGRAMS.items() if p.reads))
    parser.add_argument("binary")
    parser.add_argument("--mib", type=int, default=1024)
    parser.add_argument("--small-mib", type=int, default=2)
    parser.add_argument("--growth-kib", type=int, default=256)
    args = parser.parse_args()
    failures = growth_failures(PROGRAMS[args.program], args.binary, args.small_mib, args.mib, args.growth_kib)
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
