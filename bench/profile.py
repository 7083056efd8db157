#!/usr/bin/env python3
"""Where the time of one piped session goes, by step of the program.

Samples the program with `perf record` (software clock, no hardware counters
needed), resolves every sampled address of the program to its chain of
inlined functions with addr2line, and charges the sample to the innermost
function that names a step (the tiny list helpers NextAt and LinkAt are
charged to the function they are inlined in). Samples outside the program go
to the library or the kernel they fell in.

Usage: profile.py PROGRAM INPUT [RUNS]

PROGRAM must carry debug information (the bench preset builds with -g).
"""
import argparse
import collections
import os
import subprocess
import tempfile

# (substring of the function name, step). The innermost function of the
# chain that matches one of these names the step.
STEPS = [
    ("FindVertex", "FindVertex: vertex lookup by name"),
    ("GetEdge", "GetEdge: walk of an incidence list"),
    ("GetInArc", "GetInArc: walk of an in-list"),
    ("GetOutArc", "GetOutArc: walk of an out-list"),
    ("::InsertEdge", "InsertEdge: walks of both ends' lists (duplicate check, ends)"),
    ("::InsertVertex", "InsertVertex: duplicate check along the vertex list"),
    ("CStdUFSet::Find", "union-find Find: linear scan"),
    ("CStdUFSet::Union", "union-find Union: linear scans"),
    ("SortEdges", "SortEdges: quicksort"),
    ("SomeEdgeCarries", "Kruskal: stamp check"),
    ("Destory", "Clear: unlinking records"),
    ("::Clear", "Clear: freeing records"),
    ("CDoubleListItr", "list iterator steps"),
    ("CDoubleLinkList", "list iterator steps"),
    ("CStdStack", "stack push/pop"),
    ("CStdQueue", "queue enqueue/dequeue"),
    ("ParseEdgeWord", "reading: edge word parsing"),
    ("ParseWeight", "reading: edge word parsing"),
    ("ShowPrompt", "reading: prompt flush check"),
    ("Read", "reading"),
]
# (substring of a caller, where). The innermost caller that matches one of
# these says where the step ran.
CONTEXTS = [
    ("DistanceEdge", "Dijkstra, distance read-back"),
    ("SetWeight", "Dijkstra, SetWeight"),
    ("SetArcWeight", "Dijkstra, SetArcWeight"),
    ("GetWeight", "Dijkstra, first distances"),
    ("GetMiniPathTree", "Dijkstra, relaxation"),
    ("CopyGraph", "Kruskal, copying the tree"),
    ("GetMiniSpanningTree", "Kruskal"),
    ("InputGraph", "entry dialog"),
    ("InputDirectedGraph", "entry dialog"),
    ("InputUndirectedGraph", "entry dialog"),
]
HELPERS = ("NextAt", "LinkAt", "as_const")
# The steps that the design fixes: lookups by name, the walks of the lists
# that the graphs keep without cursors, the union-find set's scans and the
# quicksort.
REQUIRED = ("FindVertex", "GetEdge", "GetInArc", "GetOutArc", "InsertEdge", "InsertVertex",
            "union-find", "SortEdges")


def classify(chain):
    """chain: list of function names, innermost first."""
    names = [f for f in chain if not any(h in f for h in HELPERS)] or chain
    for depth, name in enumerate(names):
        step = next((label for func, label in STEPS if func in name), None)
        if step is None:
            continue
        for caller in names[depth + 1:]:
            where = next((label for func, label in CONTEXTS if func in caller), None)
            if where is not None:
                return "%s (%s)" % (step, where)
        return step
    return "other program code: " + names[0].split("(")[0]


