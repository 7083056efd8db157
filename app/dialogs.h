// The graph entry dialogs: the user types the vertices (single characters,
// ended by '#') and then the edges (words such as A,B,1, ended by a word that
// begins with '#').
#ifndef QUORIN_APP_DIALOGS_H
#define QUORIN_APP_DIALOGS_H

#include "app/app_graphs.h"

#include <string>

class Console;

/// Empties `graph` and fills it from what is typed at `console`. Returns 0
/// when the vertex list was ended before any vertex was accepted, 1 otherwise.
int InputUndirectedGraph(Console& console, UndirectedGraph& graph);

/// Empties `graph` and fills it with arcs typed at `console`; see
/// InputUndirectedGraph.
int InputDirectedGraph(Console& console, DirectedGraph& graph);

/// The parts of a well-formed edge word.
struct EdgeWord {
    char first;
    char second;
    int weight;
};

/// Splits an edge word of the form name,name,weight. Returns false when the
/// word is shorter than 5 characters or has no ',' as its second or fourth
/// character. The weight is the decimal number at the fifth character (an
/// optional sign, then digits up to the first non-digit; 0 without digits),
/// held at the int limits when it lies beyond them.
bool ParseEdgeWord(const std::string& word, EdgeWord& edge);

#endif
