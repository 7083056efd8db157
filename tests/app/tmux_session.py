#!/usr/bin/env python3
"""One whole session of quorin-demos in a real terminal (tmux), read back from
the pane as a user would see it.

Usage: tmux_session.py PROGRAM
Without tmux the session is skipped: the script exits with status 77, which
CTest reports as a skipped test.
"""
import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

SOCKET = "quorin-test-%d" % os.getpid()
MENU = [
    "Data Structure Quorin Demos",
    "Designed By Brenlo(https://brenlo.example.org)",
    "-" * 40,
    "Please Select Demos:",
    "[1].Get Strongly Spanning Graphs(Problem 1,2)",
    "[2].KRUSKAL algorithm Demo(Problem 1,3)",
    "[3].Dijkstra algorithm Demo(Problem 1,4)",
    "[4].DFS & BFS Demo(Problem 1,4)",
    "[0].Exit",
    "",
]
KRUSKAL_RESULT = [
    "=" * 40,
    "Quorin KRUSKAL algorithm Demo(Problem 1,3)",
    "=" * 40,
    "Please Input a Undirected Graph First:",
    "Please input the Vertexs,Input # as finished",
    "Vertex #0:PQRS#",
    "Vertex #1:Vertex #2:Vertex #3:Vertex #4:Please input the Edges,Input # as finished",
    "Examples",
    "A,B,1<Enter>",
    "B,C,2<Enter>",
    "#<Enter>",
    "Edge #0:P,Q,1",
    "Edge #1:Q,R,1",
    "Edge #2:P,R,1",
    "Edge #3:R,S,2",
    "Edge #4:#",
    "Build MST...",
    "Find a Link: Q with R Cost:1",
    "Find a Link: P with Q Cost:1",
    "Find a Link: R with S Cost:2",
    "-" * 28,
    "Demo Finished",
    "Press any key to continue . . .",
]
FAREWELL = ["Good Bye~~~", "Welcome to my blog:", "    https://brenlo.example.org/blog"]


def tmux(*args):
    # -u: the terminal shows UTF-8.
    return subprocess.run(["tmux", "-u", "-L", SOCKET] + list(args), check=True,
                          stdout=subprocess.PIPE, stdin=subprocess.DEVNULL).stdout.decode()


def screen():
    lines = tmux("capture-pane", "-p", "-t", "q").split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    return lines


def wait_for(expected, what):
    deadline = time.monotonic() + 10
    shown = None
    while time.monotonic() < deadline:
        shown = screen()
        if shown == expected:
            return
        time.sleep(0.05)
    raise AssertionError("%s:\n expected %r\n shown    %r" % (what, expected, shown))


SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this script


def main():
    parser = argparse.ArgumentParser(
        description="One whole session of quorin-demos in a real terminal (tmux).")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    program = parser.parse_args().program
    if shutil.which("tmux") is None:
        print("skipped: tmux is not installed")
        print("0 passed, 0 failed, 1 skipped")
        return SKIPPED
    workdir = tempfile.mkdtemp()
    status_file = os.path.join(workdir, "status")
    conf = os.path.join(workdir, "tmux.conf")
    with open(conf, "w") as f:
        f.write("set -g remain-on-exit on\n")
    # The shell around the program writes its exit status to a file once the
    # program has ended.
    command = "%s; echo $? > %s" % (shlex.quote(program), shlex.quote(status_file))
    tmux("-f", conf, "new-session", "-d", "-s", "q", "-x", "100", "-y", "50", command)
    failures = []
    try:
        wait_for(MENU + ["Load Demo Num:"], "the menu")
        # One key, no Enter: the screen is cleared and the Kruskal screen opens.
        tmux("send-keys", "-t", "q", "2")
        wait_for(KRUSKAL_RESULT[:5] + ["Vertex #0:"], "the Kruskal screen at the top of a cleared screen")
        for line in ["PQRS#", "P,Q,1", "Q,R,1", "P,R,1", "R,S,2", "#"]:
            tmux("send-keys", "-t", "q", "-l", line)
            tmux("send-keys", "-t", "q", "Enter")
        wait_for(KRUSKAL_RESULT, "the result lines and the pause")
        tmux("send-keys", "-t", "q", "k")
        wait_for(MENU + ["Load Demo Num:"], "the menu at the top of a cleared screen")
        tmux("send-keys", "-t", "q", "x")
        wait_for(MENU + ["Load Demo Num:x", "Please Input a valid Answer"], "an invalid key")
        tmux("send-keys", "-t", "q", "k")
        wait_for(MENU + ["Load Demo Num:"], "the menu again")
        # Keys taken as the terminal sends them: Enter leaves no blank line,
        # a UTF-8 character is echoed whole, Ctrl-S freezes nothing.
        for key, shown in [(["Enter"], ""), (["-l", "\u00e9"], "\u00e9"), (["C-s"], "^S")]:
            tmux("send-keys", "-t", "q", *key)
            wait_for(MENU + ["Load Demo Num:" + shown, "Please Input a valid Answer"],
                     "the key %r" % key)
            tmux("send-keys", "-t", "q", "C-q")
            wait_for(MENU + ["Load Demo Num:"], "the menu after the key %r" % key)
        # Typed ahead of the menu key: shown after the first vertex prompt,
        # still open to editing, and taken only with Enter.
        tmux("send-keys", "-t", "q", "-l", "2AB#")
        wait_for(KRUSKAL_RESULT[:5] + ["Vertex #0:AB#"], "text typed ahead of the menu key")
        tmux("send-keys", "-t", "q", "BSpace")
        wait_for(KRUSKAL_RESULT[:5] + ["Vertex #0:AB"], "Backspace in the typed-ahead line")
        tmux("send-keys", "-t", "q", "Enter")
        wait_for(KRUSKAL_RESULT[:5] + ["Vertex #0:AB", "Vertex #1:Vertex #2:"],
                 "the typed-ahead line ended with Enter")
        typed_ahead_dialog = KRUSKAL_RESULT[:5] + ["Vertex #0:AB", "Vertex #1:Vertex #2:#"] + [
            "Please input the Edges,Input # as finished"] + KRUSKAL_RESULT[7:11] + ["Edge #0:"]
        tmux("send-keys", "-t", "q", "-l", "#")
        tmux("send-keys", "-t", "q", "Enter")
        wait_for(typed_ahead_dialog, "the edge dialog")
        tmux("send-keys", "-t", "q", "-l", "#")
        tmux("send-keys", "-t", "q", "Enter")
        typed_ahead_dialog[-1] += "#"
        wait_for(typed_ahead_dialog + ["Build MST..."] + KRUSKAL_RESULT[-3:],
                 "the result without edges")
        tmux("send-keys", "-t", "q", "k")
        wait_for(MENU + ["Load Demo Num:"], "the menu after the typed-ahead demo")
        tmux("send-keys", "-t", "q", "0")
        wait_for(FAREWELL, "the farewell")
        tmux("send-keys", "-t", "q", "q")
        deadline = time.monotonic() + 30
        status = ""
        while time.monotonic() < deadline and not status:
            if os.path.exists(status_file):
                with open(status_file) as f:
                    status = f.read().strip()
            time.sleep(0.05)
        if status != "0":
            failures.append("exit status after the farewell's key: %r, expected 0" % status)
    except AssertionError as error:
        failures.append(str(error))
    finally:
        subprocess.run(["tmux", "-L", SOCKET, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(workdir, ignore_errors=True)
    for failure in failures:
        print(failure)
    print("1 passed, 0 failed" if not failures else "0 passed, 1 failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
