#include "graph/print_list.h"

#include <ostream>

std::ostream& PrintList(CDoubleLinkList<char>& list, std::ostream& out) {
    if (list.IsEmpty()) {
        return out << "<Empty>";
    }
    out << "{";
    // The iterator starts on the first element and leaves the list at its
    // tail sentinel, where IsValid answers 0.
    for (CDoubleListItr<char> itr = list.GetIterator(); itr.IsValid(); ++itr) {
        out << itr() << ",";
    }
    return out << "<end>}";
}
