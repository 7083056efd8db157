#!/usr/bin/env python3
"""Checks the worked examples of examples/ as the native program replays
them: every EXAMPLE.txt has its transcript EXAMPLE.out in the expected folder
and no transcript lacks its example;
- replayed with --replay and nothing piped in, each gives its transcript: the
  graph shown as typed, the result, and the stop at the pause (status 0);
- a key piped in at the pause leads to the menu, where the keyboard goes on;
- each worked example is the session of its end-to-end transcript: piped in,
  with the keys of the pause and the farewell, it gives that transcript.
"""
import argparse
import pathlib
import sys

from program_runs import report, run

# The examples that are an end-to-end case's graph, and that case.
WORKED = {
    "components-worked-example": "scc_three_components",
    "kruskal-worked-example": "kruskal_worked_example",
    "dijkstra-worked-example": "dijkstra_worked_example",
    "traversal-worked-example": "traversal_worked_example_from_P",
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("examples", metavar="EXAMPLES_DIR", type=pathlib.Path,
                        help="the examples (NAME.txt)")
    parser.add_argument("expected", metavar="EXPECTED_DIR", type=pathlib.Path,
                        help="their transcripts (NAME.out)")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in, NAME.out)")
    args = parser.parse_args()
    program = args.program
    failures, checked = [], 0

    examples = {path.stem: path for path in args.examples.glob("*.txt")}
    transcripts = {path.stem: path for path in args.expected.glob("*.out")}
    checked += 1
    if sorted(examples) != sorted(transcripts) or not set(WORKED) <= set(examples):
        failures.append("examples %s, transcripts %s, worked examples %s" %
                        (sorted(examples), sorted(transcripts), sorted(WORKED)))

    exit_case = (args.cases / "menu_exit.out").read_bytes()
    menu = exit_case[:exit_case.index(b"Load Demo Num:") + len(b"Load Demo Num:")]
    for name in sorted(set(examples) & set(transcripts)):
        example = examples[name]
        want = transcripts[name].read_bytes()
        checked += 2
        result = run(program, ["--replay", str(example)], b"")
        if result.returncode != 0 or result.stderr or result.stdout != want:
            failures.append("%s replayed: status %r, standard error %r, the screen ends %r" %
                            (name, result.returncode, result.stderr, result.stdout[-200:]))
        result = run(program, ["--replay", str(example)], b"k")
        if result.returncode != 0 or result.stdout != want + menu + b"\n":
            failures.append("%s replayed, a key at the pause: the screen ends %r" %
                            (name, result.stdout[-200:]))
        if name in WORKED:
            checked += 1
            case = args.cases / WORKED[name]
            result = run(program, [], example.read_bytes() + b"k 0 k")
            if result.stdout != case.with_suffix(".out").read_bytes():
                failures.append("%s piped in is not the session of %s" % (name, case.name))

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
