"""Real I/O faults on a real binary, each with its exact exit status and what
reached stdout. Usage: fault_matrix.py BINARY

Where stdout still works after the fault, exactly what the program wrote
before it is there, and then the report line as the last line (none after
the break key). Where stdout itself failed, stdout holds exactly the
bytes it took before the failure, and the program was not killed by a signal.
"""

import fcntl
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
from pty_harness import Terminal  # noqa: E402

# A dialogue per program that takes it through several cycles to its end.
TYPED = {
    "cubesum": b"",
    "mirrorword": b"abba\ny\nabc\ny\n\ny\nabcdefghijklmnopqrstuvwxyz\ny\nx\nn\n",
    "oddsquare": b"\n4\n65539\n3 7\n",
    "digisort": b"30 10 20\ny\n\nN\n99 5\ny\n45 \n44\nn\nn\ny\n",
    "fractcalc": b"1\n2\n1\n3\n+\nX\n1\n0\n1\n2\n+\n\n\n200\n300\n200\n300\n/\nx\n",
}
EFBIG, EPIPE, EBADF, ENOSPC = 27, 32, 9, 28
PIPESIZE = 4096
F_SETPIPE_SZ = 1031

binary = sys.argv[1]
name = os.path.basename(binary)
typed = TYPED[name]
reads = name != "cubesum"
failures = []
checked = 0


def check(case, holds, detail=""):
    global checked
    checked += 1
    if not holds:
        failures.append(f"{case}: {detail}")


def check_status(case, status, expected):
    if status is None or status < 0:
        how = "still running" if status is None else f"killed by {signal.Signals(-status).name}"
        check(case, False, how)
    else:
        check(case, status == expected, f"status {status}, expected {expected}")


def check_report(case, out, code, written):
    """The report line last, right after the bytes `written`."""
    match = re.fullmatch(rb"(.*)Runtime error (\d{3}) at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n", out, re.S)
    if not match:
        check(case, False, f"no report line at the end: {out[-80:]!r}")
        return
    before = match.group(1)
    check(case, int(match.group(2)) == code, f"report code {match.group(2)}")
    check(case, before == written, f"before the report {before[-80:]!r}, expected {written[-80:]!r}")


def settle(terminal, seconds=5):
    """Wait until the program blocks reading the terminal, nothing more coming."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        shown = len(terminal.screen)
        terminal.read_for(0.1)
        if len(terminal.screen) == shown and terminal.waiting_for_input():
            return True
    return False


def sleeping(pid, seconds=5):
    """Wait until the process sleeps: its only wait here is the read of stdin
    (what it writes before that fits the pipe). A pseudo-terminal closed
    before the read starts gives the end of input, not EIO."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        with open(f"/proc/{pid}/stat") as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "S":
                return True
        time.sleep(0.01)
    return False


def stdin_file():
    f = tempfile.TemporaryFile()
    f.write(typed)
    f.seek(0)
    return f


def run(stdout, preexec_fn=None):
    """Run the dialogue with stdout as given: the exit status."""
    with stdin_file() as f:
        return subprocess.run([binary], stdin=f, stdout=stdout, timeout=10,
                              preexec_fn=preexec_fn).returncode


def file_size_limited(limit):
    """Run with stdout a file that may grow to `limit` bytes: status, contents."""
    def limit_file_size():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    with tempfile.TemporaryFile() as out:
        status = run(out, preexec_fn=limit_file_size)
        out.seek(0)
        return status, out.read()


with stdin_file() as f:
    reference = subprocess.run([binary], stdin=f, stdout=subprocess.PIPE, timeout=10)
check_status("fault-free run", reference.returncode, 0)
REF = reference.stdout

# What a reading program writes before its first read: on a terminal every
# statement reaches the screen as it ends, so the screen shows it when the
# program first waits.
before_first_read = b""
if reads:
    terminal = Terminal(binary)
    check("first read", settle(terminal), "the program never waited for input")
    before_first_read = terminal.screen
    terminal.type(b"\x04")  # the end of input ends the dialogue
    check_status("end of input at the first read", terminal.finish(), 0)

# stdin closed: the first read fails with EBADF; cubesum never reads.
done = subprocess.run(["sh", "-c", 'exec "$0" <&-', binary], stdout=subprocess.PIPE, timeout=10)
if reads:
    check_status("stdin closed", done.returncode, EBADF)
    check_report("stdin closed", done.stdout, EBADF, before_first_read)
