#include "graph/sort_edges.h"

#include "containers/std_stack.h"

namespace {

// Whether the \p count entries from \p edges rise strictly in Weight. Stops
// at the first entry that does not: O(count).
template <class Edge> bool StrictlyAscending(Edge* const* edges, unsigned int count) {
    for (unsigned int k = 1; k < count; ++k) {
        if (!(edges[k - 1]->Weight < edges[k]->Weight)) {
            return false;
        }
    }
    return true;
}

} // namespace

template <class NameType, class WeightType>
int SortEdges(unsigned int count, StdEdge<NameType, WeightType>** edges) {
    using Edge = StdEdge<NameType, WeightType>;
    if (count == 0 || edges == nullptr) {
        return 0;
    }
    // Positions are 1-based: position k is edges[k - 1]. A pending range is the
    // pair of entries at the same depth of the two stacks, pushed and popped
    // together.
    auto at = [edges](unsigned int position) -> Edge*& { return edges[position - 1]; };
    CStdStack<unsigned int> lows;
    CStdStack<unsigned int> highs;
    lows.Push(1);
    highs.Push(count);
    while (!lows.IsEmpty()) {
        const unsigned int first = lows.Pop();
        const unsigned int last = highs.Pop();
        // A range in strictly ascending order is left as it is: its first
        // entry is the least, so the partition would put it back in place and
        // go on with the rest of the range, also ascending, one entry less each
        // time. Equal weights fail the check and are partitioned as always.
        if (StrictlyAscending(edges + (first - 1), last - first + 1)) {
            continue;
        }
        Edge* pivot = at(first);
        unsigned int lo = first;
        unsigned int hi = last;
        // Both scans stop at a weight equal to the pivot's, so equal entries
        // are moved across; this fixes the order of equal weights.
        while (lo < hi) {
            while (lo < hi && at(hi)->Weight > pivot->Weight) {
                --hi;
            }
            if (lo < hi) {
                at(lo) = at(hi);
                ++lo;
            }
            while (lo < hi && at(lo)->Weight < pivot->Weight) {
                ++lo;
            }
            if (lo < hi) {
                at(hi) = at(lo);
                --hi;
            }
        }
        at(lo) = pivot;
        // Ranges of one entry are never pushed. The right part goes on top and
        // is sorted first; the parts do not overlap, so the order is free.
        if (lo - 1 > first) {
            lows.Push(first);
            highs.Push(lo - 1);
        }
        if (last > lo + 1) {
            lows.Push(lo + 1);
            highs.Push(last);
        }
    }
    return 1;
}

template int SortEdges<char, int>(unsigned int, StdEdge<char, int>**);
