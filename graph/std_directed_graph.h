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
#include "containers/guarded_new.h"
#include "containers/slot_arena.h"
#include "graph/list_index.h"
#include "graph/step_observer.h"

#include <iostream>
#include <utility>

template <class NameType, class WeightType> struct StdVector;
template <class NameType, class WeightType> class StdDirtectedGraph;

/// A vertex: its name and the heads of its in-list and out-list.
template <class NameType, class WeightType> struct StdDirtectedVertex {
    int Flag;                                  ///< Scratch mark of the algorithms; 0 when created.
    NameType Data;                             ///< The name, unique within a graph.
    StdVector<NameType, WeightType>* FirstIn;  ///< First arc entering the vertex, or null.
    StdVector<NameType, WeightType>* FirstOut; ///< First arc leaving the vertex, or null.
    StdDirtectedVertex* Next;                  ///< Next vertex of the graph, or null.

    // Records live in the slots of their graph's arenas; `delete` frees one
    // anywhere, a record made with a plain `new` included.
    static void* operator new(std::size_t size) { return SlotArena::Alone(size); }
    static void* operator new(std::size_t size, SlotArena& arena) {
        static_assert(alignof(StdDirtectedVertex) <= SlotArena::kAlign,
                      "a slot cannot hold this record");
        return arena.Allocate(size);
    }
    static void operator delete(void* record) noexcept { SlotArena::Free(record); }
    static void operator delete(void* record, SlotArena&) noexcept { SlotArena::Free(record); }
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

    // Records live in the slots of their graph's arenas; `delete` frees one
    // anywhere, a record made with a plain `new` included.
    static void* operator new(std::size_t size) { return SlotArena::Alone(size); }
    static void* operator new(std::size_t size, SlotArena& arena) {
        static_assert(alignof(StdVector) <= SlotArena::kAlign, "a slot cannot hold this record");
        return arena.Allocate(size);
    }
    static void operator delete(void* record) noexcept { SlotArena::Free(record); }
    static void operator delete(void* record, SlotArena&) noexcept { SlotArena::Free(record); }

    /// Unlinks this arc from the out-list of its tail and the in-list of its
    /// head (a null end is skipped). Neither frees the arc nor changes the
    /// graph's EdgeCount; the arc's own links keep their values. Both lists are
    /// searched before either is changed, so when the arc is missing from one
    /// of them nothing is unlinked and "Class StdVector:Destory:Illegal Graph
    /// Structure" is thrown. Tells the graph whose arena holds the tail and
    /// the head that its lists changed (SlotArena::Changed), so the graph
    /// needs no Reindex afterwards; they must therefore be records made with
    /// `new`, as a graph's vertices are. Costs O(position of the arc in both
    /// lists). Invalidates nothing; a walk standing on this arc can no longer
    /// go on.
    void Destory() {
        SlotArena::Changed(TailVex);
        SlotArena::Changed(HeadVex);
        Unlink();
    }

private:
    friend class StdDirtectedGraph<NameType, WeightType>;

    // Destory's work, used as well by the graph's own Clear, which keeps its
    // index right by itself.
    void Unlink() {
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

/// How the graph's index (graph/list_index.h) walks the orthogonal list: two
/// lists per vertex, the out-list (kind 0, searched by GetOutArc) and the
/// in-list (kind 1, searched by GetInArc).
template <class NameType, class WeightType> struct OrthogonalLists {
    using Name = NameType;
    using Vertex = StdDirtectedVertex<NameType, WeightType>;
    using Record = StdVector<NameType, WeightType>;

    static constexpr int kKinds = 2;     // The out-list and the in-list.
    static constexpr int kSecond = 1;    // A new arc joins its head's in-list.
    static constexpr bool kLoops = true; // An arc may lead from a vertex to itself.

    template <class V> static auto& First(V* v, int kind) {
        return kind == 0 ? v->FirstOut : v->FirstIn;
    }
    template <class A> static auto& Next(A* a, const Vertex*, int kind) {
        return kind == 0 ? a->TailLink : a->HeadLink;
    }
    static const Vertex* Far(const Record* a, const Vertex*, int kind) {
        return kind == 0 ? a->HeadVex : a->TailVex;
    }
    static bool Leads(const Record* a, int kind, const Vertex* w) {
        return Far(a, nullptr, kind) == w;
    }
};

/// The directed graph. It owns every vertex and arc record reachable from
/// Vertices; they are allocated in blocks of the graph (SlotArena), freed
/// by Clear one by one, their blocks with them. A record unlinked by Destory
/// is the caller's, to be freed with `delete`. Graphs are never
/// copied or assigned.
///
/// For names of one byte the graph keeps a private index of its lists: the
/// vertex of each name, the last arc of each out-list and in-list, and for
/// each out-list longer than 16 arcs a row giving its first arc to each head
/// (graph/list_index.h). Its own operations keep the index in step, and
/// Destory tells it of an arc gone. The records' link fields and names are
/// public, though, and a change made by hand (relinking an arc or a vertex,
/// renaming a vertex) is not seen: lookups and insertions are unspecified
/// after one until Reindex is called.
///
/// Costs below use V for VertexCount, E for EdgeCount, out(v) and in(v) for
/// the lengths of the out-list and in-list of v; "with the index" means names
/// of one byte and, for lookups, no Destory since the last insertion or
/// Reindex.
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
        return index_.AddVertex(Vertices, VertexCount, name, vertexSlots_,
                                "Class StdDirtectedGraph:InsertVertex:Memory Overflow");
    }

    /// Looks both names up with FindVertex and inserts the arc from the first
    /// to the second as InsertEdge on vertices does; 0 when a name is missing.
    /// Costs as FindVertex twice and InsertEdge on vertices. Invalidates
    /// nothing.
    int InsertEdge(const NameType& tail, const NameType& head, WeightType weight) {
        return InsertEdge(FindVertex(tail), FindVertex(head), weight);
    }

    /// Adds the arc \p tail -> \p head at the end of the tail's out-list and
    /// of the head's in-list; \p tail may be \p head. Returns 1 when it was
    /// added, 2 when an arc from this tail to this head exists, 0 when either
    /// is null; refusals leave the graph unchanged. \p tail and \p head must
    /// be vertices of this graph. Costs O(1) with the index (plus O(out +
    /// 256) when the out-list grows past 16 arcs and gets its row; the first
    /// insertion after a Destory reads the index anew, O(V + E)), else
    /// O(out(tail) + in(head)). Invalidates nothing; a walk in progress meets
    /// the new arc at the end of the lists. Throws "Class
    /// StdDirtectedGraph:InsertEdge:Memory Overflow" when the arc or a row of
    /// the index cannot be allocated, with the graph unchanged.
    int InsertEdge(Vertex* tail, Vertex* head, WeightType weight) {
        const char* overflow = "Class StdDirtectedGraph:InsertEdge:Memory Overflow";
        return index_.Insert(Vertices, vertexSlots_.Changes(), tail, head, EdgeCount, overflow,
                             [&] {
                                 return GuardedNewIn<Arc>(edgeSlots_, overflow, nullptr, nullptr, 0,
                                                          tail, head, weight);
                             });
    }

    /// The first vertex in list order named \p name, or null. Costs O(1) for
    /// names of one byte (from the index), else O(V).
    const Vertex* FindVertex(const NameType& name) const {
        return index_.FindVertex(Vertices, name);
    }
    Vertex* FindVertex(const NameType& name) {
        return const_cast<Vertex*>(std::as_const(*this).FindVertex(name));
    }

    /// The arc \p tail -> \p head, looked up in the out-list of \p tail, or
    /// null; null when either is null. Both must be vertices of this graph
    /// (or null). Costs O(1) with the index when the out-list has its row
    /// (more than 16 arcs), else O(out(tail)).
    const Arc* GetOutArc(const Vertex* tail, const Vertex* head) const {
        return index_.Find(tail, 0, head, vertexSlots_.Changes());
    }
    Arc* GetOutArc(const Vertex* tail, const Vertex* head) {
        return const_cast<Arc*>(std::as_const(*this).GetOutArc(tail, head));
    }

    /// The arc \p tail -> \p head, looked up in the in-list of \p head, or
    /// null; null when either is null. Both must be vertices of this graph
    /// (or null). Costs O(1) with the index when the tail's out-list has its
    /// row (more than 16 arcs) and no two arcs of an out-list share their
    /// head (as the graph's own insertions keep it), else O(in(head)).
    const Arc* GetInArc(const Vertex* tail, const Vertex* head) const {
        return index_.Find(head, 1, tail, vertexSlots_.Changes());
    }
    Arc* GetInArc(const Vertex* tail, const Vertex* head) {
        return const_cast<Arc*>(std::as_const(*this).GetInArc(tail, head));
    }

    /// Sets the weight of the arc \p tail → \p head to \p weight and returns
    /// 1; adds the arc and returns 0 when there is none; returns 0 and changes
    /// nothing when a name is missing. The arc is looked up in the in-list of
    /// the head. Costs as FindVertex twice, GetInArc and InsertEdge. Throws
    /// InsertEdge's "Memory Overflow" when a new arc cannot be allocated, with
    /// the graph unchanged.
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
        index_.Forget(vertexSlots_.Changes());
        while (Vertices != nullptr) {
            Vertex* y = Vertices;
            Vertices = y->Next;
            // Unlinking the first arc of a list moves the list's head on.
            while (y->FirstIn != nullptr) {
                Arc* a = y->FirstIn;
                a->Unlink();
                delete a;
            }
            while (y->FirstOut != nullptr) {
                Arc* a = y->FirstOut;
                a->Unlink();
                delete a;
            }
            delete y;
        }
        // Blocks that still hold a record unlinked by Destory stay with it.
        vertexSlots_.Release();
        edgeSlots_.Release();
        VertexCount = 0;
        EdgeCount = 0;
    }

    /// Reads the private index anew from the lists, after links or names
    /// were changed by hand (see the class): lookups and insertions answer as
    /// the walks of the lists again. Costs O(V + E), plus O(256) per out-list
    /// that has a row. Invalidates nothing.
    void Reindex() { index_.Rebuild(Vertices, vertexSlots_.Changes()); }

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

private:
    // The blocks the vertex and arc records are allocated in. The vertex
    // arena's count of changes (SlotArena::Changes) is the graph's
    // generation: Destory counts one there.
    SlotArena vertexSlots_{sizeof(Vertex)};
    SlotArena edgeSlots_{sizeof(Arc)};

    ListIndex<OrthogonalLists<NameType, WeightType>> index_;
};

#endif
