#!/usr/bin/env python3
"""Checks the trace of --trace FILE (docs/trace.md):
- every transcript (NAME.in without arguments or with --steps alone), run
  with --trace, shows NAME.out unchanged; run with --steps and --trace, its
  trace is the same, every line parses as JSON and is written as the format
  says (keys in their order, separators, escapes), each demonstration runs
  from a graph event to a result event whose lines the screen printed, and
  the step lines written back from the trace alone, by the small renderer
  below, are the program's own step lines byte for byte;
- the worked examples' traces are TRACES_DIR/NAME.jsonl exactly, and every
  example event that the format's description shows is a line of some
  transcript's trace;
- a session with all 249 vertex names in every demonstration does the same,
  each name read back as its byte;
- --trace with --dot, --record and --replay: the screen and the trace stay
  the same;
- the trace holds each demonstration, whole, once the pause after it shows;
- a path that cannot be written: one line with the path and the reason on
  standard error, status 2, nothing on the screen; a write that fails later
  (/dev/full) is reported once and the session goes on.
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

from program_runs import report, run

GUTTER = "  | "
WIDTH = 79
ROOM = WIDTH - len(GUTTER)
FORMAT = "quorin-trace/1"

# The keys of each event after "demo" and "event", in the order written.
DFS_STEP = ["vertex", "arc", "tree", "pop", "push", "stack"]
BFS_STEP = ["vertex", "arc", "tree", "enqueue", "queue"]
KEYS = {
    ("components", "first-pass"): ["visiting", "finishing"],
    ("components", "tree"): ["number", "root", "walk"],
    ("components", "component"): ["number", "vertices"],
    ("components", "result"): ["total", "components", "lines"],
    ("kruskal", "gathered"): ["edges"],
    ("kruskal", "sorted"): ["edges"],
    ("kruskal", "note"): ["kind", "weights"],
    ("kruskal", "sets"): ["sets"],
    ("kruskal", "examine"): ["edge", "ids", "taken", "joining", "kept", "sets", "total"],
    ("kruskal", "stop"): ["reason", "taken", "vertices", "trees", "total"],
    ("kruskal", "result"): ["edges", "total", "lines"],
    ("dijkstra", "relax"): ["vertex", "through", "base", "weight", "sum", "capped", "improved",
                            "old", "new"],
    ("dijkstra", "note"): ["kind", "edges"],
    ("dijkstra", "round"): ["round", "open"],
    ("dijkstra", "settle"): ["vertex", "distance", "through", "tied"],
    ("dijkstra", "stop"): ["reason", "unreached"],
    ("dijkstra", "result"): ["start", "distances", "lines"],
    ("dfs", "root"): DFS_STEP, ("dfs", "visit"): DFS_STEP, ("dfs", "skip"): DFS_STEP,
    ("dfs", "result"): ["trees", "visits", "arcs", "lines"],
    ("bfs", "root"): BFS_STEP, ("bfs", "dequeue"): BFS_STEP, ("bfs", "visit"): BFS_STEP,
    ("bfs", "skip"): BFS_STEP, ("bfs", "result"): ["trees", "visits", "arcs", "lines"],
}
WALK_KEYS = ["kind", "vertex", "arc", "component"]


# --- The form of a line: what docs/trace.md says, written independently.

def encode(value):
    """A value as the trace writes it: ", " and ": " between items, every
    character below 0x20, 0x7F and beyond 0x7E as \\u00xx."""
    if value is None:
        return "null"
    if value is True or value is False:
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, str):
        out = '"'
        for c in value:
            code = ord(c)
            if c in '"\\':
                out += "\\" + c
            elif code < 0x20 or code >= 0x7f:
                out += "\\u%04x" % code
            else:
                out += c
        return out + '"'
    if isinstance(value, list):
        return "[" + ", ".join(encode(v) for v in value) + "]"
    return "{" + ", ".join(encode(k) + ": " + encode(v) for k, v in value.items()) + "}"


# --- Step lines from events: the texts, then the gutter and the wrap at 79.

def wrap_line(text):
    """Lines of a text too long for one: a break at a blank, after a comma,
    colon or semicolon outside parentheses if the line keeps half its room,
    else outside parentheses, else anywhere; later lines indented by two."""
    lines, lead, rest = [], "", text
    while len(lead) + len(rest) > ROOM:
        fits = ROOM - len(lead)
        outside, depth = [], 0
        for c in rest:
            depth += 1 if c == "(" else -1 if c == ")" else 0
            outside.append(depth <= 0)

        def last_blank(after, good):
            for b in range(min(fits, len(rest) - 1), after, -1):
                if rest[b] == " " and good(b):
                    return b
            return None

        at = last_blank(fits // 2, lambda b: outside[b] and rest[b - 1] in ",:;")
        if at is None:
            at = last_blank(fits // 2, lambda b: outside[b])
        if at is None:
            at = last_blank(0, lambda b: True)
        if at is None:
            at = rest.find(" ", fits)
            if at < 0:
                break
        lines.append(GUTTER + lead + rest[:at])
        rest, lead = rest[at + 1:], "  "
    return lines + [GUTTER + lead + rest]


def wrap_list(label, items, separator=" "):
    """A label and its items, wrapped between items under the first one (by
    two blanks after a label as wide as half a line); "none" when empty."""
    if not items:
        return wrap_line(label + " none")
    indent = " " * (len(label) + 1 if len(label) + 1 <= ROOM // 2 else 2)
    lines, line = [], label + " "
    for i, item in enumerate(items):
        item += separator if i + 1 < len(items) else ""
        if i > 0 and len(line) + len(item.rstrip(" ")) > ROOM:
            lines.append(GUTTER + line.rstrip(" "))
            line = indent
        line += item
    return lines + [GUTTER + line]


def word(edge):
    first, second, weight = edge
    return "%s,%s,%d" % (first, second, weight)


def count(n, one, many):
    return "%d %s" % (n, one if n == 1 else many)


def distance(d):
    return "none" if d is None else str(d)


def render(event):
    """The step lines of one event (none for graph, component, result)."""
    demo, kind = event["demo"], event["event"]
    if kind in ("graph", "component", "result"):
        return []
    if demo == "components":
        if kind == "first-pass":
            return (wrap_list("first pass over the whole graph, visiting order:",
                              event["visiting"])
                    + wrap_list("first pass over the whole graph, finishing order:",
                                event["finishing"])
                    + wrap_line("second pass on reversed arcs, from the end of the finishing "
                                "order: each vertex not in a component yet starts a tree"))
        walk = []
        for step in event["walk"]:
            if step["kind"] == "reach":
                walk.append("%s by %s" % (step["vertex"], word(step["arc"])))
            elif step["component"] < event["number"]:
                walk.append("%s leads to %s, in component %d already"
                            % (word(step["arc"]), step["vertex"], step["component"]))
        if not any(step["kind"] == "reach" for step in event["walk"]):
            walk.append("no other vertex")
        return wrap_list("tree %d from %s:" % (event["number"], event["root"]), walk, "; ")
    if demo == "kruskal":
        if kind in ("gathered", "sorted"):
            return wrap_list(kind + ":", [word(e) for e in event["edges"]])
        if kind == "note":
            return wrap_line("note: the sort is a quicksort, so edges of equal weight stand in "
                             "the order it leaves them, not in the order typed")
        if kind == "sets":
            return wrap_list("sets:", ["%s %d" % (n, s) for n, s in event["sets"]], ", ")
        if kind == "examine":
            edge, (a, b) = event["edge"], event["ids"]
            text = "%s: sets %d and %d, " % (word(edge), a, b)
            if event["taken"]:
                text += "taken; set %d joins set %d" % (event["joining"], event["kept"])
            else:
                text += ("skipped: %s and %s are joined already, it would close a cycle"
                         % (edge[0], edge[1]))
            return wrap_line(text)
        taken, vertices, total = event["taken"], event["vertices"], event["total"]
        if event["reason"] == "complete":
            return wrap_line("stop: the tree is complete, %s %s %s, total weight %d"
                             % (count(taken, "edge", "edges"), "joins" if taken == 1 else "join",
                                count(vertices, "vertex", "vertices"), total))
        return wrap_line("stop: no edge left, %s taken, %s over %s, total weight %d"
                         % (count(taken, "edge", "edges"), count(event["trees"], "tree", "trees"),
                            count(vertices, "vertex", "vertices"), total))
    if demo == "dijkstra":
        if kind == "relax":
            cap = " (capped at %d)" % event["sum"] if event["capped"] else ""
            terms = "%d + %d" % (event["base"], event["weight"])
            if event["improved"]:
                return wrap_line("%s %s -> %d through %s (%s)%s"
                                 % (event["vertex"], distance(event["old"]), event["new"],
                                    event["through"], terms, cap))
            return wrap_line("%s %d kept: through %s %s = %d%s is not lower"
                             % (event["vertex"], event["old"], event["through"], terms,
                                event["sum"], cap))
        if kind == "note":
            words = [word(e) for e in event["edges"]]
            joined = " ".join(words[:-1]) + " and " + words[-1] if len(words) > 1 else words[0]
            return wrap_line("note: negative weight%s on %s: a settled vertex is never looked at "
                             "again, so a cost below may not be the shortest"
                             % ("s" if len(words) > 1 else "", joined))
        if kind == "round":
            return wrap_list("round %d, open:" % event["round"],
                             ["%s %s" % (n, distance(d)) for n, d in event["open"]], ", ")
        if kind == "settle":
            tied = event["tied"]
            why = (" (first in the vertex list of %s at %d)" % (", ".join(tied), event["distance"])
                   if len(tied) > 1 else "")
            return wrap_line("settle %s at %d%s" % (event["vertex"], event["distance"], why))
        if event["reason"] == "all-settled":
            return wrap_line("stop: no vertex is left open")
        return wrap_line("stop: no open vertex has a distance, no path reaches them")
    # The traversals.
    if kind == "root":
        text = "root " + event["vertex"]
    elif kind == "visit":
        text = "by " + word(event["arc"])
    elif kind == "skip":
        text = "%s leads to %s, visited" % (word(event["arc"]), event["vertex"])
    else:
        text = "take " + event["vertex"]
    if demo == "dfs":
        return wrap_list(text + "; stack:", [word(a) for a in event["stack"]] or ["empty"])
    return wrap_list(text + "; queue:", event["queue"] or ["empty"])


# --- Reading a run.

def step_lines(stdout):
    """The program's step lines, as texts of one character per byte."""
    return [line for line in stdout.decode("latin-1").split("\n") if line.startswith(GUTTER)]


