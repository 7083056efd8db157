// Kruskal's minimum spanning forest on the undirected graph.
#include "graph/sort_edges.h"
#include "graph/std_graph.h"

#include "containers/double_link_list.h"
#include "containers/exception_info.h"
#include "containers/guarded_new.h"
#include "containers/uf_set.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <ostream>

namespace {

/// Whether some edge of the graph starting at \p vertices carries \p mark.
/// Meets every edge from both ends: O(V + E).
template <class NameType, class WeightType>
bool SomeEdgeCarries(const StdVertex<NameType, WeightType>* vertices, int mark) {
    for (const auto* v = vertices; v != nullptr; v = v->Next) {
        for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (e->Mark == mark) {
                return true;
            }
        }
    }
    return false;
}

/// The stamp of one run: the calendar time in seconds cut to its low 32 bits,
/// read once. The gathering passes over edges that carry the stamp, so a stamp
/// that some edge carries already (a second run within the same second, or
/// low bits 0 against the Mark 0 of new edges) is stepped on until no edge
/// carries it. Among E + 1 consecutive values one is free, and as a run
/// leaves one stamp on every edge, a repeated run needs one step. Costs
/// O(V + E) per value tried.
template <class NameType, class WeightType>
int FreshStamp(const StdVertex<NameType, WeightType>* vertices) {
    std::uint32_t stamp = static_cast<std::uint32_t>(std::time(nullptr));
    while (SomeEdgeCarries(vertices, static_cast<int>(stamp))) {
        ++stamp; // unsigned, so the step wraps instead of overflowing
    }
    return static_cast<int>(stamp);
}

} // namespace

// Costs: gathering O(V + E); sorting as SortEdges; the walk O(V) per edge
// examined for Find and Union, plus O(V) per edge taken for the lookups by
// name of InsertEdge; copying as CopyGraph on the tree.
template <class NameType, class WeightType>
int StdGraph<NameType, WeightType>::GetMiniSpanningTree(
    StdGraph& tree, std::ostream& out, KruskalObserver<NameType, WeightType>& observer) {
    if (VertexCount == 0) {
        return 0;
    }
    StdGraph local;
    CDoubleLinkList<NameType> names;
    CDoubleListItr<NameType> nameItr = names.GetIterator();
    const int stamp = FreshStamp(Vertices);
    const unsigned int count = static_cast<unsigned int>(EdgeCount);
    std::unique_ptr<Edge*[]> edges(
        GuardedNewArray<Edge*>("Class StdGraph:GetMiniSpanningTree:Memory Overflow", count));

    // Every edge lies in the lists of both its ends; the stamp keeps it from
    // being gathered twice. The array ends up in vertex order, each vertex's
    // new edges in the order of its incidence list.
    unsigned int gathered = 0;
    for (Vertex* v = Vertices; v != nullptr; v = v->Next) {
        local.InsertVertex(v->Data);
        nameItr.Insert(v->Data);
        for (Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (e->Mark != stamp) {
                e->Mark = stamp;
                edges[gathered++] = e;
            }
        }
    }

    // Entry j of the set is the j-th vertex and starts in set j.
    CStdUFSet sets(names);
    observer.Gathered(edges.get(), count);
    SortEdges(count, edges.get());
    observer.Sorted(edges.get(), count);

    bool complete = false;
    for (unsigned int i = 0; i < count; ++i) {
        Edge* e = edges[i];
        const unsigned int first = sets.Find(e->IVex->Data);
        const unsigned int second = sets.Find(e->JVex->Data);
        if (first == second) {
            observer.SkipEdge(*e, first, second);
        } else {
            observer.TakeEdge(*e, first, second);
            local.InsertEdge(e->IVex->Data, e->JVex->Data, e->Weight);
            sets.Union(e->JVex->Data, e->IVex->Data);
            // Union keeps the smaller of the two ids.
            observer.Merge(first > second ? first : second, first < second ? first : second);
            out << "Find a Link: " << e->IVex->Data << " with " << e->JVex->Data
                << " Cost:" << e->Weight << std::endl;
        }
        // The local tree holds every vertex: V - 1 edges complete the tree.
        if (local.EdgeCount >= local.VertexCount - 1) {
            complete = true;
            break;
        }
    }
    if (complete) {
        observer.TreeComplete(local.EdgeCount, local.VertexCount);
    } else {
        observer.EdgesExhausted(local.EdgeCount, local.VertexCount);
    }

    CopyGraph(local, tree);
    return 1;
}

template int StdGraph<char, int>::GetMiniSpanningTree(StdGraph<char, int>&, std::ostream&,
                                                      KruskalObserver<char, int>&);
