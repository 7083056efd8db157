#!/usr/bin/env python3
"""Times quorin-demos and the Boost peer on the benchmark inputs, side by side.

For every case: first checks that both programs find the same results on it
(the same components, the same tree cost, the same distance lines, the same
traversal lines); then times both as whole processes with hyperfine, output
to /dev/null, in one hyperfine run per case; then measures both programs'
peak resident memory with /usr/bin/time -v. Prints a table of medians, their
ratio and peak memory, and compares our peak memory, less the process's fixed
baseline (the same program leaving the menu at once), with the size of the
graph's own records.

Usage: timing.py [--runs N] PROGRAM PEER RECORD_SIZES INPUT_DIR
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

CASES = [
    ("scc_hand", "1 strongly connected, 10 vertices"),
    ("kruskal_hand", "2 Kruskal, 10 vertices"),
    ("dijkstra_hand", "3 Dijkstra, 10 vertices"),
    ("traversal_hand", "4 DFS & BFS, 10 vertices"),
    ("scc_largest", "1 strongly connected, 249 v, 62,001 arcs"),
    ("kruskal_largest_random", "2 Kruskal, 249 v, 30,876 edges, random"),
    ("kruskal_largest_rising", "2 Kruskal, 249 v, 30,876 edges, rising"),
    ("dijkstra_largest", "3 Dijkstra, 249 v, 30,876 edges"),
    ("traversal_largest", "4 DFS & BFS, 249 v, 62,001 arcs"),
]
BLANKS = b" \t\n\v\f\r"


def run_output(program, input_path):
    with open(input_path, "rb") as stdin:
        return subprocess.run([program], stdin=stdin, capture_output=True, check=True).stdout


def graph_size(input_path):
    """(directed, vertex count, edge count) of the session's graph."""
    data = open(input_path, "rb").read()
    words = data.split()
    key = words[0][:1]
    rest = data[data.index(key) + 1:]
    names = set()
    i = 0
    while True:
        c = rest[i:i + 1]
        i += 1
        if c in BLANKS or c == b"":
            continue
        if c == b"#":
            break
        names.add(c)
    edges = 0
    for word in rest[i:].split():
        if word.startswith(b"#"):
            break
        edges += 1
    return key in (b"1", b"4"), len(names), edges


def components(output):
    lines = output.split(b"\n")
    found = []
    for line in lines:
        if line.startswith(b"{") and line.endswith(b"<end>}"):
            body = line[1:-len(b"<end>}")]
            found.append(frozenset(body[k:k + 1] for k in range(0, len(body), 2)))
    return sorted(found, key=sorted)


def tree_links(output):
    links = re.findall(rb"Find a Link: (.) with (.) Cost:(-?\d+)\n", output, re.S)
    return len(links), sum(int(w) for _, _, w in links)


def result_lines(output, patterns):
    return [line for line in output.split(b"\n") if any(re.fullmatch(p, line, re.S) for p in patterns)]


def same_results(case, ours, peer):
    if case.startswith("scc"):
        return components(ours) == components(peer)
    if case.startswith("kruskal"):
        return tree_links(ours) == tree_links(peer)
    if case.startswith("dijkstra"):
        patterns = [rb".To. costs-?\d+", rb"There is no path between . and ."]
    else:
        patterns = [rb"Tree:#\d+ visited vertex: ."]
    return result_lines(ours, patterns) == result_lines(peer, patterns)


def hyperfine(commands, runs, json_path):
    subprocess.run(["hyperfine", "--style", "none", "--warmup", "2", "--runs", str(runs),
                    "--output", "null", "--export-json", json_path] + commands,
                   check=True, stdout=subprocess.DEVNULL)
    return [(statistics.median(r["times"]), min(r["times"]), max(r["times"]))
            for r in json.load(open(json_path))["results"]]


def peak_rss_kib(program, input_path, runs=5):
    peaks = []
    for _ in range(runs):
        with open(input_path, "rb") as stdin:
            run = subprocess.run(["/usr/bin/time", "-v", program], stdin=stdin,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
        peaks.append(int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)",
                                   run.stderr).group(1)))
    return statistics.median(peaks)


