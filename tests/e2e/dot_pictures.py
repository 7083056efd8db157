#!/usr/bin/env python3
"""Checks the pictures of --dot. For each demonstration's worked example: the
layout engine the file names, the words of its graph name and label (and the
SVG title Graphviz makes of them), the legend, the result's edges thick,
solid and blue and every other edge thin, dashed and grey, the weights where
the algorithm uses them, the marked start vertex and roots, the arrows of the
shortest-path tree, the traversals' forest layout, the boxes of the
components and the vertices' notes. The screen output is byte for byte what
it is without the option, with --steps too. A session with all 249 vertex
names in every demonstration gives files whose words stop at 20 names. Every
file written here is rendered with `dot -Tsvg`, without a word on standard
error. The manifest, pictures.jsonl, lists each
demonstration's files in the order written, one line per demonstration with
pictures; a later session appends to it without changing a byte of what it
held; a symbolic link in its place is refused and its target left as it is.

Exits with status 77 (skipped) when Graphviz's `dot` is missing, unless CI is
set, where it must be there.
"""
import argparse
import html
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

BLUE, GREY, VERMILLION, GREEN, GREEN_TINT = "#0072B2", "#767676", "#D55E00", "#009E73", "#E6F5F1"
RESULT = {"color": BLUE, "style": "solid", "penwidth": "4"}
MARKED = {"shape": "doublecircle", "color": VERMILLION, "penwidth": "2.5"}
UNREACHED = {"style": "dashed,filled", "color": GREY}

TRAVERSAL_LEGEND = ["tree arc", "other arc", "root of a tree",
                    "under each name: its place in the visit order"]


def dijkstra_legend(start, unreached):
    return (["shortest-path edge", "other edge", "start vertex"]
            + (["no path (\u221e)"] if unreached else [])
            + ["under each name: its distance from " + start])


