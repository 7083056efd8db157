#!/usr/bin/env python3
"""Checks that the manual page documents exactly the program's options.

Usage: manpage_options.py PROGRAM MANPAGE

The program's options are read from its option table as `PROGRAM --help`
lists it (the lines of its "Options:" block: name, argument in capitals,
help). In the manual page (roff source), every option must have one entry in
the OPTIONS section (a tagged paragraph whose tag starts with the option, such
as `.BI \\-\\-dot " dir"`) and must appear in the SYNOPSIS, each with the
argument the program takes (compared without regard to case) or none. An
option the program lacks, documented in either section, fails too. Prints each
mismatch and a summary line; exits 1 on any mismatch.
"""
import argparse
import pathlib
import re
import subprocess
import sys

from program_runs import report

# A line of the usage text's option block: "  --dot DIR      write ...".
HELP_OPTION = re.compile(r"  (--[A-Za-z0-9][A-Za-z0-9-]*)(?: ([A-Z]+))?  +\S")
# An option's name in plain text, once roff's escapes are decoded.
OPTION_NAME = re.compile(r"--[A-Za-z0-9][A-Za-z0-9-]*")
# A macro's argument: "in double quotes" or a run of non-blanks.
ROFF_WORD = re.compile(r'"((?:[^"]|"")*)"?|(\S+)')


def program_options(program):
    """({name: argument or None}, [lines not understood]) from the "Options:"
    block of `program --help`."""
    text = subprocess.run([program, "--help"], stdout=subprocess.PIPE, text=True,
                          check=True).stdout
    options, unread = {}, []
    block = text.split("\nOptions:\n", 1)[1] if "\nOptions:\n" in text else ""
    for line in block.splitlines():
        if not line.strip():
            break
        match = HELP_OPTION.match(line)
        if match:
            options[match.group(1)] = match.group(2)
        else:
            unread.append(line)
    return options, unread


def plain(roff):
    """The text of a roff line's words: escapes decoded, fonts dropped."""
    text = re.sub(r"\\f(\(..|\[[^]]*\]|.)", "", roff)
    return text.replace("\\-", "-").replace("\\&", "").replace("\\e", "\\")


def macro_words(line):
    """A macro line's arguments as words: blank-separated, or in roff's double
    quotes (where a doubled quote stands for one)."""
    parts = line.split(None, 1)
    rest = parts[1] if len(parts) > 1 else ""
    return [plain(word or quoted.replace('""', '"')) for quoted, word in ROFF_WORD.findall(rest)]


def sections(lines):
    """{section name: its lines} of a roff source, by its .SH lines."""
    found, name = {}, None
    for line in lines:
        if line.startswith(".SH"):
            name = " ".join(macro_words(line)) or line[3:].strip().strip('"')
            found[name] = []
        elif name is not None and not line.startswith('.\\"'):
            found[name].append(line)
    return found


def argument_of(words, name):
    """The word after the option's name among `words` (its argument), or None."""
    joined = " ".join(words).replace("=", " ").replace("[", " ").replace("]", " ")
    after = joined.split(name, 1)[1].split()
    if after and not after[0].startswith("-") and after[0] != "|":
        return after[0]
    return None


def documented_options(lines):
    """[(name, argument or None)] of the OPTIONS section's tagged paragraphs."""
    entries = []
    for i, line in enumerate(lines):
        if not line.startswith(".TP") or i + 1 >= len(lines):
            continue
        tag = lines[i + 1]
        words = macro_words(tag) if tag.startswith(".") else [plain(tag)]
        names = OPTION_NAME.findall(" ".join(words))
        if names and " ".join(words).lstrip().startswith(names[0]):
            entries.append((names[0], argument_of(words, names[0])))
    return entries


def synopsis_options(lines):
    """[(name, argument or None)] in the order the SYNOPSIS shows them."""
    words = []
    for line in lines:
        words += macro_words(line) if line.startswith(".") else plain(line).split()
    entries = []
    for i, word in enumerate(words):
        for name in OPTION_NAME.findall(word):
            entries.append((name, argument_of(words[i:], name)))
    return entries


def compare(place, program, documented):
    """The mismatches between the program's options and one section's."""
    failures, seen = [], set()
    for name, argument in documented:
        if name in seen:
            failures.append(f"{place}: {name} is documented more than once")
        seen.add(name)
        if name not in program:
            failures.append(f"{place}: documents {name}, which the program lacks")
            continue
        wanted = program[name]
        if (argument or "").lower() != (wanted or "").lower():
            failures.append(f"{place}: {name} takes {wanted or 'no argument'}, "
                            f"the manual page shows {argument or 'none'}")
    for name in program:
        if name not in seen:
            failures.append(f"{place}: the program's option {name} is missing")
    return failures


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("manpage", metavar="MANPAGE", type=pathlib.Path,
                        help="the manual page's roff source (docs/quorin-demos.1)")
    args = parser.parse_args()
    if not args.manpage.is_file():
        parser.error(f"MANPAGE {args.manpage} is not a file")

    options, unread = program_options(args.program)
    if not options or unread:
        print(f"{args.program} --help lists no options under 'Options:', or lines not of "
              f"the form '  --name [ARG]  help': {unread}")
        return 1
    found = sections(args.manpage.read_text(encoding="utf-8").splitlines())
    failures = []
    for place, read in (("OPTIONS", documented_options), ("SYNOPSIS", synopsis_options)):
        if place not in found:
            failures.append(f"{args.manpage} has no {place} section")
        else:
            failures += compare(place, options, read(found[place]))
    return report(2 * len(options), failures)


if __name__ == "__main__":
    sys.exit(main())
