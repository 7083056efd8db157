#!/usr/bin/env python3
"""Checks that the README shows the program's --help text as it is.

Usage: readme_help.py PROGRAM README

The README holds the line "    $ quorin-demos --help" followed by the usage
text indented by four blanks, up to the first line that is not indented.
That block, without its indentation, must equal what `PROGRAM --help` writes.
"""
import difflib
import subprocess
import sys

MARK = "    $ quorin-demos --help\n"


def main() -> int:
    program, readme = sys.argv[1], sys.argv[2]
    text = open(readme, encoding="utf-8").read()
    if MARK not in text:
        print(f"{readme} has no line {MARK.strip()!r}")
        return 1
    block = []
    for line in text.split(MARK, 1)[1].splitlines(keepends=True):
        if line.strip() and not line.startswith("    "):
            break
        block.append(line[4:] if line.strip() else "\n")
    shown = "".join(block).rstrip("\n") + "\n"
    run = subprocess.run([program, "--help"], stdout=subprocess.PIPE, text=True, check=True)
    if shown == run.stdout:
        return 0
    print("README's --help text differs from the program's:")

    sys.stdout.writelines(difflib.unified_diff(
        shown.splitlines(keepends=True), run.stdout.splitlines(keepends=True),
        "README", "quorin-demos --help"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
