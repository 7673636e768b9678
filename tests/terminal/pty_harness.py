# SPDX-License-Identifier: MIT
"""A program on a real pseudo-terminal: type into it, read what reaches the
screen, and see how it ends.

The terminal keeps its line discipline (canonical input, echo, the break
key on Ctrl-C), but output post-processing is off, so the bytes read are
exactly the bytes the program wrote (plus the terminal's echo of typing).
"""

import os
import pty
import select
import signal
import termios
import time


class Terminal:
    def __init__(self, binary, echo=False, before_exec=None, prefix=(), env=None):
        """`before_exec`: called in the child just before the program runs
        (to hand it a signal mask or disposition, for one); `prefix`: the
        command that starts the binary (wine, for one); `env`: its
        environment (this process's when None)."""
        pid, fd = pty.fork()
        if pid == 0:
            try:
                if before_exec:
                    before_exec()
                # Set in the child, before the program runs: set from the
                # parent, it could come after the program's first output.
                attrs = termios.tcgetattr(0)
                attrs[1] &= ~termios.OPOST  # output exactly as written
                if not echo:
                    attrs[3] &= ~termios.ECHO
                termios.tcsetattr(0, termios.TCSANOW, attrs)
                command = [*prefix, binary]
                os.execve(command[0], command, os.environ if env is None else env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        self.screen = b""
        self.status = None

    def read_until(self, done, seconds):
        """Collect what reaches the screen until `done()` holds, nothing more
        comes, or `seconds` have passed."""
        end = time.monotonic() + seconds
        while not done() and (left := end - time.monotonic()) > 0:
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                break
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:  # the program has ended and the pty is gone
                break
            if not chunk:
                break
            self.screen += chunk
        return self.screen

    def read_for(self, seconds):
        """Collect what reaches the screen during `seconds`."""
        return self.read_until(lambda: False, seconds)

    def wait_for(self, text, seconds=5):
        """Read until `text` is on the screen; True if it arrived in time."""
        self.read_until(lambda: text in self.screen, seconds)
        return text in self.screen

    def settle(self, seconds=5):
        """Wait until the program blocks reading the terminal, nothing more
        coming; True if it did in time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            shown = len(self.screen)
            self.read_for(0.1)
            if len(self.screen) == shown and self.waiting_for_input():
                return True
        return False

    def type(self, data):
        os.write(self.fd, data)

    def waiting_for_input(self):
        """True when the program is blocked reading the terminal."""
        with open(f"/proc/{self.pid}/wchan") as f:
            wchan = f.read()
        with open(f"/proc/{self.pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        return state == "S" and ("tty" in wchan or "wait_woken" in wchan or "read" in wchan)

    def finish(self, seconds=5):
        """Wait for the end: the exit status, or -signal if killed."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.read_for(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.read_for(0.05)
                self.status = os.waitstatus_to_exitcode(status)
                break
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
            self.status = "hung"
        os.close(self.fd)
        return self.status
