#!/usr/bin/env python3
"""A session recorded with --record in a terminal replays to the same session,
piped in with < and through --replay (with a key piped in for each pause and
the farewell), also when its key waits were answered with keys that piped
input skips (Enter, Space, Tab, Ctrl-J, Ctrl-K, Ctrl-L): the recording writes
those in caret notation. Replayed in a terminal, it stops at each pause and
at the farewell until a key is pressed on the keyboard. And a recording stays
complete up to the moment a signal ends the program.

Usage: terminal_recording.py PROGRAM
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

from pty_program import spawn_on_pty
from terminal_session import read_exactly

# What the user types, each after the text the program shows last. Every
# blank key is used at a wait: at the menu (refused), at the wait after the
# refusal, at the pauses after the demonstrations and at the farewell.
TYPED = [
    (b"Load Demo Num:", b"\t"),
    (b"valid Answer\r\n", b" "),
    (b"Load Demo Num:", b"\x0b"),
    (b"valid Answer\r\n", b"\x0c"),
    (b"Load Demo Num:", b"\n"),
    (b"valid Answer\r\n", b"\r"),
    (b"Load Demo Num:", b"3"),
    (b"Vertex #0:", b"AB#\r"),
    (b"Edge #0:", b"A,B,2\r"),
    (b"Edge #1:", b"#\r"),
    (b"Start Vertex:", b"A\r"),
    (b"to continue . . . ", b"\r"),
    (b"Load Demo Num:", b"3"),
    (b"Vertex #0:", b"AB#\r"),
    (b"Edge #0:", b"A,B,2\r"),
    (b"Edge #1:", b"#\r"),
    (b"Start Vertex:", b"A\r"),
    (b"to continue . . . ", b" "),
    (b"Load Demo Num:", b"0"),
    (b"/blog\r\n", b"\r"),
]

# The recording of that session: every key on a line of its own, the blank
# ones in caret notation, the lines as typed. The line end after the first
# start vertex is taken only by the next demonstration's first read, after
# its menu key, whose line has ended the line already: it is left out, so
# that a replay shows no empty line there.
RECORDED = (b"^I\n^ \n^K\n^L\n^J\n^M\n3\nAB#\nA,B,2\n#\nA\n^M\n"
            b"3\nAB#\nA,B,2\n#\nA\n^ \n0\n^M\n")


def wait_for(master, text, seen, timeout=10):
    deadline = time.monotonic() + timeout
    while text not in seen[0] and time.monotonic() < deadline:
        seen[0] += read_exactly(master, 1 << 16, timeout=0.05)
    return text in seen[0]


def recorded_in_terminal(program, recording):
    """Types TYPED in a terminal with --record; None or the failure."""
    pid, master, slave, _ = spawn_on_pty(program, ["--record", recording])
    try:
        seen = [b""]
        for shown, typed in TYPED:
            if not wait_for(master, shown, seen):
                return "the program did not show %r; the screen ends %r" % (shown, seen[0][-200:])
            seen[0] = b""
            os.write(master, typed)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            read_exactly(master, 1 << 16, timeout=0.05)
        else:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            return "the live session did not end"
        if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
            return "the live session ended with %r" % status
        return None
    finally:
        os.close(master)
        os.close(slave)


def replays_the_session(program, name, args, stdin):
    result = subprocess.run([program] + args, input=stdin, capture_output=True, timeout=60)
    out = result.stdout
    problems = []
    if result.returncode != 0 or result.stderr:
        problems.append("status %r, standard error %r" % (result.returncode, result.stderr))
    if out.count(b"Please Input a valid Answer\n") != 3:
        problems.append("%d refusals instead of 3" % out.count(b"Please Input a valid Answer\n"))
    if out.count(b"AToB costs2\n") != 2:
        problems.append("%d results instead of 2" % out.count(b"AToB costs2\n"))
    if not out.endswith(b"Good Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n"):
        problems.append("no farewell at the end: %r" % out[-120:])
    return "%s: %s" % (name, "; ".join(problems)) if problems else None


def replay_waits_for_the_keyboard(program, recording):
    """--replay in a terminal: the refused menu keys and the wait after each
    come from the file, the pauses and the farewell's wait from the keyboard
    (an arrow key is one press). None or the failure."""
    pid, master, slave, _ = spawn_on_pty(program, ["--replay", recording])
    try:
        seen = [b""]
        for number, typed in ((1, b"q"), (2, b"\x1b[B")):
            if not wait_for(master, b"to continue . . . ", seen):
                return "no pause %d; the screen ends %r" % (number, seen[0][-200:])
            shown = seen[0]
            refusals = shown.count(b"Please Input a valid Answer")
            if shown.count(b"AToB costs2") != 1 or refusals != (3 if number == 1 else 0):
                return "at pause %d the screen shows %r" % (number, shown[-400:])
            # Nothing goes on until a key is pressed.
            seen[0] = read_exactly(master, 1 << 16, timeout=0.3)
            if seen[0]:
                return "the program went on at pause %d: %r" % (number, seen[0])
            os.write(master, typed)
        farewell = b"    https://brenlo.example.org/blog\r\n"
        if not wait_for(master, farewell, seen):
            return "no farewell; the screen ends %r" % seen[0][-200:]
        if not seen[0].endswith(farewell) or read_exactly(master, 1 << 16, timeout=0.3):
            return "the program did not wait at the farewell: %r" % seen[0][-200:]
        os.write(master, b" ")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            read_exactly(master, 1 << 16, timeout=0.05)
        else:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            return "the replay did not end after the farewell's key"
        if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
            return "the replay ended with %r" % status
        return None
    finally:
        os.close(master)
        os.close(slave)


def complete_when_interrupted(program, recording):
    """Ctrl-C while a line is awaited: the recording holds all taken."""
    name = "Ctrl-C at a line read"
    pid, master, slave, _ = spawn_on_pty(program, ["--record", recording])
    try:
        seen = [b""]
        for shown, typed in [(b"Load Demo Num:", b"2"), (b"Vertex #0:", b"PQ#\r"),
                             (b"Edge #0:", b"P,Q,1\r")]:
            if not wait_for(master, shown, seen):
                return "%s: the program did not show %r" % (name, shown)
            os.write(master, typed)
        if not wait_for(master, b"Edge #1:", seen):
            return "%s: the program did not ask for the next edge" % name
        os.write(master, b"\x03")
        _, status = os.waitpid(pid, 0)
        if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT):
            return "%s: expected the end by SIGINT, status %r" % (name, status)
        with open(recording, "rb") as f:
            held = f.read()
        if held != b"2\nPQ#\nP,Q,1\n":
            return "%s: the recording holds %r" % (name, held)
        return None
    finally:
        os.close(master)
        os.close(slave)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    program = parser.parse_args().program
    failures, checked = [], 0
    with tempfile.TemporaryDirectory() as work:
        recording = os.path.join(work, "lesson.txt")
        checked += 1
        failure = recorded_in_terminal(program, recording)
        if failure:
            failures.append("recording in a terminal: " + failure)
        else:
            with open(recording, "rb") as f:
                recorded = f.read()
            checked += 1
            if recorded != RECORDED:
                failures.append("the recording holds %r, expected %r" % (recorded, RECORDED))
            checked += 3
            for failure in (replays_the_session(program, "piped in with <", [], recorded),
                            replays_the_session(program, "replayed with --replay",
                                                ["--replay", recording], b"x y z")):
                if failure:
                    failures.append(failure)
            failure = replay_waits_for_the_keyboard(program, recording)
            if failure:
                failures.append("replayed in a terminal: " + failure)
        checked += 1
        failure = complete_when_interrupted(program, os.path.join(work, "interrupted.txt"))
        if failure:
            failures.append(failure)
    for failure in failures:
        print(failure)
    print("%d passed, %d failed" % (checked - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
