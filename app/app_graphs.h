// The graph types the screens and dialogs work with: single-character vertex
// names and int weights.
#ifndef QUORIN_APP_APP_GRAPHS_H
#define QUORIN_APP_APP_GRAPHS_H

#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

using UndirectedGraph = StdGraph<char, int>;
using DirectedGraph = StdDirtectedGraph<char, int>;

#endif
