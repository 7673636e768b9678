# SPDX-License-Identifier: MIT
"""A program as a shell's foreground job on a pseudo-terminal whose screen
is not read until the program is blocked writing to it (the queue is full),
so that a write is cut short the way a slow session or Ctrl-S cuts it; then
something is done to the job, and the screen is drained."""

import os
import platform
import signal
import threading
import time

from tests.systemcalls.strace_log import run_on_terminal
from tests.terminal.pty_harness import Terminal

WRITE = {"x86_64": 1, "aarch64": 64}[platform.machine()]  # the write system call's number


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
    raise AssertionError("the job never started")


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
    """The job stopped by `stop`, then continued."""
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
    """Where the statements end in the run's bytes, and the traced run's
    status: on a terminal each statement is handed over as it ends, so the
    write requests that strace records end there too."""
    calls, status = run_on_terminal(binary, typed, end_of_input=False)
    ends, written = {0}, 0
    for call in calls:
        if call.name == "write" and call.fd == 1:
            written += len(call.data)
            ends.add(written)
    return ends, status
