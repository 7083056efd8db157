#!/usr/bin/env python3
"""Checks the pictures of --dot: for each demonstration's worked example,
exactly the result's edges are bold (every other edge dashed) and the
vertices carry their distances or visit numbers; the screen output is byte
for byte what it is without the option, with --steps too; a graph with all
249 vertex names gives files that Graphviz renders; every file written here
is rendered with `dot -Tsvg`. The manifest, pictures.jsonl, lists each
demonstration's files in the order written, one line per demonstration with
pictures; a later session appends to it without changing a byte of what it
held; a symbolic link in its place is refused and its target left as it is.

Exits with status 77 (skipped) when Graphviz's `dot` is missing, unless CI is
set, where it must be there.
"""
import argparse
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from program_runs import report, run

SKIPPED = 77

# Worked example -> {file: (bold edges as "tail,head", notes as "name=note")}.
EXPECTED = {
    "kruskal_worked_example": {
        "01-kruskal.dot": ({"P--Q", "Q--R", "R--S"}, None),
    },
    "dijkstra_worked_example": {
        "01-dijkstra.dot": ({"P--R", "P--T", "Q--S", "R--Q"},
                            {"P": "0", "Q": "3", "R": "1", "S": "4", "T": "3"}),
    },
    "scc_three_components": {
        "01-components.dot": ({"P->Q", "Q->R", "R->P", "S->T", "T->U", "U->S", "V->W", "W->V"},
                              None),
    },
    "traversal_worked_example_from_P": {
        "01-traversal-dfs.dot": ({"P->Q", "Q->S", "P->R"},
                                 {"P": "1", "Q": "2", "S": "3", "R": "4", "T": "5"}),
        "01-traversal-bfs.dot": ({"P->Q", "P->R", "Q->S"},
                                 {"P": "1", "Q": "2", "R": "3", "S": "4", "T": "5"}),
    },
    "traversal_worked_example_from_T": {
        "01-traversal-dfs.dot": ({"T->P", "P->Q", "Q->S", "P->R"},
                                 {"T": "1", "P": "2", "Q": "3", "S": "4", "R": "5"}),
        "01-traversal-bfs.dot": ({"T->P", "P->Q", "P->R", "Q->S"},
                                 {"T": "1", "P": "2", "Q": "3", "R": "4", "S": "5"}),
    },
}

# The sessions of several demonstrations -> the manifest's lines, in order.
MANIFESTS = {
    "four_worked_examples_in_one_session": [
        (1, ["01-kruskal.dot"]),
        (2, ["02-dijkstra.dot"]),
        (3, ["03-components.dot"]),
        (4, ["04-traversal-dfs.dot", "04-traversal-bfs.dot"]),
    ],
    "empty_graph_on_every_screen": [],
}

MANIFEST = "pictures.jsonl"

EDGE = re.compile(r'^  v([0-9a-f]{2}) (--|->) v([0-9a-f]{2}) \[label="[^"]*", style=(bold|dashed)\];$')
NODE = re.compile(r'^  v([0-9a-f]{2}) \[label="(?:[^"\\]|\\.)*?(?:\\n([^"]*))?"\];$')


def edges_and_notes(text):
    bold, styles, notes = set(), 0, {}
    for line in text.splitlines():
        edge = EDGE.match(line)
        if edge:
            styles += 1
            if edge.group(4) == "bold":
                bold.add(chr(int(edge.group(1), 16)) + edge.group(2) + chr(int(edge.group(3), 16)))
            continue
        node = NODE.match(line)
        if node and node.group(2) is not None:
            notes[chr(int(node.group(1), 16))] = node.group(2)
    return bold, styles, notes


def manifest_text(lines):
    """The manifest's bytes for [(number, files)]."""
    return b"".join(json.dumps({"demonstration": number, "files": files},
                               separators=(",", ":")).encode() + b"\n"
                    for number, files in lines)


def read_manifest(folder):
    """The manifest's bytes in `folder`, or None where there is none."""
    path = folder / MANIFEST
    return path.read_bytes() if path.exists() else None


