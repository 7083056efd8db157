#!/usr/bin/env python3
"""Times quorin-demos against the Boost peer and the two floors, side by side.

For every case: first checks that the program and the peer find the same
results on it (the same components, the same tree cost, the same distance
lines, the same traversal lines); then runs, in turn and as whole processes
(run-interleaved), the program, the peer, the read/write floor (floor-io) and
the empty program (floor-empty), all on the case's input with their output
going to /dev/null, for N rounds (ten times N for the hand-sized graphs). The
two-demonstration session is set against the peer's two runs on the same two
graphs.

Prints two tables: first the best wall-clock time of each program (best of
the rounds), the program's ratios to the peer and to the read/write floor,
and the median peak resident memory of the program and the peer; then the
medians of wall-clock and CPU time and the page faults.

Usage: timing.py [--runs N] PROGRAM PEER FLOOR_IO FLOOR_EMPTY TIMER INPUT_DIR
"""
import argparse
import collections
import os
import re
import statistics
import subprocess
import sys

# (case, title, the peer's inputs: the same case, or the cases of its runs)
CASES = [
    ("scc_hand", "1 strongly connected, 10 vertices", None),
    ("kruskal_hand", "2 Kruskal, 10 vertices", None),
    ("dijkstra_hand", "3 Dijkstra, 10 vertices", None),
    ("traversal_hand", "4 DFS & BFS, 10 vertices", None),
    ("scc_largest", "1 strongly connected, 249 v, 62,001 arcs", None),
    ("kruskal_largest_random", "2 Kruskal, 249 v, 30,876 edges, random", None),
    ("kruskal_largest_rising", "2 Kruskal, 249 v, 30,876 edges, rising", None),
    ("dijkstra_largest", "3 Dijkstra, 249 v, 30,876 edges", None),
    ("traversal_largest", "4 DFS & BFS, 249 v, 62,001 arcs", None),
    ("scc_then_traversal_largest", "1 then 4 in one session (peer: two runs)",
     ["scc_largest", "traversal_largest"]),
]

Run = collections.namedtuple("Run", "wall cpu rss faults")


def run_output(program, input_path):
    with open(input_path, "rb") as stdin:
        return subprocess.run([program], stdin=stdin, capture_output=True, check=True).stdout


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


DISTANCES = [rb".To. costs-?\d+", rb"There is no path between . and ."]
VISITS = [rb"Tree:#\d+ visited vertex: ."]


def result_lines(output, patterns):
    return [line for line in output.split(b"\n") if any(re.fullmatch(p, line, re.S) for p in patterns)]


def same_results(case, ours, peer):
    if case.startswith("scc"):
        return components(ours) == components(peer)
    if case.startswith("kruskal"):
        return tree_links(ours) == tree_links(peer)
    if case.startswith("dijkstra"):
        return result_lines(ours, DISTANCES) == result_lines(peer, DISTANCES)
    return result_lines(ours, VISITS) == result_lines(peer, VISITS)


def check_case(args, case, peer_cases):
    """Exits when the program and the peer disagree on the case."""
    ours = run_output(args.program, os.path.join(args.input_dir, case + ".in"))
    for peer_case in peer_cases:
        peer = run_output(args.peer, os.path.join(args.input_dir, peer_case + ".in"))
        if peer_case != case:
            # A session's output holds each demonstration's results; each
            # check looks only at the lines of its own kind.
            ok = (components(ours) == components(peer) if peer_case.startswith("scc") else
                  result_lines(ours, VISITS) == result_lines(peer, VISITS))
        else:
            ok = same_results(case, ours, peer)
        if not ok:
            sys.exit("%s: quorin-demos and the peer disagree" % case)


