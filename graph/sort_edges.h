// Sorting of an array of edge references by weight, for Kruskal's method.
#ifndef QUORIN_GRAPH_SORT_EDGES_H
#define QUORIN_GRAPH_SORT_EDGES_H

#include "graph/std_graph.h"

/// Puts the first \p count entries of \p edges into ascending order of Weight,
/// in place, by a quicksort without recursion; only the references move, the
/// edge records stay as they are. Not stable: equal weights end up in the
/// order that the partition steps give (the pivot is the first entry of its
/// range, and both scans stop at weights equal to it). A range already in
/// strictly ascending order is recognised in one pass and left alone, as the
/// partition steps would leave it. Returns 0 and touches nothing when \p
/// count is 0 or \p edges is null, else 1. Costs O(n log n) on average, O(n)
/// on strictly ascending input and O(n^2) at worst (descending input, or
/// ascending with ties), plus one stack node per pending range. Throws "Class
/// DoubleListItr:Insert:Memory Overflow" or "Class CDoubleLinkList:Constructor:Memory Overflow"
/// when a stack cannot grow or be made; the array may then be partly sorted.
template <class NameType, class WeightType>
int SortEdges(unsigned int count, StdEdge<NameType, WeightType>** edges);

#endif
