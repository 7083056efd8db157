#!/usr/bin/env python3
"""Checks that the step lines of --steps only add lines to a session.

Usage: steps_gutter.py PROGRAM CASES_DIR

For each CASES_DIR/NAME.in without a NAME.args, the program gets the input
piped in and the option --steps. Removing every output line that starts with
the gutter "  | " must give NAME.out byte for byte, and the exit status must be
the one the case expects (NAME.status, else 0). The other way round, for each
case whose NAME.args is just --steps, the input without the option must give
NAME.out with its step lines removed. Prints each mismatch and a summary
line; exits 1 when a case failed or none was found. A launcher such as
valgrind may be put in front of the program through the environment variable
QUORIN_E2E_LAUNCHER, as for the other end-to-end cases.
"""
import argparse
import difflib
import os
import pathlib
import subprocess
import sys

GUTTER = b"  | "


def without_steps(output: bytes) -> bytes:
    """The output without its step lines; a line ends at a line feed only."""
    *lines, rest = output.split(b"\n")
    kept = [line + b"\n" for line in lines if not line.startswith(GUTTER)]
    return b"".join(kept) + rest


def main() -> int:
    parser = argparse.ArgumentParser(
        description="Checks that removing the step lines of --steps gives the session "
                    "without the option, for every transcript.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the folder of NAME.in and NAME.out files")
    args = parser.parse_args()
    program, cases = args.program, args.cases
    launcher = os.environ.get("QUORIN_E2E_LAUNCHER", "").split()
    passed, failed = 0, []
    for case in sorted(cases.glob("*.in")):
        args_file = case.with_suffix(".args")
        if not args_file.exists():
            # The transcript without steps; the run with them, step lines removed.
            expected = case.with_suffix(".out").read_bytes()
            options, shown = ["--steps"], "--steps without step lines"
        elif args_file.read_text().split() == ["--steps"]:
            # The transcript with steps, step lines removed; the run without them.
            expected = without_steps(case.with_suffix(".out").read_bytes())
            options, shown = [], "without --steps"
        else:
            continue
        status_file = case.with_suffix(".status")
        status = int(status_file.read_text().split()[0]) if status_file.exists() else 0
        run = subprocess.run(launcher + [program] + options, stdin=case.open("rb"),
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        actual = without_steps(run.stdout)
        if actual == expected and run.returncode == status:
            passed += 1
            continue
        failed.append(case.stem)
        print(f"{case.stem}: status {run.returncode} (expected {status})")
        diff = difflib.unified_diff(
            expected.decode("latin-1").splitlines(keepends=True),
            actual.decode("latin-1").splitlines(keepends=True),
            f"{case.stem}.out", f"{case.stem} {shown}")
        sys.stdout.writelines(diff)
    print(f"{passed} passed, {len(failed)} failed" + (": " + " ".join(failed) if failed else ""))
    return 0 if passed and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