def check_manifests(program, cases, work):
    """The manifest across demonstrations and sessions; (checked, failures)."""
    failures, checked = [], 0
    for name, lines in MANIFESTS.items():
        checked += 1
        folder = work / ("manifest-" + name)
        drawn = run(program, ["--dot", str(folder)], (cases / (name + ".in")).read_bytes())
        want = manifest_text(lines) if lines else None
        if drawn.returncode != 0 or drawn.stderr or read_manifest(folder) != want:
            failures.append("%s: the manifest is %r, expected %r" % (name, read_manifest(folder), want))
        listed = sorted(file for _, files in lines for file in files)
        if sorted(p.name for p in folder.glob("*.dot")) != listed:
            failures.append("%s: the folder's pictures are not the manifest's" % name)

    # A second session into the same folder: what the manifest held stays
    # byte for byte, and one line for the new demonstration follows, naming
    # its file by its number.
    checked += 1
    folder = work / "manifest-four_worked_examples_in_one_session"
    earlier = read_manifest(folder) or b""
    again = run(program, ["--dot", str(folder)], (cases / "kruskal_worked_example.in").read_bytes())
    now = read_manifest(folder) or b""
    added = now[len(earlier):].split(b"\n")
    if again.returncode != 0 or again.stderr or not now.startswith(earlier) or len(added) != 2 \
            or added[1] != b"":
        failures.append("a second session changed the manifest to %r" % now)
    else:
        line = json.loads(added[0])
        number = line.get("demonstration")
        if line != {"demonstration": number, "files": ["%02d-kruskal.dot" % number]} \
                or not (folder / line["files"][0]).exists():
            failures.append("a second session's line is %r" % added[0])

    # A symbolic link in the manifest's place is not followed: its target
    # stays as it was, one line says why, and the screen is the transcript.
    checked += 1
    folder = work / "manifest-symlink"
    folder.mkdir()
    victim = work / "someone-elses-file"
    victim.write_bytes(b"precious\n")
    (folder / MANIFEST).symlink_to(victim)
    drawn = run(program, ["--dot", str(folder)], (cases / "kruskal_worked_example.in").read_bytes())
    want_error = ("quorin-demos: cannot write %s: it is a symbolic link; the session goes on\n"
                  % (folder / MANIFEST)).encode()
    if drawn.returncode != 0 or drawn.stdout != (cases / "kruskal_worked_example.out").read_bytes() \
            or drawn.stderr != want_error or victim.read_bytes() != b"precious\n" \
            or not (folder / "01-kruskal.dot").exists():
        failures.append("a symbolic link as the manifest: status %d, error %r, its target %r"
                        % (drawn.returncode, drawn.stderr, victim.read_bytes()))
    return checked, failures


def render(dot, path):
    result = subprocess.run([dot, "-Tsvg", str(path), "-o", str(path.with_suffix(".svg"))],
                            capture_output=True, timeout=120)
    if result.returncode != 0 or result.stderr:
        return "%s does not render cleanly: %s" % (path.name, result.stderr.decode(errors="replace"))
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in and NAME.out)")
    args = parser.parse_args()
    dot = shutil.which("dot")
    if dot is None:
        print("Graphviz's dot is missing")
        return 1 if os.environ.get("CI") else SKIPPED

    failures, checked = [], 0
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        for name, files in EXPECTED.items():
            stdin = (args.cases / (name + ".in")).read_bytes()
            expected_out = (args.cases / (name + ".out")).read_bytes()
            for extra in ([], ["--steps"]):
                folder = work / (name + ("-steps" if extra else ""))
                plain = run(args.program, extra, stdin)
                drawn = run(args.program, extra + ["--dot", str(folder)], stdin)
                checked += 1
                if drawn.stdout != plain.stdout or drawn.returncode != 0 or drawn.stderr:
                    failures.append("%s %s: the screen differs with --dot" % (name, extra))
                if not extra and drawn.stdout != expected_out:
                    failures.append("%s: the output is not the transcript" % name)
                written = sorted(p.name for p in folder.glob("*.dot"))
                if written != sorted(files):
                    failures.append("%s: wrote %s" % (name, written))
                    continue
                want = manifest_text([(1, list(files))])
                if read_manifest(folder) != want:
                    failures.append("%s %s: the manifest is %r, expected %r"
                                    % (name, extra, read_manifest(folder), want))
                for file, (bold, notes) in files.items():
                    got_bold, styles, got_notes = edges_and_notes((folder / file).read_text())
                    if got_bold != bold:
                        failures.append("%s %s: bold %s, expected %s" % (name, file, sorted(got_bold), sorted(bold)))
                    if styles == 0:
                        failures.append("%s %s: no edges" % (name, file))
                    if notes is not None and got_notes != notes:
                        failures.append("%s %s: notes %s, expected %s" % (name, file, got_notes, notes))

        # Every one of the 249 names, in every demonstration: the files must
        # render. The typed graph of all_vertex_names is used for each.
        stdin = (args.cases / "all_vertex_names.in").read_bytes()
        folder = work / "all_names"
        drawn = run(args.program, ["--dot", str(folder)], stdin)
        checked += 1
        if drawn.returncode != 0 or not list(folder.glob("*.dot")):
            failures.append("all_vertex_names: no picture (status %r)" % drawn.returncode)

        more_checked, more_failures = check_manifests(args.program, args.cases, work)
        checked += more_checked
        failures += more_failures

        for path in sorted(work.rglob("*.dot")):
            checked += 1
            problem = render(dot, path)
            if problem:
                failures.append(problem)

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