def run_rounds(timer, rounds, jobs):
    """Runs the (program, input) jobs in turn for `rounds` rounds; answers the
    Runs of each job."""
    command = [timer, str(rounds)]
    for program, input_path in jobs:
        command += [program, input_path]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    runs = [[] for _ in jobs]
    for line in out.splitlines():
        job, wall, user, system, rss, faults = (int(x) for x in line.split())
        runs[job].append(Run(wall / 1e3, (user + system) / 1e3, rss, faults))
    return runs


def best(runs):
    return min(r.wall for r in runs)


def median(runs, field):
    return statistics.median(getattr(r, field) for r in runs)


def positive_int(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be at least 1: %r" % text)
    return value


def main():
    parser = argparse.ArgumentParser(
        description="Times quorin-demos against the Boost peer and the two floors, side by side.")
    parser.add_argument("--runs", type=positive_int, default=15,
                        help="rounds per case; ten times as many for the hand-sized graphs "
                             "(default 15)")
    parser.add_argument("program", metavar="PROGRAM", help="quorin-demos, a Release build")
    parser.add_argument("peer", metavar="PEER", help="the Boost peer (boost-peer)")
    parser.add_argument("floor_io", metavar="FLOOR_IO", help="the read/write floor (floor-io)")
    parser.add_argument("floor_empty", metavar="FLOOR_EMPTY",
                        help="the empty program (floor-empty)")
    parser.add_argument("timer", metavar="TIMER", help="the timer (run-interleaved)")
    parser.add_argument("input_dir", metavar="INPUT_DIR", help="the folder make_inputs.py wrote")
    args = parser.parse_args()

    rows = []
    for case, title, peer_cases in CASES:
        peer_cases = peer_cases or [case]
        check_case(args, case, peer_cases)
        path = os.path.join(args.input_dir, case + ".in")
        jobs = ([(args.program, path)] +
                [(args.peer, os.path.join(args.input_dir, c + ".in")) for c in peer_cases] +
                [(args.floor_io, path), (args.floor_empty, path)])
        # A hand-sized case takes a few milliseconds, mostly process start-up,
        # and its timings scatter: it gets ten times the rounds.
        rounds = args.runs * (10 if case.endswith("_hand") else 1)
        runs = run_rounds(args.timer, rounds, jobs)
        ours, peers, floor_io, floor_empty = runs[0], runs[1:-2], runs[-2], runs[-1]
        rows.append((title, ours, peers, floor_io, floor_empty))
        print("measured %s" % case, file=sys.stderr)

    print("Best wall-clock time of %d rounds (%d for the hand-sized graphs), every program "
          "in turn in each round, output to /dev/null; peak resident memory, median." %
          (args.runs, 10 * args.runs))
    print()
    print("| case | ours | peer | read/write floor | empty program | ours / peer "
          "| ours / floor | peak KiB, ours | peer | ours / peer |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for title, ours, peers, floor_io, floor_empty in rows:
        peer = sum(best(p) for p in peers)
        peer_rss = max(median(p, "rss") for p in peers)
        rss = median(ours, "rss")
        print("| %s | %.2f ms | %.2f ms | %.2f ms | %.2f ms | %.2fx | %.2fx | %.0f | %.0f | %.2fx |"
              % (title, best(ours), peer, best(floor_io), best(floor_empty), best(ours) / peer,
                 best(ours) / best(floor_io), rss, peer_rss, rss / peer_rss))
    print()
    print("Medians of the same runs: wall-clock time, CPU time (user + system) and page faults.")
    print()
    print("| case | wall ms, ours | peer | floor | CPU ms, ours | peer | floor "
          "| page faults, ours | peer | floor |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for title, ours, peers, floor_io, _ in rows:
        print("| %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.0f | %.0f | %.0f |" % (
            title, median(ours, "wall"), sum(median(p, "wall") for p in peers),
            median(floor_io, "wall"), median(ours, "cpu"), sum(median(p, "cpu") for p in peers),
            median(floor_io, "cpu"), median(ours, "faults"),
            sum(median(p, "faults") for p in peers), median(floor_io, "faults")))


if __name__ == "__main__":
    main()
