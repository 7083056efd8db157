// Weighted directed graph stored as an orthogonal list.
//
// The vertices form a singly linked list in insertion order. Each arc is one
// record that sits in two lists at once: the out-list of its tail, chained
// through TailLink, and the in-list of its head, chained through HeadLink. Both
// lists keep their arcs in insertion order. At most one arc leads from a tail to
// a head; the arcs u->v and v->u are different, and an arc may lead from a
// vertex to itself, lying then in that vertex's out-list and in its in-list.
#ifndef QUORIN_GRAPH_STD_DIRECTED_GRAPH_H
#define QUORIN_GRAPH_STD_DIRECTED_GRAPH_H

#include "containers/exception_info.h"
#include "graph/step_observer.h"
#include "graph/vertex_list.h"

#include <iostream>
#include <utility>

template <class NameType, class WeightType> struct StdVector;

/// A vertex: its name and the heads of its in-list and out-list.
template <class NameType, class WeightType> struct StdDirtectedVertex {
    int Flag;                                  ///< Scratch mark of the algorithms; 0 when created.
    NameType Data;                             ///< The name, unique within a graph.
    StdVector<NameType, WeightType>* FirstIn;  ///< First arc entering the vertex, or null.
    StdVector<NameType, WeightType>* FirstOut; ///< First arc leaving the vertex, or null.
    StdDirtectedVertex* Next;                  ///< Next vertex of the graph, or null.
};

/// An arc: a member of its tail's out-list and of its head's in-list. The two
/// links lead straight on in those lists.
template <class NameType, class WeightType> struct StdVector {
    using Vertex = StdDirtectedVertex<NameType, WeightType>;

    StdVector* TailLink; ///< Next arc of the tail's out-list, or null.
    StdVector* HeadLink; ///< Next arc of the head's in-list, or null.
    int Mark;            ///< Scratch mark of the algorithms; 0 when created.
    Vertex* TailVex;     ///< The vertex the arc leaves (named first).
    Vertex* HeadVex;     ///< The vertex the arc enters (named second).
    WeightType Weight;   ///< Any value, zero and negative ones included.

    /// Unlinks this arc from the out-list of its tail and the in-list of its
    /// head (a null end is skipped). Neither frees the arc nor changes the
    /// graph's EdgeCount; the arc's own links keep their values. Both lists are
    /// searched before either is changed, so when the arc is missing from one
    /// of them nothing is unlinked and "Class StdVector:Destory:Illegal Graph
    /// Structure" is thrown. Costs O(position of the arc in both lists).
    /// Invalidates nothing; a walk standing on this arc can no longer go on.
    void Destory() {
        StdVector** inOut =
            TailVex != nullptr ? LinkHolding(&TailVex->FirstOut, &StdVector::TailLink) : nullptr;
        StdVector** inIn =
            HeadVex != nullptr ? LinkHolding(&HeadVex->FirstIn, &StdVector::HeadLink) : nullptr;
        if (inOut != nullptr) {
            *inOut = TailLink;
        }
        if (inIn != nullptr) {
            *inIn = HeadLink;
        }
    }

private:
    // The field that points at this arc in the list starting at *first and
    // chained through the member `next`.
    StdVector** LinkHolding(StdVector** first, StdVector* StdVector::*next) {
        StdVector** link = first;
        while (*link != this) {
            if (*link == nullptr) {
                throw ExceptionInfo("Class StdVector:Destory:Illegal Graph Structure");
            }
            link = &((*link)->*next);
        }
        return link;
    }
};

