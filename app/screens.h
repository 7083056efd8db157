// The four demonstration screens. Each clears the screen, shows its title
// block, takes its graph through the entry dialog, runs its algorithm and
// prints the result; the graphs are locals, released on every way out. What
// a screen does beyond that (its algorithm's steps among the result's lines,
// a picture of the result) follows the ScreenSettings that main makes from
// the command line.
#ifndef QUORIN_APP_SCREENS_H
#define QUORIN_APP_SCREENS_H

class Console;
class PictureFolder;
class TraceFile;

/// What the screens show and write beyond the demonstrations themselves. The
/// default is the plain program: no steps, no pictures, no trace.
struct ScreenSettings {
    bool steps = false;                ///< Show each algorithm's steps among its lines (--steps).
    PictureFolder* pictures = nullptr; ///< Where each result's picture goes (--dot), or null.
    TraceFile* trace = nullptr;        ///< Where the algorithms' events go (--trace), or null.
};

/// Demonstration 1: strongly connected components of a directed graph.
void DemoStronglyConnected(Console& console, const ScreenSettings& settings);

/// Demonstration 2: minimum spanning tree of an undirected graph.
void DemoKruskal(Console& console, const ScreenSettings& settings);

/// Demonstration 3: shortest paths from a start vertex of an undirected graph.
void DemoDijkstra(Console& console, const ScreenSettings& settings);

/// Demonstration 4: depth-first and breadth-first traversal of a directed graph.
void DemoTraversal(Console& console, const ScreenSettings& settings);

#endif
