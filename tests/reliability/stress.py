# SPDX-License-Identifier: MIT
"""Hostile input on a real binary: thousands of seeded inputs, line-shaped
and pure binary garbage, each fed to the program's stdin (a file or a pipe).

Every run must end by itself within a second of processor time, never die
by a signal, exit with 0 or 106 only (mirrorword, which reads no numbers,
with 0 only), write nothing on stderr (so no sanitizer report), write output
no larger than OUTPUTPERBYTE times its input plus OUTPUTCONSTANT, and end
its output with the report line exactly when it exits 106.

As a test (python3 -m unittest tests.reliability.stress) it runs every
reading program, or the one CTest names, with the seed the build's own
(ARITHMEUM_STRESS_BUILD_SEED) unless ARITHMEUM_STRESS_SEED is set, and
saves failing inputs to ARITHMEUM_STRESS_SAVE_DIR. By hand:

    python3 -m tests.reliability.stress PROGRAM BINARY [--count N] [--seed S] [--save-dir DIR]
    python3 -m tests.reliability.stress PROGRAM BINARY --replay FILE...

A failing input is saved to the save folder with its seed and index, and
the line to replay it is printed.
"""

import argparse
import multiprocessing
import os
import random
import resource
import subprocess
import sys
import tempfile
import time

from tests import report_line
from tests.programs import PROGRAMS
from tests.under_test import ReadingProgramTest, program_tests, setting

OUTPUTPERBYTE = 300  # a cycle answered by a single byte writes under 300 bytes
OUTPUTCONSTANT = 4096  # introduction, the largest square, the closing lines
CPUSECONDS = 1
WALLSECONDS = 20  # only a blocked program could reach it; the CPU limit comes first

LINEENDS = [b"\n", b"\r\n", b"\r", b"\n\r", b"\r\r\n", b"", b"\x1a\n"]
SEPARATORS = [b" ", b"  ", b"\t", b"", b" \x1a ", b"\r"]


def number_piece(rng):
    return rng.choice([
        str(rng.randint(-20, 120)),
        str(rng.randint(-40000, 70000)),
        rng.choice(["2147483647", "2147483648", "-2147483648", "-2147483647", "65539", "32768"]),
        "".join(rng.choice("0123456789") for _ in range(40)),
        "0" * 32 + "5",
    ]).encode()


def dollar_piece(rng):
    digits = "".join(rng.choice("0123456789abcdefABCDEF") for _ in range(rng.randint(0, 10)))
    return rng.choice(["", "-", "+"]).encode() + b"$" + digits.encode() + rng.choice([b"", b"g", b"$"])


def piece(rng):
    kind = rng.random()
    if kind < 0.35:
        return number_piece(rng)
    if kind < 0.45:
        return dollar_piece(rng)
    if kind < 0.55:
        return rng.choice([b"+", b"-", b"+-1", b"--", b"+ ", b"- 5"])
    if kind < 0.80:
        return rng.choice([b"x", b"X", b"n", b"N", b"y", b"Y", b"*", b"/", b"abba", b"12a", b"\xff", b"\x00"])
    if kind < 0.83:
        return bytes([rng.choice(b"a1 ")]) * 10000  # a 10,000-character line
    return bytes(rng.randrange(256) for _ in range(rng.randint(1, 30)))


def line_shaped(rng):
    lines = []
    for _ in range(rng.randint(0, 40)):
        pieces = [piece(rng) for _ in range(rng.randint(0, 6))]
        lines.append(rng.choice(SEPARATORS).join(pieces) + rng.choice(LINEENDS))
    return b"".join(lines)


def garbage(rng):
    length = int(rng.expovariate(1 / 600))
    alphabet = rng.choice([None, b"\r\n\x1a 0123456789", b"\r\n", b"\r\n\x1a$-+ ny"])
    if alphabet is None:
        return bytes(rng.randrange(256) for _ in range(length))
    return bytes(rng.choice(alphabet) for _ in range(length))


# Answers of the kinds each program asks for, so that runs get deep into
# the dialogues; a hostile piece takes the place of an answer now and then.
def answer_number(rng):
    return str(rng.choice([rng.randint(-3, 12), rng.randint(-40000, 70000), 0, 1, 3, 5, 7, 9])).encode()


def answer_numbers(rng):
    count = rng.choice([0, 1, 2, 3, 19, 20, 21, rng.randint(0, 25)])
    return b" ".join(str(rng.choice([rng.randint(10, 99), rng.randint(0, 120)])).encode() for _ in range(count))


def answer_letter(rng):
    return rng.choice([b"y", b"Y", b"n", b"N", b"x", b"X", b"", b" x", b"nope", b"+", b"-", b"*", b"/"])


def answer_sequence(rng):
    half = bytes(rng.choice(b"abAB ") for _ in range(rng.randint(0, 12)))
    return rng.choice([half, half + half[::-1], half + b"c" + half[::-1], b"z" * rng.choice([20, 21, 10000])])


ANSWERS = {"number": answer_number, "numbers": answer_numbers, "letter": answer_letter,
           "sequence": answer_sequence}


def dialogue_shaped(rng, program):
    answers = [ANSWERS[kind] for kind in program.answers or ("number", "letter")]
    hostility = rng.uniform(0, 0.1)
    lines = []
    for cycle in range(rng.randint(1, 30)):
        for answer in answers:
            text = piece(rng) if rng.random() < hostility else answer(rng)
            lines.append(text + (rng.choice(LINEENDS) if rng.random() < hostility else b"\n"))
    return b"".join(lines)


