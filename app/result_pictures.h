// The pictures of the demonstrations' results, built from the typed graph and
// what the algorithms left in their result graphs or reported as they went.
#ifndef QUORIN_APP_RESULT_PICTURES_H
#define QUORIN_APP_RESULT_PICTURES_H

#include "app/app_graphs.h"
#include "app/dot_picture.h"

#include <string>
#include <vector>

/// Every vertex and edge of `graph`, the edges of `tree` bold.
DotPicture KruskalPicture(const UndirectedGraph& graph, const UndirectedGraph& tree);

/// Every vertex of `graph` with its distance from `start` (∞ when no path
/// reaches it) and every edge, bold where it joins a vertex to its
/// predecessor on the shortest path found; `distances` and `path_tree` are
/// GetMiniPathTree's results.
DotPicture DijkstraPicture(const UndirectedGraph& graph, char start,
                           const UndirectedGraph& distances, const DirectedGraph& path_tree);

/// Every vertex and arc of `graph`, each component a cluster in the order
/// given; arcs within a component bold.
DotPicture ComponentsPicture(const DirectedGraph& graph,
                             const std::vector<std::vector<char>>& components);

/// A traversal forest: every vertex with its visit number (from 1, in visit
/// order), every arc, the arcs that reached a vertex bold. `visits` lists the
/// names in visit order; `tree_arcs` the (tail, head) pairs that reached one.
DotPicture TraversalPicture(const DirectedGraph& graph, const std::string& title,
                            const std::vector<char>& visits,
                            const std::vector<std::pair<char, char>>& tree_arcs);

#endif