def positive_int(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be at least 1: %r" % text)
    return value


def main():
    parser = argparse.ArgumentParser(
        description="Where the time of one piped session of PROGRAM goes, by step (perf).")
    parser.add_argument("program", metavar="PROGRAM", help="the program, built with -g")
    parser.add_argument("input", metavar="INPUT", help="the session piped into it")
    parser.add_argument("runs", metavar="RUNS", type=positive_int, nargs="?", default=5,
                        help="how many runs to sample (default 5)")
    args = parser.parse_args()
    program, input_path, runs = args.program, args.input, args.runs
    program_real = os.path.realpath(program)
    # File addresses of the program's symbols that occur once.
    symbols, seen = {}, collections.Counter()
    nm = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True,
                        check=True).stdout
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            seen[parts[2]] += 1
            symbols[parts[2]] = int(parts[0], 16)
    symbols = {name: address for name, address in symbols.items() if seen[name] == 1}
    counts = collections.Counter()
    elsewhere = collections.Counter()
    with tempfile.TemporaryDirectory() as tmp:
        for run in range(runs):
            data = os.path.join(tmp, "perf%d.data" % run)
            with open(input_path, "rb") as stdin, open(os.devnull, "wb") as null:
                subprocess.run(["perf", "record", "-q", "-e", "cpu-clock", "-F", "20000",
                                "-o", data, program], stdin=stdin, stdout=null,
                               stderr=subprocess.DEVNULL, check=True)
            script = subprocess.run(["perf", "script", "-i", data, "--no-demangle",
                                     "-F", "ip,sym,symoff,dso"],
                                    capture_output=True, text=True, check=True).stdout
            # The program is position independent: the distance between a
            # sampled address and its file address is the same for the whole
            # run, and a sample in a symbol of known file address gives it.
            samples, base = [], None
            for line in script.splitlines():
                parts = line.split()
                if len(parts) < 2:
                    continue
                ip, dso = int(parts[0], 16), parts[-1].strip("()")
                if os.path.realpath(dso) != program_real:
                    elsewhere[os.path.basename(dso)] += 1
                    continue
                samples.append(ip)
                if base is None and len(parts) == 3 and "+0x" in parts[1]:
                    symbol, offset = parts[1].rsplit("+0x", 1)
                    if symbol in symbols:
                        base = ip - int(offset, 16) - symbols[symbol]
            for ip in samples:
                counts[ip - (base or 0)] += 1
    addresses = sorted(counts)
    resolved = subprocess.run(["addr2line", "-i", "-f", "-C", "-a", "-e", program],
                              input="".join("%x\n" % a for a in addresses),
                              capture_output=True, text=True, check=True).stdout.splitlines()
    # Output: for each address a line 0x..., then pairs of function / file:line.
    chains = {}
    current = None
    i = 0
    while i < len(resolved):
        line = resolved[i]
        if line.startswith("0x"):
            current = int(line, 16)
            chains[current] = []
            i += 1
            continue
        chains[current].append(line)
        i += 2
    total = sum(counts.values()) + sum(elsewhere.values())
    by_step = collections.Counter()
    for address, n in counts.items():
        by_step[classify(chains.get(address, ["??"]))] += n
    for dso, n in elsewhere.items():
        if dso.startswith("libc"):
            by_step["C library (malloc/free, writes)"] += n
        elif dso.startswith("libstdc++"):
            by_step["C++ library (stream reads and writes)"] += n
        elif "kernel" in dso:
            by_step["kernel (system calls, page faults)"] += n
        elif dso.startswith("ld-linux"):
            by_step["dynamic loader (start-up)"] += n
        else:
            by_step["other: " + dso] += n
    print("%d samples over %d runs (%.1f ms per run at 20 kHz; perf slows the program, so read "
          "the shares)" % (total, runs, total / runs / 20.0))
    small = 0
    for label, n in by_step.most_common():
        if 100.0 * n / total < 0.5:
            small += n
            continue
        print("%6.1f%%  %7.1f ms  %s" % (100.0 * n / total, n / runs / 20.0, label))
    print("%6.1f%%  %7.1f ms  everything below 0.5%% each" % (100.0 * small / total,
                                                           small / runs / 20.0))
    required = sum(n for label, n in by_step.items() if label.startswith(REQUIRED))
    print("required steps: %.1f%%; everything else: %.1f%%" %
          (100.0 * required / total, 100.0 * (total - required) / total))


if __name__ == "__main__":
    main()
