// The pictures of the demonstrations' results, built from the typed graph and
// what the algorithms left in their result graphs or reported as they went,
// with the words that say each result.
#ifndef QUORIN_APP_RESULT_PICTURES_H
#define QUORIN_APP_RESULT_PICTURES_H

#include "app/app_graphs.h"
#include "app/dot_picture.h"

#include <string>
#include <utility>
#include <vector>

/// How many names or edges a list in a picture's words shows at most; the
/// rest are counted ("and 229 more"), so the words stay readable for a
/// graph of any size.
constexpr std::size_t kMostListed = 20;

/// Every vertex and edge of `graph` with their weights, the edges of `tree`
/// (Kruskal's result) drawn as the result. The words list the tree's edges
/// in the order in which they were taken, and the total weight; a forest
/// says how many trees it has. Costs O(E log E) for the order, besides the
/// lookups in `tree`.
DotPicture KruskalPicture(const UndirectedGraph& graph, const UndirectedGraph& tree);

/// Every vertex of `graph` with its distance from `start` (∞ and a dashed
/// outline when no path reaches it), `start` marked, and every edge with its
/// weight; the edge from each vertex's predecessor on the shortest path found
/// is drawn as the result, an arrow towards the vertex. The words give each
/// distance and the vertices without a path. `distances` and `path_tree` are
/// GetMiniPathTree's results. Costs O(V (V + E)) lookups.
DotPicture DijkstraPicture(const UndirectedGraph& graph, char start,
                           const UndirectedGraph& distances, const DirectedGraph& path_tree);

/// Every vertex and arc of `graph`, without weights, each component a
/// cluster in the order given; arcs within a component drawn as the result.
/// The words list the components' names. Costs O(V + E).
DotPicture ComponentsPicture(const DirectedGraph& graph,
                             const std::vector<std::vector<char>>& components);

/// A traversal forest under `heading`: every vertex with its visit number
/// (#1 first), each tree's root marked, every arc without weights, the arcs
/// that reached a vertex drawn as the result and ranking the layout. The
/// words give the trees' roots and the visit order. `visits` lists the names
/// in visit order; `tree_arcs` the (tail, head) pairs that reached one.
/// Costs O(V (V + E)).
DotPicture TraversalPicture(const DirectedGraph& graph, const std::string& heading,
                            const std::vector<char>& visits,
                            const std::vector<std::pair<char, char>>& tree_arcs);

#endif