/// The directed graph. It owns every vertex and arc record reachable from
/// Vertices; each is allocated on its own and freed by Clear. Graphs are never
/// copied or assigned.
///
/// Costs below use V for VertexCount, E for EdgeCount, out(v) and in(v) for
/// the lengths of the out-list and in-list of v.
template <class NameType, class WeightType> class StdDirtectedGraph {
public:
    using Vertex = StdDirtectedVertex<NameType, WeightType>;
    using Arc = StdVector<NameType, WeightType>;

    Vertex* Vertices = nullptr; ///< First vertex, or null when the graph is empty.
    int VertexCount = 0;
    int EdgeCount = 0; ///< Number of arcs.

    StdDirtectedGraph() = default;
    StdDirtectedGraph(const StdDirtectedGraph&) = delete;
    StdDirtectedGraph& operator=(const StdDirtectedGraph&) = delete;

    /// Frees every record; runs Clear, at its cost.
    ~StdDirtectedGraph() { Clear(); }

    /// Appends a vertex named \p name to the vertex list. Returns 1 when it was
    /// added, 0 when a vertex of that name exists (graph unchanged). Costs O(V).
    /// Invalidates nothing. Throws "Class StdDirtectedGraph:InsertVertex:Memory
    /// Overflow" when the vertex cannot be allocated, with the graph unchanged.
    int InsertVertex(const NameType& name) {
        return AppendToVertexList(Vertices, VertexCount, name,
                                  "Class StdDirtectedGraph:InsertVertex:Memory Overflow");
    }

    /// Looks both names up with FindVertex and inserts the arc from the first
    /// to the second as InsertEdge on vertices does; 0 when a name is missing.
    /// Costs O(V + out(tail) + in(head)). Invalidates nothing.
    int InsertEdge(const NameType& tail, const NameType& head, WeightType weight) {
        return InsertEdge(FindVertex(tail), FindVertex(head), weight);
    }

    /// Adds the arc \p tail -> \p head at the end of the tail's out-list and
    /// of the head's in-list; \p tail may be \p head. Returns 1 when it was
    /// added, 2 when an arc from this tail to this head exists, 0 when either
    /// is null; refusals leave the graph unchanged. Costs O(out(tail) +
    /// in(head)). Invalidates nothing; a walk in progress meets the new arc at
    /// the end of the lists. Throws "Class StdDirtectedGraph:InsertEdge:Memory
    /// Overflow" when the arc cannot be allocated, with the graph unchanged.
    int InsertEdge(Vertex* tail, Vertex* head, WeightType weight) {
        if (tail == nullptr || head == nullptr) {
            return 0;
        }
        // One walk of the out-list looks for an arc to head and finds the
        // out-list's end; the in-list is walked to its end alongside. The two
        // walks do not depend on each other, so the processor can wait for
        // the records of both lists at once: at full degree the in-list's
        // arcs lie far apart in memory and each step would otherwise wait
        // alone.
        Arc** outEnd = &tail->FirstOut;
        Arc** inEnd = &head->FirstIn;
        while (*outEnd != nullptr || *inEnd != nullptr) {
            if (*outEnd != nullptr) {
                if ((*outEnd)->HeadVex == head) {
                    return 2;
                }
                outEnd = &(*outEnd)->TailLink;
            }
            if (*inEnd != nullptr) {
                inEnd = &(*inEnd)->HeadLink;
            }
        }
        Arc* arc = GuardedNew<Arc>("Class StdDirtectedGraph:InsertEdge:Memory Overflow", nullptr,
                                   nullptr, 0, tail, head, weight);
        *outEnd = arc;
        *inEnd = arc;
        ++EdgeCount;
        return 1;
    }

    /// The first vertex in list order named \p name, or null. Costs O(V).
    const Vertex* FindVertex(const NameType& name) const {
        return FindInVertexList<const Vertex>(Vertices, name);
    }
    Vertex* FindVertex(const NameType& name) { return FindInVertexList(Vertices, name); }

    /// The arc \p tail -> \p head, looked up in the out-list of \p tail, or
    /// null; null when either is null. Costs O(out(tail)).
    const Arc* GetOutArc(const Vertex* tail, const Vertex* head) const {
        if (tail == nullptr || head == nullptr) {
            return nullptr;
        }
        for (const Arc* a = tail->FirstOut; a != nullptr; a = a->TailLink) {
            if (a->HeadVex == head) {
                return a;
            }
        }
        return nullptr;
    }
    Arc* GetOutArc(const Vertex* tail, const Vertex* head) {
        return const_cast<Arc*>(std::as_const(*this).GetOutArc(tail, head));
    }

    /// The arc \p tail -> \p head, looked up in the in-list of \p head, or
    /// null; null when either is null. Costs O(in(head)).
    const Arc* GetInArc(const Vertex* tail, const Vertex* head) const {
        if (tail == nullptr || head == nullptr) {
            return nullptr;
        }
        for (const Arc* a = head->FirstIn; a != nullptr; a = a->HeadLink) {
            if (a->TailVex == tail) {
                return a;
            }
        }
        return nullptr;
    }
    Arc* GetInArc(const Vertex* tail, const Vertex* head) {
        return const_cast<Arc*>(std::as_const(*this).GetInArc(tail, head));
    }

    /// Sets the weight of the arc \p tail → \p head to \p weight and returns
    /// 1; adds the arc and returns 0 when there is none; returns 0 and changes
    /// nothing when a name is missing. The arc is looked up in the in-list of
    /// the head. Costs O(V + in(head) + out(tail)). Throws InsertEdge's "Memory
    /// Overflow" when a new arc cannot be allocated, with the graph unchanged.
    int SetArcWeight(const NameType& tail, const NameType& head, WeightType weight) {
        Vertex* from = FindVertex(tail);
        Vertex* to = FindVertex(head);
        if (from == nullptr || to == nullptr) {
            return 0;
        }
        Arc* arc = GetInArc(from, to);
        if (arc != nullptr) {
            arc->Weight = weight;
            return 1;
        }
        InsertEdge(from, to, weight);
        return 0;
    }

    /// Frees every vertex and arc and leaves the graph empty with both counts
    /// 0. An arc goes with the first of its ends in vertex order (a self-loop
    /// once, with its vertex); a vertex's in-arcs go before its out-arcs.
    /// Costs O(V + sum over the arcs of their position in the other list), at
    /// most O(V + E max(out, in)). Invalidates every vertex and arc pointer
    /// into the graph.
    void Clear() {
        while (Vertices != nullptr) {
            Vertex* y = Vertices;
            Vertices = y->Next;
            // Unlinking the first arc of a list moves the list's head on.
            while (y->FirstIn != nullptr) {
                Arc* a = y->FirstIn;
                a->Destory();
                delete a;
            }
            while (y->FirstOut != nullptr) {
                Arc* a = y->FirstOut;
                a->Destory();
                delete a;
            }
            delete y;
        }
        VertexCount = 0;
        EdgeCount = 0;
    }

    // The demonstrations' algorithms. Each lives in a source file of its own
    // under graph/ and is instantiated there for <char, int>.

    /// Writes the depth-first traversal forest from \p start to \p out, one
    /// "Tree:#" line per vertex. Returns the number of trees, or 0 (printing
    /// nothing) when there is no vertex \p start. Leaves Flag set. Reports
    /// its steps to \p observer. (dfs_travel.cpp)
    int DFSTravel(const NameType& start, std::ostream& out = std::cout,
                  TraversalObserver<NameType, WeightType>& observer =
                      TraversalObserver<NameType, WeightType>::Silent());

    /// Writes the breadth-first traversal forest from \p start to \p out;
    /// otherwise as DFSTravel. (bfs_travel.cpp)
    int BFSTravel(const NameType& start, std::ostream& out = std::cout,
                  TraversalObserver<NameType, WeightType>& observer =
                      TraversalObserver<NameType, WeightType>::Silent());

    /// Writes the strongly connected components (Kosaraju's two passes) to
    /// \p out, each as a "StronglyConnectedGraph#" line and its names, and
    /// returns their number; 0 for a graph without vertices. Leaves Flag set.
    /// Reports its steps to \p observer. (strongly_connected.cpp)
    int GetStronglyConnectedGraphs(std::ostream& out = std::cout,
                                   ComponentsObserver<NameType, WeightType>& observer =
                                       ComponentsObserver<NameType, WeightType>::Silent());
};

#endif
