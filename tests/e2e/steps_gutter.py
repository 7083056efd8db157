#!/usr/bin/env python3
"""Runs every end-to-end case that takes no arguments again with --steps.

Usage: steps_gutter.py PROGRAM CASES_DIR

For each CASES_DIR/NAME.in without a NAME.args, the program gets the input
piped in and the option --steps. Removing every output line that starts with
the gutter "  | " must give NAME.out byte for byte, and the exit status must be
the one the case expects (NAME.status, else 0). Prints each mismatch and a
summary line; exits 1 when a case failed or none was found. A launcher such as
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
        description="Runs every transcript's input with --steps and checks that removing "
                    "the step lines gives the transcript.")
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the folder of NAME.in and NAME.out files")
    args = parser.parse_args()
    program, cases = args.program, args.cases
    launcher = os.environ.get("QUORIN_E2E_LAUNCHER", "").split()
    passed, failed = 0, []
    for case in sorted(cases.glob("*.in")):
        if case.with_suffix(".args").exists():
            continue
        expected = case.with_suffix(".out").read_bytes()
        status_file = case.with_suffix(".status")
        status = int(status_file.read_text().split()[0]) if status_file.exists() else 0
        run = subprocess.run(launcher + [program, "--steps"], stdin=case.open("rb"),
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
            f"{case.stem}.out", f"{case.stem} --steps without step lines")
        sys.stdout.writelines(diff)
    print(f"{passed} passed, {len(failed)} failed" + (": " + " ".join(failed) if failed else ""))
    return 0 if passed and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
