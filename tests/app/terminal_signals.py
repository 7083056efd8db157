#!/usr/bin/env python3
"""Checks through a pseudo-terminal that the terminal's settings are as before
on every way out of a key read: Ctrl-C, SIGTERM, SIGHUP, a stop with Ctrl-Z
and its resumption, Ctrl-C while a line begun by typed-ahead text is edited,
and an error (exhausted memory) that ends the program.

Usage: terminal_signals.py [--case {all,signals,uncaught-error}] [--preload LIBRARY] PROGRAM
The uncaught-error case needs the preload library (fail_vertex_allocation.c).
Without it that case is skipped: alone (--case uncaught-error), the script
then exits with status 77, which CTest reports as a skipped test.
"""
import argparse
import fcntl
import os
import select
import signal
import struct
import sys
import termios
import time


class Session:
    """The program on a new pseudo-terminal. With `as_job`, it runs as a
    shell's foreground job: a process group of its own under a session leader
    that waits for it, so that a stop signal really stops it (the kernel
    ignores stops for a session leader's own, orphaned, process group)."""

    def __init__(self, program, env=None, as_job=False):
        self.master, self.slave = os.openpty()
        self.before = termios.tcgetattr(self.slave)
        self.output = b""
        pid_read, pid_write = os.pipe()
        self.pid = os.fork()
        if self.pid == 0:
            os.setsid()
            fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(self.slave, fd)
            os.close(self.master)
            os.close(self.slave)
            os.close(pid_read)
            if as_job:
                job = os.fork()
                if job == 0:
                    os.setpgid(0, 0)
                    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                    os.tcsetpgrp(0, os.getpid())
                    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                    os.execve(program, [program], env if env is not None else os.environ)
                os.write(pid_write, str(job).encode())
                os.close(pid_write)
                while True:
                    _, status = os.waitpid(job, 0)
                    if os.WIFEXITED(status):
                        os._exit(os.WEXITSTATUS(status))
                    if os.WIFSIGNALED(status):
                        os._exit(128 + os.WTERMSIG(status))
            os.close(pid_write)
            os.execve(program, [program], env if env is not None else os.environ)
        os.close(pid_write)
        self.program_pid = self.pid
        if as_job:
            self.program_pid = int(os.read(pid_read, 32))
        os.close(pid_read)

    def stopped(self, timeout=5):
        """Waits until the program is stopped by job control."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open("/proc/%d/stat" % self.program_pid) as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "T":
                    return True
            time.sleep(0.01)
        return False

    def read_until(self, text, timeout=10):
        deadline = time.monotonic() + timeout
        while text not in self.output and time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:
                    return False
                if not chunk:
                    return False
                self.output += chunk
        return text in self.output

    def in_key_read(self, timeout=5):
        """Waits until the terminal is in non-canonical mode without echo."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            lflag = termios.tcgetattr(self.slave)[3]
            if not lflag & (termios.ICANON | termios.ECHO):
                return True
            time.sleep(0.01)
        return False

    def restored(self):
        return termios.tcgetattr(self.slave) == self.before

    def wait(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            # Keep the pseudo-terminal drained so the program never blocks on output.
            self.read_until(b"\0never\0", timeout=0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                return status
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        return None

    def close(self):
        os.close(self.master)
        os.close(self.slave)


def killed_by(status, number):
    return status is not None and os.WIFSIGNALED(status) and os.WTERMSIG(status) == number


def ended_by_signal(program, name, deliver, number):
    s = Session(program)
    try:
        if not (s.read_until(b"Load Demo Num:") and s.in_key_read()):
            return "%s: the program did not reach its key read" % name
        deliver(s)
        status = s.wait()
        if not killed_by(status, number):
            return "%s: expected the program to end by signal %d, status %r" % (name, number, status)
        if not s.restored():
            return "%s: the terminal's settings were not restored" % name
        return None
    finally:
        s.close()


def signal_while_editing(program):
    name = "Ctrl-C in a line begun by text typed ahead of a key"
    s = Session(program)
    try:
        if not (s.read_until(b"Load Demo Num:") and s.in_key_read()):
            return "%s: the program did not reach its key read" % name
        # The menu key and the start of the first vertex line: the line editor
        # reads the rest without the terminal's line mode.
        os.write(s.master, b"2A")
        if not (s.read_until(b"Vertex #0:A") and s.in_key_read()):
            return "%s: the typed-ahead text was not shown for editing" % name
        os.write(s.master, b"\x03")
        status = s.wait()
        if not killed_by(status, signal.SIGINT):
            return "%s: expected the program to end by SIGINT, status %r" % (name, status)
        if not s.restored():
            return "%s: the terminal's settings were not restored" % name
        return None
    finally:
        s.close()


def stop_and_resume(program):
    name = "Ctrl-Z, then resumed"
    s = Session(program, as_job=True)
    try:
        if not (s.read_until(b"Load Demo Num:") and s.in_key_read()):
            return "%s: the program did not reach its key read" % name
        os.write(s.master, b"\x1a")
        if not s.stopped():
            return "%s: the program did not stop" % name
        if not s.restored():
            return "%s: the terminal's settings were not restored while stopped" % name
        os.kill(s.program_pid, signal.SIGCONT)
        if not s.in_key_read():
            return "%s: the key read did not go on without echo after resuming" % name
        os.write(s.master, b"0")
        if not s.read_until(b"    https://"):
            return "%s: the key pressed after resuming was not taken" % name
        if not s.in_key_read():
            return "%s: the farewell's key read did not start" % name
        os.write(s.master, b"q")
        status = s.wait()
        if status is None or not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            return "%s: expected exit status 0, got %r" % (name, status)
        if not s.restored():
            return "%s: the terminal's settings were not restored at the end" % name
        return None
    finally:
        s.close()


def uncaught_error(program, preload):
    name = "exhausted memory after a key read"
    # The size of the first block of an undirected graph's vertex records: a
    # header of eight words, 8 + 15 bytes to put the first record at 8
    # modulo 16 behind its block pointer, then 16 slots of a block pointer
    # (8 bytes) and a record (an int and a char, padded to pointer alignment,
    # then two pointers), each slot rounded up to 16 bytes.
    word = struct.calcsize("P")
    vertex_size = 8 * word + 8 + 15 + 16 * ((8 + 3 * word + 15) // 16 * 16)
    env = dict(os.environ, LD_PRELOAD=preload, QUORIN_FAIL_SIZE=str(vertex_size))
    s = Session(program, env)
    try:
        if not (s.read_until(b"Load Demo Num:") and s.in_key_read()):
            return "%s: the program did not reach its key read" % name
        os.write(s.master, b"2")
        if not s.read_until(b"Vertex #0:"):
            return "%s: the dialog did not start" % name
        os.write(s.master, b"A\n")
        status = s.wait()
        if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1):
            return "%s: expected exit status 1, got %r" % (name, status)
        if not s.output.endswith(b"Vertex #0:A\r\n"
                                 b"quorin-demos: Class StdGraph:InsertVertex:Memory Overflow\r\n"):
            return "%s: the screen ends %r" % (name, s.output[-200:])
        if not s.restored():
            return "%s: the terminal's settings were not restored" % name
        return None
    finally:
        s.close()


SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this script


def parse_args():
    parser = argparse.ArgumentParser(
        description="Checks through a pseudo-terminal that the terminal's settings are "
                    "restored on every way out of a key read.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("--case", choices=["all", "signals", "uncaught-error"], default="all",
                        help="which cases to run: the signals and Ctrl-Z, the uncaught error, "
                             "or all (default)")
    parser.add_argument("--preload", metavar="LIBRARY",
                        help="the library that makes a vertex record's allocation fail, for "
                             "the uncaught-error case")
    return parser.parse_args()


def main():
    args = parse_args()
    program, preload = args.program, args.preload
    cases, skipped = [], []
    if args.case in ("all", "signals"):
        cases += [
            lambda: ended_by_signal(program, "Ctrl-C", lambda s: os.write(s.master, b"\x03"), signal.SIGINT),
            lambda: ended_by_signal(program, "SIGTERM", lambda s: os.kill(s.pid, signal.SIGTERM), signal.SIGTERM),
            lambda: ended_by_signal(program, "SIGHUP", lambda s: os.kill(s.pid, signal.SIGHUP), signal.SIGHUP),
            lambda: stop_and_resume(program),
            lambda: signal_while_editing(program),
        ]
    if args.case in ("all", "uncaught-error"):
        if preload:
            cases.append(lambda: uncaught_error(program, preload))
        else:
            skipped.append("uncaught error after a key read: no preload library")
    failures = [f for f in (case() for case in cases) if f]
    for failure in failures:
        print(failure)
    for reason in skipped:
        print("skipped: " + reason)
    line = "%d passed, %d failed" % (len(cases) - len(failures), len(failures))
    print(line + (", %d skipped" % len(skipped) if skipped else ""))
    if failures:
        return 1
    return SKIPPED if not cases else 0


if __name__ == "__main__":
    sys.exit(main())