def positive_int(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be at least 1: %r" % text)
    return value


def positive_int(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be at least 1: %r" % text)
    return value


def main():
    parser = argparse.ArgumentParser(
        description="Times quorin-demos and the Boost peer on the benchmark inputs, side by side.")
    parser.add_argument("--runs", type=positive_int, default=15,
                        help="timed runs per case; ten times as many for the hand-sized graphs "
                             "(default 15)")
    parser.add_argument("program", metavar="PROGRAM", help="quorin-demos, a Release build")
    parser.add_argument("peer", metavar="PEER", help="the Boost peer (boost-peer)")
    parser.add_argument("record_sizes", metavar="RECORD_SIZES", help="the record-sizes helper")
    parser.add_argument("input_dir", metavar="INPUT_DIR", help="the folder make_inputs.py wrote")
    args = parser.parse_args()

    sizes = dict(line.split() for line in subprocess.run(
        [args.record_sizes], capture_output=True, text=True, check=True).stdout.splitlines())
    sizes = {k: int(v) for k, v in sizes.items()}

    with tempfile.TemporaryDirectory() as tmp:
        exit_only = os.path.join(tmp, "menu_exit.in")
        with open(exit_only, "wb") as f:
            f.write(b"0\nk\n")
        baseline = peak_rss_kib(args.program, exit_only)
        peer_baseline = peak_rss_kib(args.peer, exit_only)

        rows = []
        for case, title in CASES:
            path = os.path.join(args.input_dir, case + ".in")
            if not same_results(case, run_output(args.program, path), run_output(args.peer, path)):
                sys.exit("%s: quorin-demos and the peer disagree" % case)
            # A hand-sized case takes a couple of milliseconds, mostly process
            # start-up, and its timings scatter: it gets ten times the runs.
            runs = args.runs * (10 if case.endswith("_hand") else 1)
            (ours, ours_min, ours_max), (peer, _, _) = hyperfine(
                ["%s < %s" % (args.program, path), "%s < %s" % (args.peer, path)], runs,
                os.path.join(tmp, case + ".json"))
            directed, v, e = graph_size(path)
            records = (v * sizes["StdDirtectedVertex"] + e * sizes["StdVector"] if directed else
                       v * sizes["StdVertex"] + e * sizes["StdEdge"])
            rss, peer_rss = peak_rss_kib(args.program, path), peak_rss_kib(args.peer, path)
            rows.append((title, ours, ours_min, ours_max, peer, rss, peer_rss, records))
            print("measured %s" % case, file=sys.stderr)

    print("Whole-process medians of %d runs (%d for the hand-sized graphs; hyperfine, output "
          "to /dev/null); peak RSS medians of 5 runs (/usr/bin/time -v)."
          % (args.runs, 10 * args.runs))
    print("Fixed baseline (the program leaving the menu at once): ours %.0f KiB, peer %.0f KiB."
          % (baseline, peer_baseline))
    print()
    print("| case | ours median | ours min-max | peer median | ratio | ours peak RSS "
          "| peer peak RSS | graph records | ours RSS - baseline | vs records |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for title, ours, lo, hi, peer, rss, peer_rss, records in rows:
        net = (rss - baseline) * 1024
        # A hand-sized graph's records (about a kilobyte) vanish in the
        # baseline's own scatter: no ratio there.
        versus = "%.2fx" % (net / records) if records > 64 * 1024 else "-"
        print("| %s | %.1f ms | %.1f-%.1f | %.1f ms | %.2fx | %.0f KiB | %.0f KiB | %.1f KiB "
              "| %.0f KiB | %s |" % (title, ours * 1e3, lo * 1e3, hi * 1e3, peer * 1e3,
                                     ours / peer, rss, peer_rss, records / 1024.0,
                                     net / 1024.0, versus))


if __name__ == "__main__":
    main()
