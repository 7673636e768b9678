# SPDX-License-Identifier: MIT
"""A large input streamed into a reading program: its peak resident
memory must not grow with the input.

As a test it runs every reading program, or the one CTest names, with
ARITHMEUM_MIB the larger size; by hand:

    python3 -m tests.reliability.constant_memory PROGRAM BINARY --mib N [--small-mib M] [--growth-kib K]

Streams N MiB of dialogue (long lines that it reads through and throws
away, and short cycles it answers) into one run of the program through a
pipe, output to /dev/null, and fails when its peak RSS once N MiB are in
exceeds its peak once M MiB were in by more than K KiB, or the run fails.
Both peaks are of one process: two runs on the same input differ by a few
hundred KiB (where the loader and a sanitizer's runtime place things),
which would hide a small growth or report one that is not there.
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


def peak_rss_kib(program, binary, small_mib, mib, env=None):
    """Stream `mib` MiB into the program: (exit status, peak RSS in KiB once
    `small_mib` MiB were in, peak RSS once all were in, seconds). The
    peaks are None when the program ended before they were taken."""
    block, ending = program.stream(MIB)
    start = time.monotonic()
    child = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env)
    sent = 0
    small = peak = None
    try:
        while sent < mib * MIB:
            if small is None and sent >= small_mib * MIB:
                child.stdin.flush()
                small = high_water_kib(child.pid)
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
    return child.wait(), small, peak, time.monotonic() - start


def growth_failures(program, binary, small_mib, mib, growth_kib, env=None):
    status, small, peak, seconds = peak_rss_kib(program, binary, small_mib, mib, env)
    if peak is None:
        return [f"{program.name} ended, with status {status}, before {mib} MiB of its stream were in; "
                f"the test sends the block of its stream() ({program.name}/facts.py) again and again, so the "
                "block must bring it back to the question the block begins at, one that it asks again"]
    print(f"{program.name}: {mib} MiB in {seconds:.1f} s, status {status}, "
          f"peak RSS {small} KiB at {small_mib} MiB, {peak} KiB at {mib} MiB")
    failures = []
    if status != 0:
        failures.append(f"status {status}")
    if peak - small > growth_kib:
        failures.append(f"peak RSS grew by {peak - small} KiB from {small_mib} to {mib} MiB")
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
    if args.small_mib >= args.mib:
        parser.error("--small-mib must be less than --mib")
    failures = growth_failures(PROGRAMS[args.program], args.binary, args.small_mib, args.mib, args.growth_kib)
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
