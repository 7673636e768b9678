"""A reading program on a real terminal that stops taking output for a while.

The program runs as a shell's foreground job on a pseudo-terminal whose
screen is not read until the program is blocked writing to it (the queue
is full), so a write is cut short the way a slow session or Ctrl-S cuts it.
Then the job is stopped and continued (SIGSTOP, SIGTSTP as Ctrl-Z does,
SIGTTOU) and the screen is drained: it must hold exactly the bytes that the
same run writes into a pipe, and the status must be 0. The break key in the
same spot gives 255, no report, and a screen that is the start of those
bytes and ends where a statement ends.

Usage: stopped_terminal.py BINARY"""

import os
import platform
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "performance"))
from pty_harness import Terminal  # noqa: E402
from strace_log import run_on_terminal  # noqa: E402

# Enough cycles per program for some 50 KB of output, more than a pseudo-
# terminal holds unread (about 20 KB here), from less input than it takes.
TYPED = {
    "mirrorword": b"abba\ny\n" * 700 + b"abba\nn\n",
    "oddsquare": b"4\n" * 300 + b"9\n",
    "digisort": b"12 34 56 78 90 11 22 33 44 55 66 77 88 99 10 20 30 40 50 60\ny\n9\ny\n" * 120
                + b"42\nn\ny\n",
    "fractcalc": b"1\n2\n1\n3\n+\n\n\n" * 300 + b"1\n2\n1\n3\n+\nx\n",
}
WRITE = {"x86_64": 1, "aarch64": 64}[platform.machine()]  # the write system call's number
STOPS = [("SIGSTOP", signal.SIGSTOP), ("SIGTSTP (Ctrl-Z)", signal.SIGTSTP), ("SIGTTOU", signal.SIGTTOU)]


def as_foreground_job():
    """Run the program as a job-control shell does: in a process group of
    its own, the terminal's foreground group, with this process (the session
    leader) waiting for it. So SIGTSTP and SIGTTOU stop it, as at a shell."""
    job = os.fork()
    if job == 0:
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # may take the terminal
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        return  # the program runs here
    _, status = os.waitpid(job, 0)
    code = os.waitstatus_to_exitcode(status)
    os._exit(code if code >= 0 else 128 - code)


def job_of(terminal, binary, seconds=5):
    """The job's process id, once it runs the program: the terminal is set
    up by then, echo off, so typing may start."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        with open(f"/proc/{terminal.pid}/task/{terminal.pid}/children") as f:
            children = f.read().split()
        try:
            if children and os.readlink(f"/proc/{children[0]}/exe") == os.path.realpath(binary):
                return int(children[0])
        except FileNotFoundError:
            pass
        time.sleep(0.005)
    raise SystemExit("the job never started")


def state(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def blocked_writing(pid, seconds=10):
    """Wait until the process sleeps in write() and stays there a while."""
    end = time.monotonic() + seconds
    seen = 0
    while time.monotonic() < end and seen < 5:
        with open(f"/proc/{pid}/syscall") as f:
            call = f.read().split()[0]
        seen = seen + 1 if call == str(WRITE) and state(pid) == "S" else 0
        time.sleep(0.02)
    return seen == 5


def wait_state(pid, wanted, seconds=5):
    end = time.monotonic() + seconds
    while state(pid) != wanted and time.monotonic() < end:
        time.sleep(0.005)
    return state(pid) == wanted


def type_all(terminal, data):
    """Type everything, waiting where the terminal's input queue is full."""
    while data:
        data = data[os.write(terminal.fd, data):]


def run_blocked(binary, typed, act):
    """Start the job, type its input, let it block writing the unread
    screen, `act` on it (returns its failures), then drain the screen.
    Returns (screen, status, failures)."""
    terminal = Terminal(binary, before_exec=as_foreground_job)
    job = job_of(terminal, binary)
    typist = threading.Thread(target=type_all, args=(terminal, typed), daemon=True)
    typist.start()
    failures = []
    if blocked_writing(job):
        failures += act(job)
    else:
        failures.append("the program never blocked writing to the unread terminal")
    status = terminal.finish(seconds=30)
    typist.join(timeout=5)
    return terminal.screen, status, failures


def stop_and_continue(stop):
    def act(job):
        os.kill(job, stop)
        stopped = wait_state(job, "T")
        time.sleep(0.05)
        os.kill(job, signal.SIGCONT)
        return [] if stopped else [f"{signal.Signals(stop).name} did not stop the job"]
    return act


def break_key(job):
    os.kill(job, signal.SIGINT)
    return []


def statement_ends(binary, typed):
    """Where the statements end in the run's bytes: on a terminal each is
    handed over as it ends, so the write requests that strace records end
    there too."""
    calls, status = run_on_terminal(binary, typed, end_of_input=False)
    ends, written = {0}, 0
    for call in calls:
        if call.name == "write" and call.fd == 1:
            written += len(call.data)
            ends.add(written)
    return ends, status


binary = sys.argv[1]
typed = TYPED[os.path.basename(binary)]
reference = subprocess.run([binary], input=typed, stdout=subprocess.PIPE, timeout=30)
ref = reference.stdout
failures = []
if reference.returncode != 0:
    failures.append(f"into a pipe: status {reference.returncode}")

for name, stop in STOPS:
    screen, status, found = run_blocked(binary, typed, stop_and_continue(stop))
    if status != 0:
        found.append(f"status {status}, expected 0")
    if screen != ref:
        at = next((i for i, (a, b) in enumerate(zip(screen, ref)) if a != b), min(len(screen), len(ref)))
        found.append(f"{len(screen)} bytes on the screen, {len(ref)} into a pipe; from byte {at}: "
                     f"{screen[at:at + 50]!r} against {ref[at:at + 50]!r}")
    failures += [f"{name} + SIGCONT: {failure}" for failure in found]

ends, traced = statement_ends(binary, typed)
if traced != 0 or max(ends) != len(ref):
    failures.append(f"the traced terminal run: status {traced}, {max(ends)} bytes written")
screen, status, found = run_blocked(binary, typed, break_key)
if status != 255:
    found.append(f"status {status}, expected 255")
if not ref.startswith(screen):
    found.append(f"the screen is no start of the run's bytes: it ends {screen[-60:]!r}")
elif len(screen) not in ends:
    found.append(f"the screen ends inside a statement: {screen[-60:]!r}")
failures += [f"SIGINT: {failure}" for failure in found]

for failure in failures:
    print("FAIL", failure)
print(f"{4 - len({f.split(':')[0] for f in failures})} passed, "
      f"{len({f.split(':')[0] for f in failures})} failed")
sys.exit(1 if failures else 0)
