#!/usr/bin/env python3
"""Runs the program under address-space limits swept across two windows and
checks that running out of memory always ends the same clean way: every run
ends with status 0 and the whole session, or with status 1 and exactly one
line on standard error that says memory ran out ("... Memory Overflow");
never an abort (status 134), never a silent stop.

- The start-up window: from the least limit under which the system's loader
  can start the program to the least under which a whole session runs, every
  page, once without options and once with every option (--steps, --dot,
  --record, --replay), so that the command line, the session's files and the
  streams are all set up short of memory.
- A long replayed line: a whole graph of 249 vertices and every edge between
  them typed on one line, replayed with --steps, --dot and --record, sampled
  at 40 limits from the start-up window up to the limit under which the
  session completes.

Below the start-up window the loader itself fails (status 127, before the
program runs); such runs are counted, not judged.

Usage: memory_limits.py [--sanitized] PROGRAM CASES_DIR
With --sanitized (a build with AddressSanitizer, whose shadow memory does not
fit under an address-space limit) the script reports itself skipped with
status 77, CTest's SKIP_RETURN_CODE.
"""
import argparse
import itertools
import os
import pathlib
import re
import resource
import subprocess
import sys
import tempfile

PAGE = 4096
SKIPPED = 77
MEMORY_LINE = re.compile(rb"quorin-demos: [^\n]*Memory Overflow\n")


class Runner:
    """Runs one session of the program under a given limit."""

    runs = 0  # of every runner: each run's files have a name of their own

    def __init__(self, program, work, args, stdin):
        self.program, self.work, self.args, self.stdin = program, work, args, stdin
        full = self.run(None)
        if full is None or full.returncode != 0:
            raise SystemExit("the session does not run without a limit: %r" % (full,))
        self.full = full.stdout

    def run(self, limit):
        # Every run gets fresh files: the pictures are never written over.
        Runner.runs += 1
        folder = self.work / ("run%d" % Runner.runs)
        args = [a.replace("{RUN}", str(folder)) for a in self.args]

        def set_limit():
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        try:
            return subprocess.run([self.program] + args, input=self.stdin, capture_output=True,
                                  timeout=120, preexec_fn=set_limit)
        except OSError:
            return None  # the kernel found no room to start the program

    def outcome(self, limit):
        """'load', 'full' or 'memory', or a text that describes a failure."""
        result = self.run(limit)
        if result is None or (result.returncode == 127 and not result.stdout and
                              not result.stderr.startswith(b"quorin-demos:")):
            return "load"
        if result.returncode == 0 and result.stdout == self.full and not result.stderr:
            return "full"
        if result.returncode == 1 and MEMORY_LINE.fullmatch(result.stderr):
            return "memory"
        return "status %d, standard error %r, output ending %r" % (
            result.returncode, result.stderr[-200:], result.stdout[-60:])


def least_limit(runner, wanted, low, high):
    """The least limit in [low, high] (pages) whose run's outcome is in
    `wanted`, found by bisection, or None."""
    if runner.outcome(high * PAGE) not in wanted:
        return None
    while low < high:
        middle = (low + high) // 2
        if runner.outcome(middle * PAGE) in wanted:
            high = middle
        else:
            low = middle + 1
    return low


def sweep(name, runner, samples):
    """Sweeps the window of `runner`; returns (summary line, failures)."""
    # The least limit under which the program runs at all, and the least
    # under which the whole session runs, bound the window.
    started = least_limit_not_load(runner, 256, 1 << 16)
    finished = least_limit(runner, {"full"}, started, 1 << 16)
    if finished is None:
        return None, ["%s: no limit let the whole session run" % name]
    first, last = started - 8, finished + 8
    if samples is None or last - first + 1 <= samples:
        limits = range(first, last + 1)
    else:
        limits = sorted({first + (last - first) * i // (samples - 1) for i in range(samples)})
    counts = {"load": 0, "full": 0, "memory": 0}
    failures = []
    for pages in limits:
        outcome = runner.outcome(pages * PAGE)
        if outcome in counts:
            counts[outcome] += 1
        else:
            failures.append("%s, limit %d KiB: %s" % (name, pages * PAGE // 1024, outcome))
    if counts["memory"] == 0:
        failures.append("%s: no run ran out of memory, so the window was missed" % name)
    summary = ("%s: limits %.2f to %.2f MiB, %d runs: %d not started by the loader, "
               "%d out of memory, %d whole sessions" %
               (name, first * PAGE / 2**20, last * PAGE / 2**20, len(limits), counts["load"],
                counts["memory"], counts["full"]))
    return summary, failures


def least_limit_not_load(runner, low, high):
    """The least limit in [low, high] (pages) under which the loader starts
    the program."""
    while low < high:
        middle = (low + high) // 2
        if runner.outcome(middle * PAGE) != "load":
            high = middle
        else:
            low = middle + 1
    return low


def long_line_session():
    """Demonstration 2 on every vertex name the dialog takes, with every edge
    between them, all on one line, then the pause, 0 and the farewell's key."""
    names = [bytes([c]) for c in range(256) if c not in b" \t\n\v\f\r#"]
    edges = b" ".join(b"%s,%s,%d" % (a, b, i % 13 + 1)
                      for i, (a, b) in enumerate(itertools.combinations(names, 2)))
    return b"2\n" + b"".join(names) + b"# " + edges + b" #\nk\n0\nk\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in)")
    parser.add_argument("--sanitized", action="store_true",
                        help="the program is built with the sanitizers: skip")
    args = parser.parse_args()
    if args.sanitized or not sys.platform.startswith("linux"):
        print("skipped: address-space limits need a Linux build without sanitizers")
        print("0 passed, 0 failed, 1 skipped")
        return SKIPPED

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        prepared = work / "kruskal.txt"
        prepared.write_bytes((args.cases / "kruskal_worked_example.in").read_bytes())
        long_line = work / "long_line.txt"
        long_line.write_bytes(long_line_session())
        every_option = ["--steps", "--dot", "{RUN}/pictures", "--record", "{RUN}.rec"]
        sweeps = [
            ("start-up, no options", Runner(args.program, work, [], b"0 k"), None),
            ("start-up, every option",
             Runner(args.program, work, every_option + ["--replay", str(prepared)], b""), None),
            ("a long replayed line",
             Runner(args.program, work, every_option + ["--replay", str(long_line)], b""), 40),
        ]
        failures, failed = [], 0
        for name, runner, samples in sweeps:
            summary, found = sweep(name, runner, samples)
            if summary:
                print(summary)
            failures += found
            failed += 1 if found else 0
    for failure in failures:
        print(failure)
    print("%d passed, %d failed" % (len(sweeps) - failed, failed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
