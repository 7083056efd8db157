#!/usr/bin/env python3
"""Drives quorin-demos through a pseudo-terminal, as a user at a keyboard would.

Checks that a menu key is taken without Enter and without echo, that an arrow
key counts as one key press, that the screen is cleared, that what a stream
read leaves unconsumed stays for a later read (a key read never takes it), and
that the terminal's settings are as before once the program has ended.

Usage: terminal_session.py PROGRAM
"""
import argparse
import os
import select
import sys
import termios
import time

from pty_program import spawn_on_pty

CLEAR = b"\x1b[H\x1b[2J\x1b[3J"
MENU = (b"Data Structure Quorin Demos\r\n"
        b"Designed By Brenlo(https://brenlo.example.org)\r\n"
        b"----------------------------------------\r\n"
        b"Please Select Demos:\r\n"
        b"[1].Get Strongly Spanning Graphs(Problem 1,2)\r\n"
        b"[2].KRUSKAL algorithm Demo(Problem 1,3)\r\n"
        b"[3].Dijkstra algorithm Demo(Problem 1,4)\r\n"
        b"[4].DFS & BFS Demo(Problem 1,4)\r\n"
        b"[0].Exit\r\n"
        b"\r\n"
        b"Load Demo Num:")
EQ = b"=" * 40 + b"\r\n"
KRUSKAL = EQ + b"Quorin KRUSKAL algorithm Demo(Problem 1,3)\r\n" + EQ
DIJKSTRA = EQ + b"Quorin Dijkstra algorithm Demo(Problem 1,4)\r\n" + EQ
UNDIRECTED = b"Please Input a Undirected Graph First:\r\n"
VHEAD = b"Please input the Vertexs,Input # as finished\r\n"
EHEAD = (b"Please input the Edges,Input # as finished\r\nExamples\r\n"
         b"A,B,1<Enter>\r\nB,C,2<Enter>\r\n#<Enter>\r\n")
CLOSE = b"----------------------------\r\nDemo Finished\r\nPress any key to continue . . . "
FAREWELL = b"Good Bye~~~\r\nWelcome to my blog:\r\n    https://brenlo.example.org/blog\r\n"

# Each step: the bytes typed (a terminal echoes lines typed in canonical mode,
# never the single keys), then exactly what the program shows next.
KEY, LINE = "key", "line"  # what the program waits for after a step

STEPS = [
    (b"", CLEAR + MENU, KEY),
    # An arrow key sends three bytes; it is one invalid key, echoed whole in
    # the terminal's caret notation, and the next key press ends the wait.
    (b"\x1b[A", b"^[[A\r\nPlease Input a valid Answer\r\n", KEY),
    (b"k", CLEAR + MENU, KEY),
    (b"2", b"2\r\n" + CLEAR + CLEAR + KRUSKAL + UNDIRECTED + VHEAD + b"Vertex #0:", LINE),
    (b"#\n", b"#\r\nNo Vertex input,exit\r\n" + CLOSE, KEY),
    (b"k", b"\r\n" + CLEAR + MENU, KEY),
    (b"3", b"3\r\n" + CLEAR + CLEAR + DIJKSTRA + UNDIRECTED + VHEAD + b"Vertex #0:", LINE),
    (b"A#\n", b"A#\r\nVertex #1:" + EHEAD + b"Edge #0:", LINE),
    (b"#\n", b"#\r\nPlease input the Start Vertex:", LINE),
    # A is the start vertex; B stays in the input stream.
    (b"AB\n", b"AB\r\nBuilding mini path..\r\n" + CLOSE, KEY),
    (b"k", b"\r\n" + CLEAR + MENU, KEY),
    # The pause and the menu key came from the terminal; the dialog's first
    # read takes the B that waited in the stream.
    (b"2", b"2\r\n" + CLEAR + CLEAR + KRUSKAL + UNDIRECTED + VHEAD + b"Vertex #0:Vertex #1:", LINE),
    (b"#\n", b"#\r\n" + EHEAD + b"Edge #0:", LINE),
    (b"#\n", b"#\r\nBuild MST...\r\n" + CLOSE, KEY),
    (b"k", b"\r\n" + CLEAR + MENU, KEY),
    (b"0", b"0\r\n" + CLEAR + FAREWELL, KEY),
    (b"q", b"", None),
]


def read_exactly(fd, count, timeout):
    data = b""
    deadline = time.monotonic() + timeout
    while len(data) < count:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            break
        try:
            chunk = os.read(fd, count - len(data))
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data


def main():
    parser = argparse.ArgumentParser(
        description="Drives quorin-demos through a pseudo-terminal, as a user at a keyboard would.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    program = parser.parse_args().program
    pid, master, slave, before = spawn_on_pty(program)

    failures = []
    for typed, expected, waiting_for in STEPS:
        if typed:
            os.write(master, typed)
        shown = read_exactly(master, len(expected), timeout=10)
        if shown != expected:
            failures.append("after typing %r:\n  expected %r\n  shown    %r" % (typed, expected, shown))
            break
        # A key read runs without echo and without line editing; between key
        # reads the terminal has its own settings.
        # The program may still be on its way into the read: allow it a moment.
        now = termios.tcgetattr(slave)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline and (
                (waiting_for == LINE and now != before)
                or (waiting_for == KEY and now[3] & (termios.ICANON | termios.ECHO))):
            time.sleep(0.01)
            now = termios.tcgetattr(slave)
        if waiting_for == LINE and now != before:
            failures.append("after typing %r the terminal's settings were not restored" % typed)
            break
        if waiting_for == KEY and now[3] & (termios.ICANON | termios.ECHO):
            failures.append("after typing %r the key read echoes or waits for Enter" % typed)
            break

    deadline = time.monotonic() + 10
    status = None
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        time.sleep(0.05)
    else:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        failures.append("the program did not end")
    if status is not None and failures == [] and not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
        failures.append("exit status %r, expected 0" % status)
    rest = read_exactly(master, 1 << 16, timeout=0.2)
    if rest and not failures:
        failures.append("unexpected output after the end: %r" % rest)
    if termios.tcgetattr(slave) != before:
        failures.append("the terminal's settings differ after the program ended")

    for failure in failures:
        print(failure)
    print("1 passed, 0 failed" if not failures else "0 passed, 1 failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
