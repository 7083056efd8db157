// Writes a list of vertex names on one console line.
#ifndef QUORIN_GRAPH_PRINT_LIST_H
#define QUORIN_GRAPH_PRINT_LIST_H

#include "containers/double_link_list.h"

#include <ostream>

/// Writes \p list to std::cout: "<Empty>" when it holds nothing, otherwise
/// "{", each name followed by ",", then "<end>}" (so {A,B,<end>}). Writes no
/// end of line and answers std::cout, on which the caller ends the line.
/// Costs O(length of the list); allocates nothing.
std::ostream& PrintList(CDoubleLinkList<char>& list);

#endif
