#!/usr/bin/env python3
"""Key reads in a pseudo-terminal take what the user typed as the terminal sends
it, and never hide or lose any of it.

Each case starts the program on a new pseudo-terminal and checks, byte for
byte, what the terminal shows after each thing typed, and the terminal's
settings while the program waits and after it has ended:
- Enter as a menu key is a carriage return: no blank line before the answer;
- a UTF-8 character of several bytes is one key and is echoed whole;
- Ctrl-S and Ctrl-Q are keys: flow control is off during a key read;
- text typed or pasted during a key read is taken by the reads that follow,
  in order, and a line read shows it as the start of its line, where
  Backspace, Ctrl-U and Enter work as in the terminal's line mode.

Usage: terminal_keys.py PROGRAM
"""
import argparse
import os
import sys
import termios
import time

from pty_program import spawn_on_pty

from terminal_session import (CLEAR, CLOSE, DIJKSTRA, EHEAD, FAREWELL, KRUSKAL, MENU, UNDIRECTED,
                              VHEAD, read_exactly)

INVALID = b"\r\nPlease Input a valid Answer\r\n"
KRUSKAL_DIALOG = b"2\r\n" + CLEAR + CLEAR + KRUSKAL + UNDIRECTED + VHEAD + b"Vertex #0:"
DIJKSTRA_DIALOG = b"3\r\n" + CLEAR + CLEAR + DIJKSTRA + UNDIRECTED + VHEAD + b"Vertex #0:"
ONE_VERTEX_KRUSKAL = b"Vertex #1:" + EHEAD + b"Edge #0:"

# What the program waits for after a step:
KEY = "key"    # a key: no echo, no line mode, Enter as CR, no flow control
EDIT = "edit"  # the rest of a line that typed-ahead text began: the same settings
LINE = "line"  # a line in the terminal's own line mode: its settings as before
END = "end"    # nothing: the program ends with status 0

# From the menu's key read to the end of the program.
LEAVE = [(b"0", b"0\r\n" + CLEAR + FAREWELL, KEY), (b"q", b"", END)]

CASES = [
    ("Enter as a menu key", [
        (b"", CLEAR + MENU, KEY),
        # The carriage return goes back to the start of the prompt's line;
        # the answer stands on the next line, with no blank line between.
        (b"\r", b"\r" + INVALID, KEY),
        (b"\r", CLEAR + MENU, KEY),
        (b"0", b"0\r\n" + CLEAR + FAREWELL, KEY),
        (b"\r", b"", END),
    ]),
    ("a UTF-8 character of two and of four bytes", [
        (b"", CLEAR + MENU, KEY),
        (b"\xc3\xa9", b"\xc3\xa9" + INVALID, KEY),
        (b"\xc3\xa9", CLEAR + MENU, KEY),
        (b"\xf0\x9f\x99\x82", b"\xf0\x9f\x99\x82" + INVALID, KEY),
        (b"k", CLEAR + MENU, KEY),
    ] + LEAVE),
    ("Ctrl-S and Ctrl-Q", [
        (b"", CLEAR + MENU, KEY),
        # Ctrl-S is an invalid key and stops nothing: the answer is shown.
        (b"\x13", b"^S" + INVALID, KEY),
        (b"\x11", CLEAR + MENU, KEY),
        (b"\x11", b"^Q" + INVALID, KEY),
        (b"\x13", CLEAR + MENU, KEY),
    ] + LEAVE),
    ("keys typed ahead of key reads", [
        (b"", CLEAR + MENU, KEY),
        # Three keys at once: an invalid key, the key that ends its wait, and
        # the next menu key, whose echo is the program's own.
        (b"x\r\xc3\xa9", b"x" + INVALID + CLEAR + MENU + b"\xc3\xa9" + INVALID, KEY),
        (b"k", CLEAR + MENU, KEY),
    ] + LEAVE),
    ("a vertex line typed ahead of the menu key, then edited", [
        (b"", CLEAR + MENU, KEY),
        # Pasted at the menu: the key, and the start of the first vertex line,
        # shown after its prompt as if typed there, waiting for Enter.
        (b"2AB#", KRUSKAL_DIALOG + b"AB#", EDIT),
        (b"\x7f", b"\b \b", EDIT),
        (b"\x15", b"\b \b\b \b", EDIT),
        (b"P#\r", b"P#\r\n" + ONE_VERTEX_KRUSKAL, LINE),
        (b"#\n", b"#\r\nBuild MST...\r\n" + CLOSE, KEY),
        (b"k", b"\r\n" + CLEAR + MENU, KEY),
    ] + LEAVE),
    ("whole lines typed ahead of the menu key", [
        (b"", CLEAR + MENU, KEY),
        # Every line is shown after its own prompt, in order; the last key
        # waits for the pause.
        (b"3A#\r#\rA\rk", DIJKSTRA_DIALOG + b"A#\r\nVertex #1:" + EHEAD + b"Edge #0:#\r\n"
         b"Please input the Start Vertex:A\r\nBuilding mini path..\r\n" + CLOSE
         + b"\r\n" + CLEAR + MENU, KEY),
    ] + LEAVE),
    ("keys typed during a line edited after typed-ahead text", [
        (b"", CLEAR + MENU, KEY),
        (b"2P", KRUSKAL_DIALOG + b"P", EDIT),
        # Enter ends the line; the keys after it are kept, unseen, for the
        # reads that follow: the edge line and the pause.
        (b"#\r#\rk", b"#\r\n" + ONE_VERTEX_KRUSKAL + b"#\r\nBuild MST...\r\n" + CLOSE
         + b"\r\n" + CLEAR + MENU, KEY),
    ] + LEAVE),
    ("the end of input at the start of an edited line", [
        (b"", CLEAR + MENU, KEY),
        (b"2A", KRUSKAL_DIALOG + b"A", EDIT),
        (b"\x7f", b"\b \b", EDIT),
        (b"\x04", b"\r\n", END),
    ]),
]


