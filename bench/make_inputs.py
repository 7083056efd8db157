#!/usr/bin/env python3
"""Writes the benchmark inputs: whole sessions to pipe into quorin-demos.

Each file runs one demonstration and leaves the menu: the menu key, the vertex
names ended by '#', one edge word per line, '#', the start vertex where the
demonstration asks for one, a key for the pause, then '0' and a key to leave.
One more runs two demonstrations on the largest directed graph in one session
(strongly connected components, then depth-first and breadth-first).

The largest graphs use every vertex name the dialog accepts: each byte value
except the six white-space bytes and '#', 249 names. The complete directed
graph has every arc u->v, self-loops included (62,001 arcs); the complete
undirected graph has every pair u<v once (30,876 edges), since an undirected
self-loop is refused.

Usage: make_inputs.py OUTPUT_DIR

OUTPUT_DIR must lie outside the source tree, or inside its build/ folder:
generated inputs are never part of the repository.
"""
import argparse
import os
import random

SEED = 20240607
BLANKS = b" \t\n\v\f\r"
ALL_NAMES = bytes(b for b in range(256) if b not in BLANKS and b != ord("#"))
assert len(ALL_NAMES) == 249
HAND_NAMES = b"ABCDEFGHIJ"


def edge_word(u, v, weight):
    return bytes([u]) + b"," + bytes([v]) + b"," + str(weight).encode() + b"\n"


def demonstration(key, names, edges, start=None):
    """The bytes of demonstration `key` on the graph `names`/`edges` (a list
    of (u, v, weight)), up to the key for its pause."""
    out = bytearray(key + b"\n" + names + b"#\n")
    for u, v, w in edges:
        out += edge_word(u, v, w)
    out += b"#\n"
    if start is not None:
        out += bytes([start]) + b"\n"
    out += b"k\n"
    return bytes(out)


def session(*demonstrations):
    """A whole session: the demonstrations, then the menu's exit."""
    return b"".join(demonstrations) + b"0\nk\n"


def complete_directed(names):
    return [(u, v, 1) for u in names for v in names]


def undirected_pairs(names):
    """Every pair u<v in name order: the edges of the first vertex first, so
    the order of insertion is also the order in which Kruskal gathers them."""
    return [(names[i], names[j]) for i in range(len(names)) for j in range(i + 1, len(names))]


def random_weights(pairs, rng, low, high):
    return [(u, v, rng.randint(low, high)) for u, v in pairs]


def hand_directed(rng):
    """A hand-sized directed graph: 10 vertices, 18 distinct arcs."""
    arcs = set()
    while len(arcs) < 18:
        arcs.add((rng.choice(HAND_NAMES), rng.choice(HAND_NAMES)))
    return [(u, v, 1) for u, v in sorted(arcs)]


def hand_undirected(rng):
    """A hand-sized undirected graph: 10 vertices, 16 distinct edges."""
    pairs = undirected_pairs(HAND_NAMES)
    rng.shuffle(pairs)
    return random_weights(sorted(pairs[:16]), rng, 1, 20)


def parse_args():
    parser = argparse.ArgumentParser(
        description="Writes the benchmark inputs (NAME.in, whole piped sessions) into OUTPUT_DIR.")
    parser.add_argument("output_dir", metavar="OUTPUT_DIR",
                        help="folder for the inputs, made if missing; outside the source tree "
                             "or inside its build/ folder")
    args = parser.parse_args()
    source = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    out = os.path.realpath(args.output_dir)
    inside = lambda folder: os.path.commonpath([out, folder]) == folder
    if inside(source) and not inside(os.path.join(source, "build")):
        parser.error("OUTPUT_DIR %s is inside the source tree; use build/... or a folder "
                     "outside it" % args.output_dir)
    return args


def main():
    out_dir = parse_args().output_dir
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(SEED)
    pairs = undirected_pairs(ALL_NAMES)
    assert len(pairs) == 30876
    rising = [(u, v, k + 1) for k, (u, v) in enumerate(pairs)]
    scc = demonstration(b"1", ALL_NAMES, complete_directed(ALL_NAMES))
    traversal = demonstration(b"4", ALL_NAMES, complete_directed(ALL_NAMES), ord("A"))
    cases = {
        "scc_hand": session(demonstration(b"1", HAND_NAMES, hand_directed(rng))),
        "kruskal_hand": session(demonstration(b"2", HAND_NAMES, hand_undirected(rng))),
        "dijkstra_hand": session(demonstration(b"3", HAND_NAMES, hand_undirected(rng), ord("A"))),
        "traversal_hand": session(demonstration(b"4", HAND_NAMES, hand_directed(rng), ord("A"))),
        "scc_largest": session(scc),
        "kruskal_largest_random": session(
            demonstration(b"2", ALL_NAMES, random_weights(pairs, rng, 1, 1000))),
        "kruskal_largest_rising": session(demonstration(b"2", ALL_NAMES, rising)),
        "dijkstra_largest": session(
            demonstration(b"3", ALL_NAMES, random_weights(pairs, rng, 1, 1000), ord("A"))),
        "traversal_largest": session(traversal),
        # Two demonstrations in one session, as the peer's two runs above.
        "scc_then_traversal_largest": session(scc, traversal),
    }
    for name, data in cases.items():
        with open(os.path.join(out_dir, name + ".in"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
