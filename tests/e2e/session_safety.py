#!/usr/bin/env python3
"""Checks that the session options never lose or overwrite a user's data and
report every problem as one honest line:
- nothing is created or emptied before every option has been checked;
- a recording is refused when it is the session's own input;
- pictures are new files only: no symbolic link is written through, no file
  that the run did not make is emptied or removed, and a picture whose write
  failed is removed;
- empty option arguments are errors; "--" ends the options; unique prefixes
  of the long options are taken and ambiguous ones refused;
- replayed text and the paths and options in messages show control bytes in
  caret notation;
- a failed write to standard output, a replayed file that cannot be read and
  a recording that cannot be written are reported with the system's reason.

Usage: session_safety.py PROGRAM CASES_DIR
"""
import argparse
import os
import pathlib
import resource
import signal
import subprocess
import sys
import tempfile

from program_runs import report, run

USAGE_HINT = b" (try 'quorin-demos --help')\n"


def expect(result, status, stderr, stdout=None):
    """None when `result` has the exit status, standard error and (unless
    None) standard output given; otherwise what differs."""
    problems = []
    if result.returncode != status:
        problems.append("status %r, expected %r" % (result.returncode, status))
    if result.stderr != stderr:
        problems.append("standard error %r, expected %r" % (result.stderr, stderr))
    if stdout is not None and result.stdout != stdout:
        problems.append("output ending %r, expected ending %r" % (result.stdout[-80:], stdout[-80:]))
    return "; ".join(problems) or None


def error_line(text):
    return b"quorin-demos: " + text + b"\n"


