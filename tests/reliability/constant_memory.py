"""A large input streamed into mirrorword or digisort: the program's peak
resident memory must not grow with the input.

Usage: constant_memory.py BINARY --mib N [--small-mib M] [--growth-kib K]
Runs the program on M MiB and on N MiB of dialogue (long lines that it
reads through and throws away, and short cycles it answers) streamed
through a pipe, output to /dev/null, and fails when the larger run's peak
RSS exceeds the smaller one's by more than K KiB, or either run fails.
"""

import argparse
import os
import subprocess
import sys
import time

MIB = 1 << 20

# One block of dialogue: a line far over every limit, then short cycles.
BLOCKS = {
    "mirrorword": (b"ab" * (MIB // 2) + b"\ny\n") + b"abcba\ny\nabc\ny\n\ny\n",
    "digisort": (b"10 " * (MIB // 3) + b"\ny\n") + b"30 10 20\ny\n\ny\n",
}
# After a block each program asks for a new line; these end the dialogue.
ENDINGS = {"mirrorword": b"x\nn\n", "digisort": b"\nn\ny\n"}


def high_water_kib(pid):
    """The process's peak resident memory so far (VmHWM): unlike the
    rusage of a child, it does not count what the parent had before exec."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def peak_rss_kib(binary, mib):
    """Stream `mib` MiB into the program: (exit status, peak RSS in KiB, seconds).
    The peak is taken once the stream is in, before the closing answers."""
    name = os.path.basename(binary)
    block, ending = BLOCKS[name], ENDINGS[name]
    start = time.monotonic()
    child = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    sent = 0
    while sent < mib * MIB:
        child.stdin.write(block)
        sent += len(block)
    child.stdin.flush()
    # All but the last pipeful is read; the rest is short dialogue.
    peak = high_water_kib(child.pid)
    child.stdin.write(ending)
    child.stdin.close()
    return child.wait(), peak, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--mib", type=int, default=1024)
    parser.add_argument("--small-mib", type=int, default=2)
    parser.add_argument("--growth-kib", type=int, default=256)
    args = parser.parse_args()
    failures = []
    runs = {}
    for mib in (args.small_mib, args.mib):
        status, rss, seconds = peak_rss_kib(args.binary, mib)
        runs[mib] = rss
        print(f"{os.path.basename(args.binary)}: {mib} MiB in {seconds:.1f} s, "
              f"status {status}, peak RSS {rss} KiB")
        if status != 0:
            failures.append(f"{mib} MiB: status {status}")
    growth = runs[args.mib] - runs[args.small_mib]
    if growth > args.growth_kib:
        failures.append(f"peak RSS grew by {growth} KiB from {args.small_mib} to {args.mib} MiB")
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
