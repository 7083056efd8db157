#!/usr/bin/env python3
"""Checks --record and --replay, and how the options that name files and
folders report problems:
- every transcript's session recorded with --record shows the transcript
  unchanged, and the recording piped back in gives the transcript again (for
  the transcripts of --steps, with --steps on both runs);
- a prepared graph replayed with --replay and then continued from piped input
  gives sessions/NAME.out exactly (NAME.txt replayed, NAME.rest piped);
- a file or folder that cannot be read, written or made is named on standard
  error with the system's reason, with status 2 and nothing on the screen;
- a recording that cannot be written as the session goes on (/dev/full) is
  reported once with the system's reason, and the session goes on to the end;
- a recording is written in blocks: recording a large piped session adds a
  few writes, not one per byte (counted by Linux in /proc/PID/io).
"""
import argparse
import itertools
import os
import pathlib
import subprocess
import sys
import tempfile

from program_runs import report, run


def writes_made(program, args, stdin):
    """The number of write system calls of a run, or None where Linux does not
    count them. The process is read as a zombie, before it is reaped."""
    process = subprocess.Popen([program] + args, stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.stdin.write(stdin)
    process.stdin.close()
    os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT)
    try:
        with open("/proc/%d/io" % process.pid) as io:
            counts = dict(line.split(": ") for line in io.read().splitlines())
    except OSError:
        counts = {}
    process.wait()
    return int(counts["syscw"]) if "syscw" in counts else None


def large_session():
    """Demonstration 2 on 60 vertices and every edge between them, one edge
    per line: about 30,000 bytes."""
    names = [chr(c).encode() for c in range(ord("A"), ord("A") + 60)]
    edges = b"".join(b"%s,%s,%d\n" % (a, b, i % 9 + 1)
                     for i, (a, b) in enumerate(itertools.combinations(names, 2)))
    return b"2\n" + b"".join(names) + b"#\n" + edges + b"#\nk\n0\nk"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in, NAME.out)")
    parser.add_argument("sessions", metavar="SESSIONS_DIR", type=pathlib.Path,
                        help="prepared sessions (NAME.txt, NAME.rest, NAME.out)")
    args = parser.parse_args()
    program = args.program
    failures, checked = [], 0

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        for case in sorted(args.cases.glob("*.in")):
            args_file = case.with_suffix(".args")
            options = args_file.read_text().split() if args_file.exists() else []
            if options not in ([], ["--steps"]):
                continue
            name = case.stem
            expected = case.with_suffix(".out").read_bytes()
            status_file = case.with_suffix(".status")
            status = int(status_file.read_text()) if status_file.exists() else 0
            recording = work / (name + ".rec")
            checked += 1
            recorded = run(program, options + ["--record", str(recording)], case.read_bytes())
            if recorded.stdout != expected or recorded.returncode != status:
                failures.append("%s: recording changed the session" % name)
                continue
            replayed = run(program, options, recording.read_bytes())
            if replayed.stdout != expected or replayed.returncode != status:
                failures.append("%s: the recording does not replay the session" % name)

        for prepared in sorted(args.sessions.glob("*.txt")):
            checked += 1
            rest = prepared.with_suffix(".rest").read_bytes()
            result = run(program, ["--replay", str(prepared)], rest)
            if result.stdout != prepared.with_suffix(".out").read_bytes() or result.returncode != 0:
                failures.append("%s: replay and continuation differ from %s" %
                                (prepared.name, prepared.with_suffix(".out").name))

        # A recording of a replayed session holds the whole session.
        checked += 1
        prepared = args.sessions / "kruskal_prepared.txt"
        both = work / "both.rec"
        result = run(program, ["--replay", str(prepared), "--record", str(both)],
                     prepared.with_suffix(".rest").read_bytes())
        again = run(program, [], both.read_bytes())
        plain = run(program, [], prepared.read_bytes() + prepared.with_suffix(".rest").read_bytes())
        if result.returncode != 0 or again.stdout != plain.stdout:
            failures.append("a recording of a replayed session does not replay it")

        regular = work / "a_file"
        regular.write_text("")
        errors = [
            (["--replay", str(work / "missing.txt")],
             "cannot read %s: No such file or directory" % (work / "missing.txt")),
            (["--replay", str(work)], "cannot read %s: Is a directory" % work),
            (["--record", str(work / "no" / "such" / "folder.txt")],
             "cannot write %s: No such file or directory" % (work / "no" / "such" / "folder.txt")),
            (["--dot", str(regular / "pictures")],
             "cannot create %s: Not a directory" % (regular / "pictures")),
            (["--dot", str(regular)], "cannot create %s: Not a directory" % regular),
        ]
        for arguments, message in errors:
            checked += 1
            result = run(program, arguments, b"0 k")
            want = ("quorin-demos: %s\n" % message).encode()
            if result.returncode != 2 or result.stderr != want or result.stdout != b"":
                failures.append("%s: status %r, stderr %r, expected %r" %
                                (arguments, result.returncode, result.stderr, want))

        if os.path.exists("/dev/full"):
            checked += 1
            session = (args.cases / "kruskal_worked_example.in").read_bytes()
            result = run(program, ["--record", "/dev/full"], session)
            want = (b"quorin-demos: cannot write /dev/full: No space left on device; "
                    b"the session goes on unrecorded\n")
            if (result.returncode != 0 or result.stderr != want or
                    result.stdout != (args.cases / "kruskal_worked_example.out").read_bytes()):
                failures.append("/dev/full: status %r, stderr %r" % (result.returncode, result.stderr))

        session = large_session()
        plain = writes_made(program, [], session)
        if plain is not None:
            checked += 1
            large = work / "large.rec"
            recorded = writes_made(program, ["--record", str(large)], session)
            if recorded - plain > len(session) // 1000 or large.read_bytes() != session:
                failures.append("recording %d bytes took %d writes beyond the session's %d" %
                                (len(session), recorded - plain, plain))

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
