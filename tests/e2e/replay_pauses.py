#!/usr/bin/env python3
"""Checks that --replay stops at every pause: a recorded session of two
demonstrations (sessions/two_demonstrations.txt, whose whole replay with a key
piped in for each pause and the farewell is two_demonstrations.out)
- replayed with nothing piped in stops at the first pause, the first result
  shown, with one newline and status 0;
- with one key piped in shows the second result and stops at its pause;
- with two keys reaches the farewell, whose wait then ends the program;
- replayed with --record and three keys piped in, records the whole session:
  the keys piped in at the pauses and the farewell, not the file's own keys
  for them, and that recording replays to the same screen.
"""
import argparse
import pathlib
import sys
import tempfile

from program_runs import report, run

PAUSE = b"Press any key to continue . . . "


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("sessions", metavar="SESSIONS_DIR", type=pathlib.Path,
                        help="prepared sessions (two_demonstrations.txt and .out)")
    args = parser.parse_args()
    program = args.program
    prepared = args.sessions / "two_demonstrations.txt"
    whole = prepared.with_suffix(".out").read_bytes()
    failures, checked = [], 0

    def expect(name, result, want, shows=(), hides=()):
        problems = []
        if result.returncode != 0 or result.stderr:
            problems.append("status %r, standard error %r" % (result.returncode, result.stderr))
        if result.stdout != want:
            problems.append("the screen ends %r, expected %r" % (result.stdout[-160:], want[-160:]))
        problems += ["%r is not shown" % line for line in shows if line not in result.stdout]
        problems += ["%r is shown" % line for line in hides if line in result.stdout]
        if problems:
            failures.append("%s: %s" % (name, "; ".join(problems)))

    # The screen up to the end of the n-th pause, and the newline that ends
    # the program when the input ends there.
    pauses = []
    at = whole.find(PAUSE)
    while at >= 0:
        pauses.append(at + len(PAUSE))
        at = whole.find(PAUSE, at + 1)
    if len(pauses) != 2:
        failures.append("two_demonstrations.out holds %d pauses, not 2" % len(pauses))
        return report(1, failures)

    kruskal = b"Find a Link: R with S Cost:2\n"
    dijkstra = b"PToT costs3\n"
    farewell = b"Good Bye~~~\n"
    checked += 3
    expect("nothing piped in", run(program, ["--replay", str(prepared)], b""),
           whole[:pauses[0]] + b"\n", shows=[kruskal], hides=[dijkstra])
    expect("one key piped in", run(program, ["--replay", str(prepared)], b"x"),
           whole[:pauses[1]] + b"\n", shows=[kruskal, dijkstra], hides=[farewell])
    expect("two keys piped in", run(program, ["--replay", str(prepared)], b"x\n^M\n"),
           whole, shows=[farewell])

    with tempfile.TemporaryDirectory() as work:
        both = pathlib.Path(work) / "both.txt"
        checked += 2
        result = run(program, ["--replay", str(prepared), "--record", str(both)], b"x ^ \nz")
        expect("replayed and recorded", result, whole)
        session = prepared.read_bytes()
        # The file's keys for the waits: k at each pause and at the farewell.
        if session.count(b"\nk\n") != 2 or not session.endswith(b"\n0\nk"):
            failures.append("two_demonstrations.txt is not the recording this test expects")
        else:
            want = (session.replace(b"#\nk\n3\n", b"#\nx\n3\n", 1).replace(b"P\nk\n", b"P\n^ \n", 1)
                    [:-1] + b"z\n")
            recorded = both.read_bytes()
            if recorded != want:
                failures.append("the recording holds %r, expected %r" % (recorded, want))
            expect("the recording replayed", run(program, ["--replay", str(both)], b"a b c"), whole)

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
