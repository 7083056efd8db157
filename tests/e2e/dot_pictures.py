#!/usr/bin/env python3
"""Checks the pictures of --dot: for each demonstration's worked example,
exactly the result's edges are bold (every other edge dashed) and the
vertices carry their distances or visit numbers; the screen output is byte
for byte what it is without the option, with --steps too; a graph with all
249 vertex names gives files that Graphviz renders; every file written here
is rendered with `dot -Tsvg`.

Exits with status 77 (skipped) when Graphviz's `dot` is missing, unless CI is
set, where it must be there.
"""
import argparse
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

        for path in sorted(work.rglob("*.dot")):
            checked += 1
            problem = render(dot, path)
            if problem:
                failures.append(problem)

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