# Worked example -> file -> what the file must show:
#   engine: the layout named in the file;
#   heading, facts: the label's words (the graph's name is "heading: facts
#     joined by '; '");
#   legend: the meanings in the legend, in order;
#   result: the result's edges, "tail--head" or "tail->head", where an
#     undirected edge written "a--b" with dir=forward is given as "a=>b";
#   weights: whether every edge carries its weight;
#   marked, unreached: the vertices drawn with a double or a dashed outline;
#   notes: each vertex's note (None: no vertex has one);
#   clusters: each box's label and names (directed pictures).
EXPECTED = {
    "kruskal_worked_example": {
        "01-kruskal.dot": dict(
            engine="neato", heading="Minimum spanning tree (Kruskal)",
            facts=["Q-R 1, P-Q 1, R-S 2", "total weight 4"],
            legend=["tree edge", "other edge"],
            result={"P--Q", "Q--R", "R--S"}, weights=True, marked=set(), unreached=set(),
            notes=None, clusters=[]),
    },
    "dijkstra_worked_example": {
        "01-dijkstra.dot": dict(
            engine="neato", heading="Shortest paths from P (Dijkstra)",
            facts=["distances Q 3, R 1, S 4, T 3"], legend=dijkstra_legend("P", False),
            result={"P=>R", "P=>T", "Q=>S", "R=>Q"}, weights=True, marked={"P"},
            unreached=set(), notes={"P": "0", "Q": "3", "R": "1", "S": "4", "T": "3"},
            clusters=[]),
    },
    # The arrow runs against the typed edge A,B: B is A's predecessor.
    "dijkstra_first_vertex_first": {
        "01-dijkstra.dot": dict(
            engine="neato", heading="Shortest paths from B (Dijkstra)",
            facts=["distances A 3", "no path to D"], legend=dijkstra_legend("B", True),
            result={"B=>A"}, weights=True, marked={"B"}, unreached={"D"},
            notes={"A": "3", "B": "0", "D": "\u221e"}, clusters=[]),
    },
    "scc_three_components": {
        "01-components.dot": dict(
            engine="dot", heading="Strongly connected components (Kosaraju)",
            facts=["{V, W}, {P, R, Q}, {S, U, T}"],
            legend=["arc within a component", "arc between components", "component"],
            result={"P->Q", "Q->R", "R->P", "S->T", "T->U", "U->S", "V->W", "W->V"},
            weights=False, marked=set(), unreached=set(), notes=None,
            clusters=[("StronglyConnectedGraph#1", ["V", "W"]),
                      ("StronglyConnectedGraph#2", ["P", "R", "Q"]),
                      ("StronglyConnectedGraph#3", ["S", "U", "T"])]),
    },
    "traversal_worked_example_from_P": {
        "01-traversal-dfs.dot": dict(
            engine="dot", heading="Depth-first forest from P",
            facts=["2 trees, roots P, T", "visit order P, Q, S, R, T"], legend=TRAVERSAL_LEGEND,
            result={"P->Q", "Q->S", "P->R"}, weights=False, marked={"P", "T"},
            unreached=set(), notes={"P": "#1", "Q": "#2", "S": "#3", "R": "#4", "T": "#5"},
            clusters=[]),
        "01-traversal-bfs.dot": dict(
            engine="dot", heading="Breadth-first forest from P",
            facts=["2 trees, roots P, T", "visit order P, Q, R, S, T"], legend=TRAVERSAL_LEGEND,
            result={"P->Q", "P->R", "Q->S"}, weights=False, marked={"P", "T"},
            unreached=set(), notes={"P": "#1", "Q": "#2", "R": "#3", "S": "#4", "T": "#5"},
            clusters=[]),
    },
    "traversal_worked_example_from_T": {
        "01-traversal-dfs.dot": dict(
            engine="dot", heading="Depth-first forest from T",
            facts=["1 tree, root T", "visit order T, P, Q, S, R"], legend=TRAVERSAL_LEGEND,
            result={"T->P", "P->Q", "Q->S", "P->R"}, weights=False, marked={"T"},
            unreached=set(), notes={"T": "#1", "P": "#2", "Q": "#3", "S": "#4", "R": "#5"},
            clusters=[]),
        "01-traversal-bfs.dot": dict(
            engine="dot", heading="Breadth-first forest from T",
            facts=["1 tree, root T", "visit order T, P, Q, R, S"], legend=TRAVERSAL_LEGEND,
            result={"T->P", "P->Q", "P->R", "Q->S"}, weights=False, marked={"T"},
            unreached=set(), notes={"T": "#1", "P": "#2", "Q": "#3", "R": "#4", "S": "#5"},
            clusters=[]),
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

# The typed weights of each worked example's edges, for the labels.
WEIGHTS = {
    "kruskal_worked_example": {"P--Q": "1", "Q--R": "1", "P--R": "1", "R--S": "2"},
    "dijkstra_worked_example": {"P--Q": "4", "P--R": "1", "R--Q": "2", "Q--S": "1",
                                "R--S": "5", "P--T": "3"},
    "dijkstra_first_vertex_first": {"A--B": "3"},
}

HEADER = re.compile(r'^(graph|digraph) "((?:[^"\\]|\\.)*)" \{$')
ATTRIBUTES = re.compile(r'(\w+)=("(?:[^"\\]|\\.)*"|[^,\]]+)')
NODE = re.compile(r'^  v([0-9a-f]{2}) \[(.*)\];$')
EDGE = re.compile(r'^  v([0-9a-f]{2}) (--|->) v([0-9a-f]{2})(?: \[(.*)\])?;$')
CLUSTER = re.compile(r'^  subgraph (cluster_\d+) \{$')


def name_of(hex_id):
    return chr(int(hex_id, 16))


def unquoted(value):
    """A quoted Graphviz string as Graphviz shows it: \\n a line break, any
    other escaped character as itself."""
    return re.sub(r'\\(.)', lambda m: "\n" if m.group(1) == "n" else m.group(1), value[1:-1])


def attributes(text):
    found = {}
    for key, value in ATTRIBUTES.findall(text or ""):
        found[key] = unquoted(value) if value.startswith('"') else value
    return found


def parse(text):
    """The parts of a picture file: kind, name, graph attributes, label,
    default node and edge attributes, nodes, edges and clusters."""
    lines = text.splitlines()
    header = HEADER.match(lines[0])
    picture = dict(kind=header.group(1), name=header.group(2).replace('\\"', '"'),
                   graph={}, nodes={}, edges=[], clusters=[], defaults={})
    cluster = None
    for line in lines[1:]:
        if cluster is not None:
            if line == "  }":
                picture["clusters"].append(cluster)
                cluster = None
            elif re.match(r'^    v[0-9a-f]{2};$', line):
                cluster["names"].append(name_of(line[5:7]))
            else:
                key, value = line.strip().rstrip(";").split("=", 1)
                cluster[key] = value.strip('"')
            continue
        node, edge, subgraph = NODE.match(line), EDGE.match(line), CLUSTER.match(line)
        if line.startswith("  label=<"):
            picture["label"] = line[len("  label=<"):-len(">;")]
        elif line.startswith("  node [") or line.startswith("  edge ["):
            picture["defaults"][line[2:6]] = attributes(line[8:-2])
        elif node:
            picture["nodes"][name_of(node.group(1))] = attributes(node.group(2))
        elif edge:
            picture["edges"].append((name_of(edge.group(1)), edge.group(2),
                                     name_of(edge.group(3)), attributes(edge.group(4))))
        elif subgraph:
            cluster = dict(names=[])
        elif re.match(r'^  \w+=[^<]*;$', line):
            key, value = line.strip().rstrip(";").split("=", 1)
            picture["graph"][key] = value.strip('"')
        elif line != "}":
            raise ValueError("unexpected line: %r" % line)
    return picture


def label_words(label):
    """The label's heading, its facts (lines of a fact joined again) and the
    meanings in its legend."""
    heading = re.search(r'<B>(.*?)</B>', label).group(1)
    words = label.split("<TR><TD><TABLE")[0]
    facts = [re.sub(r'<BR/>', ' ', fact) for fact in re.findall(r'<TR><TD>([^<]*(?:<BR/>[^<]*)*)</TD></TR>', words)]
    legend = re.findall(r'<FONT POINT-SIZE="12">(.*?)</FONT>', label)
    return html.unescape(heading), [html.unescape(f) for f in facts], \
        [html.unescape(m) for m in legend]


def check_file(case, file, text, want):
    """The problems of one picture file against what it must show."""
    problems = []

    def expect(what, got, expected):
        if got != expected:
            problems.append("%s %s: %s is %r, expected %r" % (case, file, what, got, expected))

    picture = parse(text)
    directed = want["engine"] == "dot"
    expect("kind", picture["kind"], "digraph" if directed else "graph")
    expect("layout", picture["graph"].get("layout"), want["engine"])
    if not directed:
        expect("undirected layout", {k: picture["graph"].get(k) for k in ("overlap", "splines", "pack")},
               {"overlap": "scale", "splines": "true", "pack": "32"})
        expect("edge length", picture["defaults"]["edge"].get("len"), "1.5")
    sentence = want["heading"] + ": " + "; ".join(want["facts"])
    expect("graph name", picture["name"], sentence)
    heading, facts, legend = label_words(picture["label"])
    expect("label heading", heading, want["heading"])
    expect("label facts", facts, want["facts"])
    expect("legend", legend, want["legend"])
    for colour in [BLUE, GREY] + ([VERMILLION] if want["marked"] else []) + \
            ([GREEN] if want["clusters"] else []):
        if 'COLOR="%s"' % colour not in picture["label"]:
            problems.append("%s %s: the legend has no sample in %s" % (case, file, colour))
    expect("edge defaults", {k: picture["defaults"]["edge"].get(k) for k in ("color", "style", "penwidth")},
           {"color": GREY, "style": "dashed", "penwidth": "1.5"})

    result = set()
    for tail, link, head, attrs in picture["edges"]:
        arrow = attrs.get("dir") == "forward"
        edge = tail + ("=>" if arrow else link) + head
        in_result = {k: attrs.get(k) for k in RESULT} == RESULT
        if in_result:
            result.add(edge)
        elif any(k in attrs for k in RESULT) or arrow:
            problems.append("%s %s: %s is neither result nor other: %s" % (case, file, edge, attrs))
        if "weights" in want:
            weight = attrs.get("label")
            if want["weights"]:
                key = tail + "--" + head
                typed = WEIGHTS[case].get(key, WEIGHTS[case].get(head + "--" + tail))
                expect("weight of " + edge, weight, typed)
            elif weight is not None:
                problems.append("%s %s: %s carries a weight" % (case, file, edge))
        forest = want["engine"] == "dot" and file.startswith("01-traversal")
        expect("constraint of " + edge, attrs.get("constraint"),
               "false" if forest and not in_result else None)
    expect("result edges", result, want["result"])

    marked = {n for n, a in picture["nodes"].items() if {k: a.get(k) for k in MARKED} == MARKED}
    unreached = {n for n, a in picture["nodes"].items()
                 if {k: a.get(k) for k in UNREACHED} == UNREACHED}
    expect("marked vertices", marked, want["marked"])
    expect("unreached vertices", unreached, want["unreached"])
    notes = {n: a["label"].split("\n", 1)[1] for n, a in picture["nodes"].items()
             if "\n" in a["label"]}
    expect("notes", notes, want["notes"] or {})
    if directed and file.startswith("01-traversal"):
        expect("node order", list(picture["nodes"]), sorted(notes, key=lambda n: int(notes[n][1:])))
    expect("clusters", [(c["label"], c["names"]) for c in picture["clusters"]], want["clusters"])
    for cluster in picture["clusters"]:
        expect("cluster look", {k: cluster.get(k) for k in ("style", "color", "fillcolor")},
               {"style": "rounded,filled", "color": GREEN, "fillcolor": GREEN_TINT})
    return problems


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
    earlier_files = {p.name: p.read_bytes() for p in folder.iterdir()}
    again = run(program, ["--dot", str(folder)], (cases / "kruskal_worked_example.in").read_bytes())
    now = read_manifest(folder) or b""
    added = now[len(earlier):].split(b"\n")
    if again.returncode != 0 or again.stderr or not now.startswith(earlier) or len(added) != 2 \
            or added[1] != b"":
        failures.append("a second session changed the manifest to %r" % now)
    else:
        line = json.loads(added[0])
        if line != {"demonstration": 5, "files": ["05-kruskal.dot"]} \
                or not (folder / line["files"][0]).exists():
            failures.append("a second session's line is %r" % added[0])
    # The second session's numbers continue after the first one's, and every
    # earlier picture stays byte for byte.
    for name, data in earlier_files.items():
        if name != MANIFEST and (folder / name).read_bytes() != data:
            failures.append("a second session changed %s" % name)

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
    """Renders `path` with dot -Tsvg; the problem, or None. The SVG's title
    must be the graph's name."""
    svg = path.with_suffix(".svg")
    result = subprocess.run([dot, "-Tsvg", str(path), "-o", str(svg)],
                            capture_output=True, timeout=120)
    if result.returncode != 0 or result.stderr:
        return "%s does not render cleanly: %s" % (path.name, result.stderr.decode(errors="replace"))
    name = parse(path.read_text())["name"]
    title = re.search(r'<g id="graph0" class="graph"[^>]*>\s*<title>(.*?)</title>', svg.read_text())
    if title is None or html.unescape(title.group(1)) != name:
        return "%s: the SVG's title is %r, expected %r" % (
            path.name, title and html.unescape(title.group(1)), name)
    return None


def all_names_session(cases):
    """Every demonstration on a graph of all 249 vertex names: a ring of
    edges or arcs for the components and Kruskal, pairs for Dijkstra (from
    A) and the traversals (from A)."""
    typed = (cases / "all_vertex_names.in").read_bytes().split(b"\n")[1]
    names = typed[:typed.index(b"#")]
    ring = b" ".join(bytes([names[i], 44, names[(i + 1) % len(names)]]) + b",%d" % (i % 7 + 1)
                     for i in range(len(names)))
    pairs = b" ".join(bytes([names[i], 44, names[i + 1]]) + b",1"
                      for i in range(0, len(names) - 1, 2))
    session = b""
    for demo, edges, start in ((b"1", ring, b""), (b"2", ring, b""), (b"3", pairs, b"A\n"),
                               (b"4", pairs, b"A\n")):
        session += demo + b"\n" + names + b"#\n" + edges + b" #\n" + start + b"k\n"
    return names, session + b"0\n"


def check_all_names(names, folder):
    """The words of the 249-name session's pictures: at most 20 names or
    edges a list, the rest counted."""
    shown = [("\\x%02x" % b if b < 0x21 or b > 0x7e else chr(b)) for b in names]
    a = shown.index("A")
    # The ring's one component starts at the first name and runs backwards;
    # the traversals' roots are the first names of the pairs from A on, then
    # those before A.
    ring = [shown[0]] + shown[:0:-1]
    roots = shown[a::2] + shown[0:a:2]
    forest = ("forest from A: 125 trees, roots " + ", ".join(roots[:20]) + " and 105 more; "
              "visit order " + ", ".join(shown[a:a + 20]) + " and 229 more")
    expected = {
        "01-components.dot": "Strongly connected components (Kosaraju): {"
                             + ", ".join(ring[:20]) + " and 229 more}",
        "03-dijkstra.dot": "Shortest paths from A (Dijkstra): distances B 1; no path to "
                           + ", ".join([n for n in shown if n not in ("A", "B")][:20])
                           + " and 227 more",
        "04-traversal-dfs.dot": "Depth-first " + forest,
        "04-traversal-bfs.dot": "Breadth-first " + forest,
    }
    problems = []
    for file, sentence in expected.items():
        name = parse((folder / file).read_text())["name"]
        if name != sentence:
            problems.append("all names %s: the name is %r, expected %r" % (file, name, sentence))
    # Kruskal's ties fall as its sort leaves them: 20 edges of the ring are
    # listed, the one of weight 7 that closes it is left out.
    name = parse((folder / "02-kruskal.dot").read_text())["name"]
    heading = "Minimum spanning tree (Kruskal): "
    if not name.startswith(heading) or not name.endswith(" and 228 more; total weight 983") \
            or name[len(heading):].split("; ")[0].count(", ") != 19:
        problems.append("all names 02-kruskal.dot: the name is %r" % name)
    return problems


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
                want_manifest = manifest_text([(1, list(files))])
                if read_manifest(folder) != want_manifest:
                    failures.append("%s %s: the manifest is %r, expected %r"
                                    % (name, extra, read_manifest(folder), want_manifest))
                for file, want in files.items():
                    checked += 1
                    failures += check_file(name, file, (folder / file).read_text(), want)

        # An undirected file is laid out by neato for `dot -Tsvg` as well.
        for path in sorted(work.glob("dijkstra_worked_example/*.dot")):
            checked += 1
            by_dot = subprocess.run([dot, "-Tsvg", str(path)], capture_output=True, timeout=120)
            by_neato = subprocess.run([dot, "-Kneato", "-Tsvg", str(path)],
                                      capture_output=True, timeout=120)
            if by_dot.stdout != by_neato.stdout:
                failures.append("%s: dot -Tsvg does not lay it out as neato does" % path.name)

        # Every one of the 249 names: the components of the typed graph of
        # all_vertex_names, then every demonstration on all of them.
        stdin = (args.cases / "all_vertex_names.in").read_bytes()
        folder = work / "all_names"
        drawn = run(args.program, ["--dot", str(folder)], stdin)
        checked += 1
        if drawn.returncode != 0 or not list(folder.glob("*.dot")):
            failures.append("all_vertex_names: no picture (status %r)" % drawn.returncode)
        names, session = all_names_session(args.cases)
        folder = work / "all_names_everywhere"
        plain = run(args.program, [], session)
        drawn = run(args.program, ["--dot", str(folder)], session)
        checked += 1
        written = sorted(p.name for p in folder.glob("*.dot"))
        if drawn.stdout != plain.stdout or drawn.returncode != 0 or drawn.stderr:
            failures.append("all names: the screen differs with --dot")
        elif written != ["01-components.dot", "02-kruskal.dot", "03-dijkstra.dot",
                         "04-traversal-bfs.dot", "04-traversal-dfs.dot"]:
            failures.append("all names: wrote %s" % written)
        else:
            failures += check_all_names(names, folder)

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
