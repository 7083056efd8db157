#!/usr/bin/env python3
"""Checks the prompts of a session whose standard input is a pipe: each one
is shown before the program waits for the next entry, and an error that ends
the program (exhausted memory) still leaves every prompt written before it,
reports itself as one line on standard error and ends with status 1.

Usage: piped_prompts.py [--case {all,prompts,uncaught-error}] [--preload LIBRARY] PROGRAM
The uncaught-error case needs the preload library (fail_vertex_allocation.c).
Without it that case is skipped: alone (--case uncaught-error), the script
then exits with status 77, which CTest reports as a skipped test.
"""
import argparse
import os
import select
import subprocess
import struct
import sys


def read_until(stream, text, timeout=5.0):
    """Reads from `stream` until `text` has arrived; what arrived, or None."""
    seen = b""
    fd = stream.fileno()
    while text not in seen:
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return None
        chunk = os.read(fd, 4096)
        if not chunk:
            return None
        seen += chunk
    return seen


def prompts_shown_before_waiting(program):
    name = "prompts shown before waiting"
    p = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        steps = [(b"", b"Load Demo Num:"), (b"2\n", b"Vertex #0:"), (b"AB", b"Vertex #2:"),
                 (b"#\n", b"Edge #0:"), (b"A,B,1 ", b"Edge #1:"), (b"#\n", b"Press any key")]
        for typed, prompt in steps:
            p.stdin.write(typed)
            p.stdin.flush()
            if read_until(p.stdout, prompt) is None:
                return "%s: %r not shown after %r" % (name, prompt, typed)
        p.stdin.write(b"k0k")
        p.stdin.close()
        if p.wait(timeout=5) != 0:
            return "%s: exit status %r" % (name, p.returncode)
        return None
    finally:
        if p.poll() is None:
            p.kill()
            p.wait()


def uncaught_error_keeps_prompts(program, preload):
    name = "exhausted memory keeps the prompts"
    # The size of the first block of an undirected graph's vertex records: a
    # header of eight words, 8 + 15 bytes to put the first record at 8
    # modulo 16 behind its block pointer, then 16 slots of a block pointer
    # (8 bytes) and a record (an int and a char, padded to pointer alignment,
    # then two pointers), each slot rounded up to 16 bytes.
    word = struct.calcsize("P")
    vertex_size = 8 * word + 8 + 15 + 16 * ((8 + 3 * word + 15) // 16 * 16)
    env = dict(os.environ, LD_PRELOAD=preload, QUORIN_FAIL_SIZE=str(vertex_size))
    run = subprocess.run([program], input=b"2\nAB#\n", capture_output=True, env=env, timeout=10)
    if run.returncode != 1:
        return "%s: expected exit status 1, got %r" % (name, run.returncode)
    if run.stderr != b"quorin-demos: Class StdGraph:InsertVertex:Memory Overflow\n":
        return "%s: standard error is %r" % (name, run.stderr[-200:])
    if not run.stdout.endswith(b"Please input the Vertexs,Input # as finished\nVertex #0:"):
        return "%s: the output ends %r" % (name, run.stdout[-80:])
    return None


SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this script


def parse_args():
    parser = argparse.ArgumentParser(
        description="Checks the prompts of a session whose standard input is a pipe.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("--case", choices=["all", "prompts", "uncaught-error"], default="all",
                        help="which cases to run (default all)")
    parser.add_argument("--preload", metavar="LIBRARY",
                        help="the library that makes a vertex record's allocation fail, for "
                             "the uncaught-error case")
    return parser.parse_args()


def main():
    args = parse_args()
    program, preload = args.program, args.preload
    cases, skipped = [], []
    if args.case in ("all", "prompts"):
        cases.append(lambda: prompts_shown_before_waiting(program))
    if args.case in ("all", "uncaught-error"):
        if preload:
            cases.append(lambda: uncaught_error_keeps_prompts(program, preload))
        else:
            skipped.append("uncaught error keeps the prompts: no preload library")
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
