// Dijkstra's shortest paths on the undirected graph, and the two weight
// setters it uses on its result graphs.
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include "containers/double_link_list.h"

#include <limits>

namespace {

/// a + b, held at the limits of WeightType instead of overflowing. Distances
/// are sums of weights typed by the user, and a wrapped sum would turn a very
/// long path into a very short one (or be undefined behaviour); a sum held at
/// the limit still compares as the longest (or shortest) distance there is.
/// Costs O(1).
template <class WeightType> WeightType SaturatingSum(WeightType a, WeightType b) {
    using Limits = std::numeric_limits<WeightType>;
    if (b > 0 && a > Limits::max() - b) {
        return Limits::max();
    }
    if (b < 0 && a < Limits::min() - b) {
        return Limits::min();
    }
    return a + b;
}

/// The edge start–\p name of the distance graph, or null when \p name has no
/// distance yet. Looks both vertices up by name, then the edge between them:
/// O(1) with the distance graph's indexes, else O(V + d(start)).
template <class NameType, class WeightType>
const StdEdge<NameType, WeightType>* DistanceEdge(const StdGraph<NameType, WeightType>& distances,
                                                  const NameType& start, const NameType& name) {
    return distances.GetEdge(distances.FindVertex(start), distances.FindVertex(name));
}

} // namespace

// The tentative distance of x is the weight of the edge start–x in the
// distance graph; the open list holds the vertices not settled yet. Each
// iteration scans the open list twice, reading every entry's distance back by
// name: O(V) per iteration with the graphs' indexes, O(V^2) in all (without
// them, O(V (V + max d)) per iteration).
template <class NameType, class WeightType>
int StdGraph<NameType, WeightType>::GetMiniPathTree(
    const NameType& start, StdGraph& distances, StdDirtectedGraph<NameType, WeightType>& pathTree,
    DijkstraObserver<NameType, WeightType>& observer) {
    const Vertex* origin = FindVertex(start);
    if (origin == nullptr) {
        return 0;
    }
    CDoubleLinkList<Vertex*> open;
    CDoubleListItr<Vertex*> itr = open.GetIterator();
    distances.Clear();
    distances.InsertVertex(start);
    pathTree.Clear();
    pathTree.InsertVertex(start);

    // The start vertex's neighbours get their edge weight as first distance,
    // and an arc from the start vertex, in vertex-list order.
    for (Vertex* v = Vertices; v != nullptr; v = v->Next) {
        if (v == origin) {
            continue;
        }
        distances.InsertVertex(v->Data);
        itr.Insert(v);
        pathTree.InsertVertex(v->Data);
        // The vertices are at hand: GetEdge on them answers as GetWeight on
        // their names would.
        if (const Edge* edge = GetEdge(origin, v)) {
            observer.Improve({*v, *origin, WeightType(), edge->Weight, edge->Weight}, nullptr);
            distances.InsertEdge(start, v->Data, edge->Weight);
            pathTree.InsertEdge(start, v->Data, edge->Weight);
        }
    }

    while (!open.IsEmpty()) {
        // Settle the open vertex of least distance; the strict comparison
        // keeps the first in vertex-list order among equal ones.
        bool found = false;
        Vertex* u = nullptr;
        WeightType min = WeightType();
        observer.RoundBegins();
        for (itr.First(); itr.IsValid(); itr++) {
            const Edge* distance = DistanceEdge(distances, start, itr()->Data);
            observer.OpenVertex(*itr(), distance != nullptr ? &distance->Weight : nullptr);
            if (distance != nullptr && (!found || distance->Weight < min)) {
                u = itr();
                min = distance->Weight;
                found = true;
            }
        }
        if (!found) {
            observer.Unreachable();
            break; // no path reaches the vertices left open
        }
        observer.Settle(*u, min);
        itr.Find(u);
        itr.Remove();
        if (open.IsEmpty()) {
            break;
        }

        // Improve the open vertices through u. Only a strictly shorter
        // distance counts, so an equal one keeps its earlier arc.
        for (itr.First(); itr.IsValid(); itr++) {
            const NameType& name = itr()->Data;
            const Edge* link = GetEdge(u, itr());
            if (link == nullptr) {
                continue;
            }
            const WeightType distance = SaturatingSum(min, link->Weight);
            const Edge* current = DistanceEdge(distances, start, name);
            const typename DijkstraObserver<NameType, WeightType>::Relaxation step{
                *itr(), *u, min, link->Weight, distance};
            if (current == nullptr || distance < current->Weight) {
                observer.Improve(step, current != nullptr ? &current->Weight : nullptr);
                distances.SetWeight(start, name, distance);
                pathTree.SetArcWeight(u->Data, name, link->Weight);
            } else {
                observer.Keep(step, current->Weight);
            }
        }
    }
    if (open.IsEmpty()) {
        observer.AllSettled();
    }
    return 1;
}

template int StdGraph<char, int>::GetMiniPathTree(const char&, StdGraph<char, int>&,
                                                  StdDirtectedGraph<char, int>&,
                                                  DijkstraObserver<char, int>&);