def without_steps(stdout):
    *lines, rest = stdout.decode("latin-1").split("\n")
    return "".join(line + "\n" for line in lines if not line.startswith(GUTTER)) + rest


def check_trace(name, data, stdout, version):
    """Problems of a trace `data` (bytes) written by a run that showed
    `stdout` with --steps: its form, its order, its result lines, its step
    lines written back."""
    problems = []
    if not data.endswith(b"\n"):
        return ["%s: the trace does not end with a line feed" % name]
    try:
        lines = data.decode("ascii").split("\n")[:-1]
    except UnicodeDecodeError:
        return ["%s: the trace is not ASCII" % name]
    events = []
    for number, line in enumerate(lines, 1):
        try:
            event = json.loads(line)
        except ValueError as error:
            problems.append("%s line %d is not JSON (%s): %r" % (name, number, error, line))
            continue
        if encode(event) != line:
            problems.append("%s line %d is not written as the format says: %r" % (name, number, line))
        events.append(event)
    if problems:
        return problems
    header = {"format": FORMAT, "program": version}
    if not events or events[0] != header or list(events[0]) != ["format", "program"]:
        return ["%s: the header is %r, expected %r" % (name, events[:1], header)]

    # Demonstrations: a graph event, steps, a result event.
    demonstration = []
    for event in events[1:]:
        keys = list(event)
        demo, kind = event.get("demo"), event.get("event")
        if keys[:2] != ["demo", "event"]:
            problems.append("%s: an event starts with %s" % (name, keys[:2]))
            continue
        if kind == "graph":
            expected = ["directed", "vertices", "edges"] + (["start"] if demo in (
                "dijkstra", "dfs", "bfs") else [])
            if demonstration:
                problems.append("%s: a graph event before the result of %s" % (name, demo))
            demonstration = [event]
        else:
            expected = KEYS.get((demo, kind))
            if not demonstration or demonstration[0]["demo"] != demo:
                problems.append("%s: %s %s outside its demonstration" % (name, demo, kind))
            demonstration.append(event)
            if kind == "result":
                demonstration = []
        if keys[2:] != expected:
            problems.append("%s: %s %s has the keys %s, expected %s"
                            % (name, demo, kind, keys[2:], expected))
        for step in event.get("walk", []) if demo == "components" else []:
            if list(step) != WALK_KEYS:
                problems.append("%s: a walk step has the keys %s" % (name, list(step)))
    if demonstration:
        problems.append("%s: the last demonstration has no result" % name)
    if problems:
        return problems

    # The screen printed each result's lines, in order, among its own.
    screen, at = without_steps(stdout), 0
    for event in events:
        if event.get("event") == "result":
            text = "".join(line + "\n" for line in event["lines"])
            found = screen.find(text, at)
            if found < 0:
                problems.append("%s: the screen does not show the %s result %r after %d"
                                % (name, event["demo"], text, at))
                break
            at = found + len(text)

    # The step lines, written back from the events alone.
    rendered = [line for event in events[1:] for line in render(event)]
    actual = step_lines(stdout)
    if rendered != actual:
        for i, (want, got) in enumerate(zip(actual, rendered)):
            if want != got:
                problems.append("%s: step line %d is %r, written back %r" % (name, i + 1, want, got))
                break
        else:
            problems.append("%s: %d step lines, %d written back" % (name, len(actual), len(rendered)))
    return problems


