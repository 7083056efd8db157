#!/usr/bin/env python3
"""Checks that the README shows the program's --help text as it is.

Usage: readme_help.py PROGRAM README

The README holds the line "    $ quorin-demos --help" followed by the usage
text indented by four blanks, up to the first line that is not indented.
That block, without its indentation, must equal what `PROGRAM --help` writes.
Prints the difference and exits 1 when it does not.
"""
import argparse
import difflib
import pathlib
import subprocess
import sys

MARK = "    $ quorin-demos --help\n"


def shown_help(text):
    """The usage text the README shows after MARK, or None without MARK."""
    if MARK not in text:
        return None
    block = []
    for line in text.split(MARK, 1)[1].splitlines(keepends=True):
        if line.strip() and not line.startswith("    "):
            break
        block.append(line[4:] if line.strip() else "\n")
    return "".join(block).rstrip("\n") + "\n"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("readme", metavar="README", type=pathlib.Path,
                        help="the README.md that shows the usage text")
    args = parser.parse_args()
    if not args.readme.is_file():
        parser.error(f"README {args.readme} is not a file")

    shown = shown_help(args.readme.read_text(encoding="utf-8"))
    if shown is None:
        print(f"{args.readme} has no line {MARK.strip()!r}")
        return 1
    run = subprocess.run([args.program, "--help"], stdout=subprocess.PIPE, text=True, check=True)
    if shown == run.stdout:
        return 0
    print("README's --help text differs from the program's:")
    sys.stdout.writelines(difflib.unified_diff(
        shown.splitlines(keepends=True), run.stdout.splitlines(keepends=True),
        "README", "quorin-demos --help"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
