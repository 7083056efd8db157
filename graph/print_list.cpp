#include "graph/print_list.h"

#include <iostream>

std::ostream& PrintList(CDoubleLinkList<char>& list) {
    if (list.IsEmpty()) {
        return std::cout << "<Empty>";
    }
    std::cout << "{";
    // The iterator starts on the first element and leaves the list at its
    // tail sentinel, where IsValid answers 0.
    for (CDoubleListItr<char> itr = list.GetIterator(); itr.IsValid(); ++itr) {
        std::cout << itr() << ",";
    }
    return std::cout << "<end>}";
}