else:
    check_status("stdin closed", done.returncode, 0)
    check("stdin closed", done.stdout == REF, "output differs")

# stdout closed, and stdout on a full device.
with stdin_file() as f:
    done = subprocess.run(["sh", "-c", 'exec "$0" >&-', binary], stdin=f, timeout=10)
check_status("stdout closed", done.returncode, EBADF)
with open("/dev/full", "wb") as full:
    check_status("stdout /dev/full", run(full), ENOSPC)

# A file size limit that lets every full 128-byte block through: only the
# final write-out at the normal end fails (EFBIG), and it is no success.
whole_blocks = len(REF) // 128 * 128
check("final write-out", len(REF) % 128 != 0, "output is whole blocks; pick another dialogue")
status, out = file_size_limited(whole_blocks)
check_status("final write-out fails", status, EFBIG)
check("final write-out fails", out == REF[:whole_blocks], f"file holds {len(out)} bytes")

# A limit inside a block: the write-out that crosses it is cut short (101).
status, out = file_size_limited(200)
check_status("short write to a file", status, 101)
check("short write to a file", out == REF[:200], f"file holds {len(out)} bytes")

# stdout a pipe whose reader has gone before the run.
read_end, write_end = os.pipe()
os.close(read_end)
check_status("pipe closed before the run", run(write_end), EPIPE)
os.close(write_end)

# stdout a pipe whose reader goes during the run. The pipe is filled so
# that the program's first block just fits; the program then blocks on its
# second, is stopped there, the reader takes everything and goes, and the
# program goes on into a pipe with no reader.
read_end, write_end = os.pipe()
fcntl.fcntl(write_end, F_SETPIPE_SZ, PIPESIZE)
filler = b"." * (PIPESIZE - 128)
os.write(write_end, filler)
with stdin_file() as f:
    child = subprocess.Popen([binary], stdin=f, stdout=write_end)
os.close(write_end)
end = time.monotonic() + 10
queued = bytearray(4)
while time.monotonic() < end:
    fcntl.ioctl(read_end, termios.FIONREAD, queued)
    if int.from_bytes(queued, sys.byteorder) == PIPESIZE or child.poll() is not None:
        break
    time.sleep(0.005)
child.send_signal(signal.SIGSTOP)
os.waitpid(child.pid, os.WUNTRACED)
taken = b""
while len(taken) < PIPESIZE:
    chunk = os.read(read_end, PIPESIZE)
    if not chunk:
        break
    taken += chunk
os.close(read_end)
child.send_signal(signal.SIGCONT)
check_status("pipe closed during the run", child.wait(timeout=10), EPIPE)
check("pipe closed during the run", taken == filler + REF[:128], f"pipe held {taken[-140:]!r}")

if reads:
    # The break key while the program waits at its second question on a
    # real terminal: 255, no report, everything written before it on screen.
    terminal = Terminal(binary)
    settled = settle(terminal)
    terminal.type(typed.split(b"\n")[0] + b"\n")
    settled = settle(terminal) and settled
    before = terminal.screen
    terminal.type(b"\x03")
    status = terminal.finish()
    check("break key", settled, "the program was not waiting for input")
    check_status("break key", status, 255)
    check("break key", terminal.screen == before, f"after the break key: {terminal.screen[len(before):]!r}")
    check("break key", before and REF.startswith(before),
          f"screen {before[-80:]!r} is no start of the fault-free output")

    # A read failing with EIO for real: stdin a pseudo-terminal whose other
    # side is closed while the program waits on it (not made the controlling
    # terminal, so no hangup signal comes).
    master, slave = os.openpty()
    child = subprocess.Popen([binary], stdin=slave, stdout=subprocess.PIPE)
    os.close(slave)
    check("read fails with EIO", sleeping(child.pid), "the program never waited for input")
    os.close(master)
    out = child.communicate(timeout=10)[0]
    check_status("read fails with EIO", child.returncode, 150 + 5)
    check_report("read fails with EIO", out, 155, before_first_read)

for failure in failures:
    print("FAIL", failure)
print(f"{name}: {checked - len(failures)} of {checked} checks passed")
sys.exit(1 if failures else 0)