def traced(program, options, stdin, path):
    """Runs the program with --trace `path` and `options`: (run, trace bytes)."""
    result = run(program, options + ["--trace", str(path)], stdin)
    data = path.read_bytes() if path.exists() else b""
    return result, data


def all_names_session(cases):
    """Every demonstration on a graph of all 249 vertex names: a ring for the
    components and Kruskal (weights 1 to 7), pairs for Dijkstra and the
    traversals, from A."""
    typed = (cases / "all_vertex_names.in").read_bytes().split(b"\n")[1]
    names = typed[:typed.index(b"#")]
    ring = b" ".join(bytes([names[i], 44, names[(i + 1) % len(names)]]) + b",%d" % (i % 7 + 1)
                     for i in range(len(names)))
    pairs = b" ".join(bytes([names[i], 44, names[i + 1]]) + b",%d" % (i % 5 - 1)
                      for i in range(0, len(names) - 1, 2))
    session = b""
    for demo, edges, start in ((b"1", ring, b""), (b"2", ring, b""), (b"3", pairs, b"A\n"),
                               (b"4", pairs, b"A\n")):
        session += demo + b"\n" + names + b"#\n" + edges + b" #\n" + start + b"k\n"
    return names, session + b"0\n"


def flushed_per_demonstration(program, cases, path):
    """Whether the trace holds the first demonstration, whole, while the
    program waits at the pause after it."""
    first = (cases / "kruskal_worked_example.in").read_bytes()
    typed = first[:first.index(b"#\nk")] + b"#\n"
    process = subprocess.Popen([program, "--trace", str(path)], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        process.stdin.write(typed)
        process.stdin.flush()
        shown = b""
        while b"Press any key" not in shown:
            chunk = process.stdout.read1(4096)
            if not chunk:
                return False
            shown += chunk
        events = [json.loads(line) for line in path.read_text().splitlines()]
        return len(events) > 2 and events[-1]["event"] == "result"
    finally:
        process.stdin.close()
        process.stdout.read()
        process.wait(timeout=60)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", metavar="PROGRAM", help="the quorin-demos program")
    parser.add_argument("cases", metavar="CASES_DIR", type=pathlib.Path,
                        help="the end-to-end cases (NAME.in, NAME.out)")
    parser.add_argument("traces", metavar="TRACES_DIR", type=pathlib.Path,
                        help="the expected traces of the worked examples (NAME.jsonl)")
    parser.add_argument("sessions", metavar="SESSIONS_DIR", type=pathlib.Path,
                        help="prepared sessions for --replay (NAME.txt, NAME.rest)")
    parser.add_argument("description", metavar="TRACE_MD", type=pathlib.Path,
                        help="the format's description, docs/trace.md")
    args = parser.parse_args()
    program, cases = args.program, args.cases
    version = run(program, ["--version"], b"").stdout.decode().strip()
    failures, checked = [], 0

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        traces = {}
        for case in sorted(cases.glob("*.in")):
            args_file = case.with_suffix(".args")
            options = args_file.read_text().split() if args_file.exists() else []
            if options not in ([], ["--steps"]):
                continue
            name = case.stem
            stdin = case.read_bytes()
            expected = case.with_suffix(".out").read_bytes()
            status_file = case.with_suffix(".status")
            status = int(status_file.read_text()) if status_file.exists() else 0
            checked += 1
            plain, data = traced(program, options, stdin, work / (name + ".jsonl"))
            if plain.stdout != expected or plain.returncode != status or plain.stderr:
                failures.append("%s: --trace changed the session (status %d, stderr %r)"
                                % (name, plain.returncode, plain.stderr))
                continue
            steps, with_steps = traced(program, ["--steps"], stdin, work / (name + "-steps.jsonl"))
            if with_steps != data:
                failures.append("%s: the trace differs with --steps" % name)
            failures += check_trace(name, with_steps, steps.stdout, version)
            traces[name] = data

        # The worked examples' traces, byte for byte after the header.
        for expected in sorted(args.traces.glob("*.jsonl")):
            checked += 1
            data = traces.get(expected.stem)
            want = expected.read_bytes().split(b"\n", 1)[1]
            if data is None or data.split(b"\n", 1)[1] != want:
                failures.append("%s: the trace is not %s" % (expected.stem, expected))

        # The description's examples are lines the program writes.
        written = {line for data in traces.values() for line in data.decode().splitlines()}
        for line in args.description.read_text().splitlines():
            example = line.strip()
            if example.startswith('{"demo": '):
                checked += 1
                if example not in written:
                    failures.append("docs: no transcript's trace has the line %s" % example)

        # Every vertex name in every demonstration.
        checked += 1
        names, session = all_names_session(cases)
        plain = run(program, ["--steps"], session)
        result, data = traced(program, ["--steps"], session, work / "all_names.jsonl")
        if result.stdout != plain.stdout or result.returncode != 0 or result.stderr:
            failures.append("all names: the screen differs with --trace")
        failures += check_trace("all names", data, result.stdout, version)
        graphs = [json.loads(line) for line in data.decode().splitlines()
                  if '"event": "graph"' in line]
        shown = [chr(byte) for byte in names]
        if len(graphs) != 5 or any(graph["vertices"] != shown for graph in graphs):
            failures.append("all names: the graph events do not list the 249 names as typed")

        # With the other options the screen and the trace stay as they are.
        stdin = (cases / "dijkstra_worked_example_steps.in").read_bytes()
        plain, alone = traced(program, ["--steps"], stdin, work / "alone.jsonl")
        for options in (["--dot", str(work / "pictures")],
                        ["--record", str(work / "recorded.txt")]):
            checked += 1
            result, data = traced(program, ["--steps"] + options, stdin, work / "together.jsonl")
            if result.stdout != plain.stdout or result.returncode != 0 or data != alone:
                failures.append("%s: the screen or the trace differs" % options)
        checked += 1
        again = run(program, ["--steps"], (work / "recorded.txt").read_bytes())
        if again.stdout != plain.stdout:
            failures.append("a recording made with --trace does not replay the session")
        checked += 1
        prepared = args.sessions / "kruskal_prepared.txt"
        rest = prepared.with_suffix(".rest").read_bytes()
        replayed = run(program, ["--replay", str(prepared)], rest)
        result, data = traced(program, ["--replay", str(prepared)], rest, work / "replayed.jsonl")
        demos = [json.loads(line).get("demo") for line in data.decode().splitlines()]
        if result.stdout != replayed.stdout or result.returncode != 0 or "kruskal" not in demos:
            failures.append("--replay: the screen differs with --trace, or nothing was traced")

        checked += 1
        if not flushed_per_demonstration(program, cases, work / "flushed.jsonl"):
            failures.append("the trace does not hold the demonstration while the program pauses")

        # Paths that cannot be written.
        replay = work / "replayed.txt"
        replay.write_text("0\nk\n")
        errors = [
            (["--trace", str(work / "no" / "such" / "trace.jsonl")],
             "cannot write %s: No such file or directory" % (work / "no" / "such" / "trace.jsonl")),
            (["--trace", str(work)], "cannot write %s: Is a directory" % work),
            (["--replay", str(replay), "--trace", str(replay)],
             "cannot trace into %s: it is the file replayed" % replay),
            (["--record", str(work / "rec.txt"), "--trace", str(work / "rec.txt")],
             "cannot trace into %s: it is the recording" % (work / "rec.txt")),
        ]
        for arguments, message in errors:
            checked += 1
            result = run(program, arguments, b"0 k")
            want = ("quorin-demos: %s\n" % message).encode()
            if result.returncode != 2 or result.stderr != want or result.stdout != b"":
                failures.append("%s: status %r, stderr %r, expected %r"
                                % (arguments, result.returncode, result.stderr, want))
        if replay.read_text() != "0\nk\n":
            failures.append("--trace onto the file replayed changed it")

        if os.path.exists("/dev/full"):
            checked += 1
            session = (cases / "four_worked_examples_in_one_session.in").read_bytes()
            result = run(program, ["--trace", "/dev/full"], session)
            want = (b"quorin-demos: cannot write /dev/full: No space left on device; "
                    b"the session goes on without the trace\n")
            if (result.returncode != 0 or result.stderr != want or result.stdout !=
                    (cases / "four_worked_examples_in_one_session.out").read_bytes()):
                failures.append("/dev/full: status %r, stderr %r" % (result.returncode,
                                                                     result.stderr))

    return report(checked, failures)


if __name__ == "__main__":
    sys.exit(main())