def checks(program, cases, work):
    """Yields (name, failure or None) for every check."""
    kruskal_in = (cases / "kruskal_worked_example.in").read_bytes()
    kruskal_out = (cases / "kruskal_worked_example.out").read_bytes()
    afile = work / "afile"
    afile.write_text("a file, not a folder\n")

    # Nothing is emptied or made before every option is checked.
    lesson = work / "lesson.txt"
    lesson.write_text("precious\n")
    result = run(program, ["--record", str(lesson), "--dot", str(afile)], b"0 k")
    yield ("a refused start leaves the recording's file as it was",
           expect(result, 2, error_line(b"cannot create %s: Not a directory" % bytes(afile)))
           or (None if lesson.read_text() == "precious\n" else "lesson.txt holds %r" %
               lesson.read_text()))
    result = run(program, ["--dot", str(work / "new" / "pictures"), "--record",
                           str(work / "missing" / "lesson.txt")], b"0 k")
    yield ("a refused start removes the folders it made",
           expect(result, 2, error_line(b"cannot write %s: No such file or directory" %
                                        bytes(work / "missing" / "lesson.txt")))
           or (None if not (work / "new").exists() else "the folder new/ was left behind"))

    # A trace that cannot be written is found before the recording is
    # emptied, and a recording this run made is taken back.
    result = run(program, ["--record", str(lesson), "--trace", str(work / "missing" / "t.jsonl")],
                 b"0 k")
    yield ("a trace that cannot be written leaves the recording's file as it was",
           expect(result, 2, error_line(b"cannot write %s: No such file or directory" %
                                        bytes(work / "missing" / "t.jsonl")))
           or (None if lesson.read_text() == "precious\n" else "lesson.txt holds %r" %
               lesson.read_text()))
    fresh = work / "fresh.txt"
    result = run(program, ["--record", str(fresh), "--trace", str(afile / "t.jsonl")], b"0 k")
    yield ("a refused start removes the recording it made",
           expect(result, 2, error_line(b"cannot write %s: Not a directory" %
                                        bytes(afile / "t.jsonl")))
           or (None if not fresh.exists() else "fresh.txt was left behind"))
    os.link(lesson, work / "lesson-link.txt")
    result = run(program, ["--record", str(lesson), "--trace", str(work / "lesson-link.txt")],
                 b"0 k")
    yield ("a trace into the recording is refused",
           expect(result, 2, error_line(b"cannot trace into %s: it is the recording" %
                                        bytes(work / "lesson-link.txt")))
           or (None if lesson.read_text() == "precious\n" else "lesson.txt holds %r" %
               lesson.read_text()))

    # The recording is not the session's own input.
    session = work / "session.txt"
    session.write_bytes(kruskal_in)
    with open(session, "rb") as stdin:
        result = subprocess.run([program, "--record", str(work / "." / "session.txt")],
                                stdin=stdin, capture_output=True, timeout=60)
    with open(session, "rb") as stdin:
        traced = subprocess.run([program, "--trace", str(session)], stdin=stdin,
                                capture_output=True, timeout=60)
    yield ("a trace into the standard input's file is refused",
           expect(traced, 2, error_line(b"cannot trace into %s: it is the standard input" %
                                        bytes(session)), b"")
           or (None if session.read_bytes() == kruskal_in else "the input was changed"))
    yield ("a recording into the standard input's file is refused",
           expect(result, 2, error_line(b"cannot record into %s: it is the standard input" %
                                        bytes(work / "." / "session.txt")), b"")
           or (None if session.read_bytes() == kruskal_in else "the input was changed"))

    # Pictures are new files only.
    victim = work / "victim.txt"
    victim.write_text("someone else's\n")
    shared = work / "shared"
    shared.mkdir()
    os.symlink(victim, shared / ".quorin-demos-probe")
    os.symlink(victim, shared / "01-kruskal.dot")
    (shared / "02-kruskal.dot").write_text("an earlier picture\n")
    result = run(program, ["--dot", str(shared)], b"2 AB# A,B,1 # k 2 AB# A,B,1 # k 0 k")
    # The session's pictures are numbered after the highest number there, as
    # new files beside the links and the earlier picture.
    yield ("no picture is written through a link or over a file",
           expect(result, 0, b"")
           or (None if victim.read_text() == "someone else's\n" and
               (shared / "02-kruskal.dot").read_text() == "an earlier picture\n" and
               os.path.islink(shared / ".quorin-demos-probe") and
               os.path.islink(shared / "01-kruskal.dot") else
               "a file that the run did not make was changed")
           or (None if all((shared / name).is_file() and not (shared / name).is_symlink()
                           for name in ("03-kruskal.dot", "04-kruskal.dot")) else
               "the session's pictures are not 03-kruskal.dot and 04-kruskal.dot"))
    dangling = work / "dangling"
    os.symlink(work / "nowhere", dangling)
    result = run(program, ["--dot", str(dangling)], b"0 k")
    yield ("a dangling link named as the folder gets its real reason",
           expect(result, 2, error_line(b"cannot create %s: No such file or directory" %
                                        bytes(dangling)), b""))

    # A picture whose write failed does not stay behind, empty or cut short.
    small = work / "small"

    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (64, 64))

    result = subprocess.run([program, "--dot", str(small)], input=kruskal_in, capture_output=True,
                            timeout=60, preexec_fn=small_files)
    yield ("a picture whose write failed is removed",
           expect(result, 0, error_line(b"cannot write %s: File too large; the session goes on" %
                                        bytes(small / "01-kruskal.dot")), kruskal_out)
           or (None if not any(small.iterdir()) else "left %r" % list(small.iterdir())))

    # Empty arguments are mistakes, whichever form they take.
    for option, argument in (("--record", "FILE"), ("--dot", "DIR"), ("--replay", "FILE")):
        for words in ([option, ""], [option + "="]):
            result = run(program, words, b"0 k")
            yield ("%r is refused" % words,
                   expect(result, 2, error_line(b"option '%s' needs a non-empty argument %s" %
                                                (option.encode(), argument.encode()))[:-1] +
                          USAGE_HINT, b""))

    # The conventions of GNU command lines.
    leave = run(program, [], b"0 k").stdout
    yield ("'--' ends the options", expect(run(program, ["--steps", "--"], b"0 k"), 0, b"", leave))
    yield ("an option after '--' is an argument",
           expect(run(program, ["--", "--steps"], b"0 k"), 2,
                  b"quorin-demos: unexpected argument '--steps'" + USAGE_HINT, b""))
    version = run(program, ["--version"], b"").stdout
    yield ("a unique prefix names its option", expect(run(program, ["--ver"], b""), 0, b"", version))
    yield ("an ambiguous prefix is refused",
           expect(run(program, ["--re", "x"], b"0 k"), 2,
                  b"quorin-demos: option '--re' is ambiguous; possibilities: '--record' "
                  b"'--replay'" + USAGE_HINT, b""))
    if os.path.exists("/dev/full"):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([program, "--help"], stdout=full, stderr=subprocess.PIPE,
                                    timeout=60)
        yield ("--help into a full device fails",
               None if result.returncode == 1 and result.stderr ==
               error_line(b"write error: No space left on device") else
               "status %r, standard error %r" % (result.returncode, result.stderr))

    # Control bytes are shown, never sent to the terminal.
    hostile = work / "hostile.txt"
    hostile.write_bytes(b"2\n\x1b]0;owned\x07AB#\nA,B,1 \x1b[2J#\nk\n0\nk\n")
    result = run(program, ["--replay", str(hostile)], b"")
    yield ("a replayed line is echoed in caret notation",
           None if b"Vertex #0:^[]0;owned^GAB#\n" in result.stdout and
           b"A,B,1 ^[[2J#\n" in result.stdout and b"\x1b]" not in result.stdout and
           result.returncode == 0 else "output %r" % result.stdout[-400:])
    yield ("a path in a message stays on one line",
           expect(run(program, ["--replay", str(work / "two\nlines\x1b[2J")], b""), 2,
                  error_line(b"cannot read %s/two^Jlines^[[2J: No such file or directory" %
                             bytes(work)), b""))
    yield ("an option in a message stays on one line",
           expect(run(program, ["--x\r\x1b]0;t\x07"], b""), 2,
                  b"quorin-demos: unknown option '--x^M^[]0;t^G'" + USAGE_HINT, b""))

    # Read and write errors name the file and the system's reason.
    if os.path.exists("/proc/self/mem"):
        result = run(program, ["--replay", "/proc/self/mem"], b"")
        yield ("a replayed file that cannot be read",
               expect(result, 1, error_line(b"cannot read /proc/self/mem: Input/output error")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in, NAME.out)")
    args = parser.parse_args()
    failures, checked = [], 0
    with tempfile.TemporaryDirectory() as work:
        for name, failure in checks(args.program, args.cases, pathlib.Path(work)):
            checked += 1
            if failure:
                failures.append("%s: %s" % (name, failure))
    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
