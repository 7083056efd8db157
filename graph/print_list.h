// Writes a list of vertex names on one console line.
#ifndef QUORIN_GRAPH_PRINT_LIST_H
#define QUORIN_GRAPH_PRINT_LIST_H

#include "containers/double_link_list.h"

#include <iostream>

/// Writes \p list to \p out: "<Empty>" when it holds nothing, otherwise
/// "{", each name followed by ",", then "<end>}" (so {A,B,<end>}). Writes no
/// end of line and answers \p out, on which the caller ends the line.
/// Costs O(length of the list); allocates nothing.
std::ostream& PrintList(CDoubleLinkList<char>& list, std::ostream& out = std::cout);

#endif