def settings_while(state, now, before):
    """None when the terminal's settings `now` suit what the program waits for."""
    if state in (KEY, EDIT):
        if now[3] & (termios.ICANON | termios.ECHO):
            return "the read echoes or waits for Enter"
        if now[0] & (termios.ICRNL | termios.IXON):
            return "the read translates CR or keeps flow control on"
        if not now[3] & termios.ISIG:
            return "Ctrl-C and Ctrl-Z no longer raise their signals"
        return None
    if state == LINE and now != before:
        return "the terminal's settings were not restored for the line read"
    return None


def run_case(program, name, steps):
    pid, master, slave, before = spawn_on_pty(program)
    failure = None
    try:
        for typed, expected, state in steps:
            if typed:
                os.write(master, typed)
            shown = read_exactly(master, len(expected), timeout=10)
            if shown != expected:
                failure = "after typing %r:\n  expected %r\n  shown    %r" % (typed, expected, shown)
                break
            if state == END:
                break
            # The program may still be on its way into the read: allow it a moment.
            deadline = time.monotonic() + 2
            problem = settings_while(state, termios.tcgetattr(slave), before)
            while problem and time.monotonic() < deadline:
                time.sleep(0.01)
                problem = settings_while(state, termios.tcgetattr(slave), before)
            if problem:
                failure = "after typing %r: %s" % (typed, problem)
                break
            # Nothing more is shown while the program waits.
            extra = read_exactly(master, 1 << 16, timeout=0.2)
            if extra:
                failure = "after typing %r, unexpected output %r" % (typed, extra)
                break
        deadline = time.monotonic() + 10
        status = None
        while time.monotonic() < deadline:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            read_exactly(master, 1 << 16, timeout=0.05)
        else:
            os.kill(pid, 9)
            os.waitpid(pid, 0)
            failure = failure or "the program did not end"
        if failure is None and not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0):
            failure = "exit status %r, expected 0" % status
        if failure is None and termios.tcgetattr(slave) != before:
            failure = "the terminal's settings differ after the program ended"
    finally:
        os.close(master)
        os.close(slave)
    return None if failure is None else "%s: %s" % (name, failure)


def main():
    parser = argparse.ArgumentParser(
        description="Checks key reads through a pseudo-terminal: Enter, UTF-8 keys, "
                    "Ctrl-S/Ctrl-Q and text typed ahead of a key, with exact screens.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    program = parser.parse_args().program
    failures = [f for f in (run_case(program, name, steps) for name, steps in CASES) if f]
    for failure in failures:
        print(failure)
    print("%d passed, %d failed" % (len(CASES) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
