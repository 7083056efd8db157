// The four demonstration screens. Each clears the screen, shows its title
// block, takes its graph through the entry dialog, runs its algorithm and
// prints the result; the graphs are locals, released on every way out. With
// --steps each shows its algorithm's steps among the result's lines; given a
// picture folder (--dot), each writes a picture of its result there.
#ifndef QUORIN_APP_SCREENS_H
#define QUORIN_APP_SCREENS_H

class Console;
class PictureFolder;
struct Options;

/// Demonstration 1: strongly connected components of a directed graph.
void DemoStronglyConnected(Console& console, const Options& options,
                           PictureFolder* pictures = nullptr);

/// Demonstration 2: minimum spanning tree of an undirected graph.
void DemoKruskal(Console& console, const Options& options, PictureFolder* pictures = nullptr);

/// Demonstration 3: shortest paths from a start vertex of an undirected graph.
void DemoDijkstra(Console& console, const Options& options, PictureFolder* pictures = nullptr);

/// Demonstration 4: depth-first and breadth-first traversal of a directed graph.
void DemoTraversal(Console& console, const Options& options, PictureFolder* pictures = nullptr);

#endif