def generate(program, seed, index):
    """The input `index` of the `seed` for `program` (an entry of PROGRAMS)."""
    rng = random.Random(f"{seed}:{index}")
    kind = rng.random()
    if kind < 0.4:
        return dialogue_shaped(rng, program)
    return line_shaped(rng) if kind < 0.7 else garbage(rng)


def limit_cpu():
    resource.setrlimit(resource.RLIMIT_CPU, (CPUSECONDS, CPUSECONDS + 1))


def sanitizer_environment():
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
    return env


def run(binary, data, as_pipe):
    """(status, stdout, stderr, seconds); status -N when killed by signal N."""
    start = time.monotonic()
    common = dict(stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WALLSECONDS,
                  preexec_fn=limit_cpu, env=sanitizer_environment())
    try:
        if as_pipe:
            done = subprocess.run([binary], input=data, **common)
        else:
            with tempfile.TemporaryFile() as f:
                f.write(data)
                f.seek(0)
                done = subprocess.run([binary], stdin=f, **common)
    except subprocess.TimeoutExpired:
        return "hung", b"", b"", time.monotonic() - start
    return done.returncode, done.stdout, done.stderr, time.monotonic() - start


def faults(program, binary, data, as_pipe):
    """What is wrong with one run, and how long it took."""
    reads_numbers = program.numbers or not program.reads
    status, out, err, seconds = run(binary, data, as_pipe)
    found = []
    if status == "hung":
        found.append(f"still running after {WALLSECONDS} s")
    elif status < 0:
        found.append(f"killed by signal {-status} (SIGXCPU: over {CPUSECONDS} s of processor time)")
    elif status not in ((0, 106) if reads_numbers else (0,)):
        found.append(f"exit status {status}")
    if err:
        found.append(f"stderr: {err[:300]!r}")
    if len(out) > OUTPUTPERBYTE * len(data) + OUTPUTCONSTANT:
        found.append(f"{len(out)} bytes of output for {len(data)} of input")
    reported = report_line.last(out)
    if status in (0, 106) and (reported is not None and reported[1] == 106) != (status == 106):
        found.append(f"status {status} and output ending {out[-60:]!r}")
    return found, seconds, len(out), status


def check_generated(job):
    name, binary, seed, index = job
    program = PROGRAMS[name]
    data = generate(program, seed, index)
    found, seconds, written, status = faults(program, binary, data, as_pipe=index % 2 == 1)
    return index, found, seconds, len(data), written, status


def replay(program, binary, paths):
    """The failures of the saved inputs at `paths`, each as a file and a pipe."""
    failures = []
    for path in paths:
        with open(path, "rb") as f:
            data = f.read()
        for as_pipe in (False, True):
            found, _, _, _ = faults(program, binary, data, as_pipe)
            failures += [f"{path} [stdin {'pipe' if as_pipe else 'file'}]: {fault}" for fault in found]
    return failures


def stress(program, binary, seed, count, save_dir):
    """The failures of `count` generated inputs; prints a summary line."""
    jobs = [(program.name, binary, seed, i) for i in range(count)]
    workers = min(4, os.cpu_count() or 1)
    failures = []
    failed = 0
    slowest = 0
    statuses = {}
    per_byte = 0.0  # output beyond the constant, per input byte
    with multiprocessing.Pool(workers) as pool:
        for index, found, seconds, read, written, status in pool.imap_unordered(check_generated, jobs, 16):
            slowest = max(slowest, seconds)
            statuses[status] = statuses.get(status, 0) + 1
            if read:
                per_byte = max(per_byte, (written - OUTPUTCONSTANT) / read)
            if not found:
                continue
            failed += 1
            os.makedirs(save_dir, exist_ok=True)
            saved = os.path.join(save_dir, f"{program.name}-seed{seed}-{index}.bin")
            with open(saved, "wb") as f:
                f.write(generate(program, seed, index))
            failures += [f"seed {seed} input {index}: {fault}" for fault in found]
            failures.append(f"    replay: python3 -m tests.reliability.stress {program.name} {binary} "
                            f"--replay {saved}")
    print(f"{program.name}: {count - failed} of {count} inputs passed (seed {seed}); "
          f"statuses {dict(sorted(statuses.items(), key=str))}; "
          f"most output beyond {OUTPUTCONSTANT} bytes per input byte {per_byte:.1f}; "
          f"slowest run {slowest:.3f} s")
    return failures


class Stress(ReadingProgramTest):
    def test_seeded_inputs(self):
        failures = stress(self.program, os.path.abspath(self.binary), setting("STRESS_SEED"), 2000,
                          setting("STRESS_SAVE_DIR"))
        self.assertFalse(failures, "\n".join(failures))


load_tests = program_tests(Stress)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", choices=sorted(PROGRAMS))
    parser.add_argument("binary")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", default=setting("STRESS_SEED"))
    parser.add_argument("--save-dir", default=setting("STRESS_SAVE_DIR"))
    parser.add_argument("--replay", nargs="*")
    args = parser.parse_args()
    program, binary = PROGRAMS[args.program], os.path.abspath(args.binary)
    if args.replay:
        failures = replay(program, binary, args.replay)
    else:
        failures = stress(program, binary, args.seed, args.count, args.save_dir)
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
