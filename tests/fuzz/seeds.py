#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus: each end-to-end transcript's input
under the options byte that program_fuzzer.cpp reads first, once without
options, once with --steps and --dot, once with --record, and once replayed
whole with --replay (the two length bytes before it) and nothing piped.

"""
import argparse
import pathlib
import sys

STEPS, DOT, RECORD, REPLAY = 1, 2, 4, 8


def seeds(session):
    yield "plain", bytes([0]) + session
    yield "steps-dot", bytes([STEPS | DOT]) + session
    yield "record", bytes([RECORD]) + session
    if len(session) < 1 << 16:
        yield "replay", bytes([REPLAY, len(session) & 0xFF, len(session) >> 8]) + session


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in)")
    parser.add_argument("out", metavar="OUT_DIR", type=pathlib.Path,
                        help="the folder the seeds are written to")
    args = parser.parse_args()
    cases, out = args.cases, args.out
    out.mkdir(parents=True, exist_ok=True)
    count = 0
    for case in sorted(cases.glob("*.in")):
        for kind, seed in seeds(case.read_bytes()):
            (out / ("%s-%s" % (case.stem, kind))).write_bytes(seed)
            count += 1
    print("%d seeds in %s" % (count, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
