// Weighted undirected graph stored as an adjacency multilist.
//
// The vertices form a singly linked list in insertion order. Each edge is one
// record that sits in the incidence lists of both its ends at once: it carries
// one link per end, ILink for the list of IVex and JLink for the list of JVex.
// Walking the list of a vertex v therefore takes ILink at the edges where v is
// IVex and JLink at the others (StdEdge::NextAt). Every incidence list keeps its
// edges in insertion order, and at most one edge joins two vertices.
#ifndef QUORIN_GRAPH_STD_GRAPH_H
#define QUORIN_GRAPH_STD_GRAPH_H

#include "containers/exception_info.h"
#include "containers/guarded_new.h"
#include "containers/slot_arena.h"
#include "graph/list_index.h"
#include "graph/step_observer.h"

#include <cassert>
#include <iostream>
#include <utility>

template <class NameType, class WeightType> struct StdEdge;
template <class NameType, class WeightType> class StdDirtectedGraph;
template <class NameType, class WeightType> class StdGraph;

/// A vertex: its name and the head of its incidence list.
template <class NameType, class WeightType> struct StdVertex {
    int Flag;                                 ///< Scratch mark of the algorithms; 0 when created.
    NameType Data;                            ///< The name, unique within a graph.
    StdEdge<NameType, WeightType>* FirstEdge; ///< First edge of the incidence list, or null.
    StdVertex* Next;                          ///< Next vertex of the graph, or null.

    // Records live in the slots of their graph's arenas; `delete` frees one
    // anywhere, a record made with a plain `new` included.
    static void* operator new(std::size_t size) { return SlotArena::Alone(size); }
    static void* operator new(std::size_t size, SlotArena& arena) {
        static_assert(alignof(StdVertex) <= SlotArena::kAlign, "a slot cannot hold this record");
        return arena.Allocate(size);
    }
    static void operator delete(void* record) noexcept { SlotArena::Free(record); }
    static void operator delete(void* record, SlotArena&) noexcept { SlotArena::Free(record); }
};

/// An edge: a member of the incidence lists of both its ends.
template <class NameType, class WeightType> struct StdEdge {
    using Vertex = StdVertex<NameType, WeightType>;

    StdEdge* ILink;    ///< Next edge in the incidence list of IVex, or null.
    StdEdge* JLink;    ///< Next edge in the incidence list of JVex, or null.
    int Mark;          ///< Scratch mark of the algorithms; 0 when created.
    Vertex* IVex;      ///< The end named first when the edge was inserted.
    Vertex* JVex;      ///< The end named second.
    WeightType Weight; ///< Any value, zero and negative ones included.

    // Records live in the slots of their graph's arenas; `delete` frees one
    // anywhere, a record made with a plain `new` included.
    static void* operator new(std::size_t size) { return SlotArena::Alone(size); }
    static void* operator new(std::size_t size, SlotArena& arena) {
        static_assert(alignof(StdEdge) <= SlotArena::kAlign, "a slot cannot hold this record");
        return arena.Allocate(size);
    }
    static void operator delete(void* record) noexcept { SlotArena::Free(record); }
    static void operator delete(void* record, SlotArena&) noexcept { SlotArena::Free(record); }

    /// The edge after this one in the incidence list of \p v, or null at its
    /// end. \p v must be an end of this edge. Costs O(1).
    StdEdge* NextAt(const Vertex* v) const { return IVex == v ? ILink : JLink; }

    /// The link field that continues the incidence list of \p v after this
    /// edge, for relinking. \p v must be an end of this edge. Costs O(1).
    StdEdge*& LinkAt(const Vertex* v) { return IVex == v ? ILink : JLink; }

    /// Unlinks this edge from the incidence lists of both its ends (an end that
    /// is null is skipped). Neither frees the edge nor changes the graph's
    /// EdgeCount; the edge's own links keep their values. Both lists are
    /// searched before either is changed, so when the edge is missing from one
    /// of them nothing is unlinked and "Class StdEdge:Destory:Illegal Graph
    /// Structure" is thrown. Tells the graph whose arena holds the ends that
    /// its lists changed (SlotArena::Changed), so the graph needs no Reindex
    /// afterwards; the ends must therefore be records made with `new`, as a
    /// graph's vertices are. Costs O(position of the edge in both lists).
    /// Invalidates nothing; a walk standing on this edge can no longer go on.
    void Destory() {
        SlotArena::Changed(IVex);
        SlotArena::Changed(JVex);
        Unlink();
    }

private:
    friend class StdGraph<NameType, WeightType>;

    // Destory's work, used as well by the graph's own Clear, which keeps its
    // index right by itself.
    void Unlink() {
        StdEdge** atI = IVex != nullptr ? LinkHolding(IVex) : nullptr;
        StdEdge** atJ = JVex != nullptr ? LinkHolding(JVex) : nullptr;
        if (atI != nullptr) {
            *atI = ILink;
        }
        if (atJ != nullptr) {
            *atJ = JLink;
        }
    }

    // The field that points at this edge in the incidence list of v: v's
    // FirstEdge or the link of the edge before it.
    StdEdge** LinkHolding(Vertex* v) {
        StdEdge** link = &v->FirstEdge;
        while (*link != this) {
            if (*link == nullptr) {
                throw ExceptionInfo("Class StdEdge:Destory:Illegal Graph Structure");
            }
            link = &(*link)->LinkAt(v);
        }
        return link;
    }
};

/// How the graph's index (graph/list_index.h) walks the adjacency multilist:
/// one list per vertex, in which each edge lies at both its ends.
template <class NameType, class WeightType> struct IncidenceLists {
    using Name = NameType;
    using Vertex = StdVertex<NameType, WeightType>;
    using Record = StdEdge<NameType, WeightType>;

    static constexpr int kKinds = 1;      // The incidence list.
    static constexpr int kSecond = 0;     // A new edge joins JVex's incidence list.
    static constexpr bool kLoops = false; // No edge joins a vertex with itself.

    template <class V> static auto& First(V* v, int) { return v->FirstEdge; }
    template <class E> static auto& Next(E* e, const Vertex* v, int) {
        return e->IVex == v ? e->ILink : e->JLink;
    }
    static const Vertex* Far(const Record* e, const Vertex* v, int) {
        return e->IVex == v ? e->JVex : e->IVex;
    }
    // GetEdge's test: every edge of a list has the list's vertex as an end,
    // so the first edge answers for the vertex itself.
    static bool Leads(const Record* e, int, const Vertex* w) {
        return e->IVex == w || e->JVex == w;
    }
};

/// The undirected graph. It owns every vertex and edge record reachable from
/// Vertices; they are allocated in blocks of the graph (SlotArena), freed
/// by Clear one by one, their blocks with them. A record unlinked by Destory
/// is the caller's, to be freed with `delete`. Graphs are never
/// copied or assigned; CopyGraph copies the contents into another graph.
///
/// For names of one byte the graph keeps a private index of its lists: the
/// vertex of each name, the last edge of each incidence list, and for each
/// list longer than 16 edges a row giving its first edge to each other vertex
/// (graph/list_index.h). Its own operations keep the index in step, and
/// Destory tells it of an edge gone. The records' link fields and names are
/// public, though, and a change made by hand (relinking an edge or a vertex,
/// renaming a vertex) is not seen: lookups and insertions are unspecified
/// after one until Reindex is called.
///
/// Costs below use V for VertexCount, E for EdgeCount and d(v) for the length
/// of the incidence list of v; "with the index" means names of one byte and,
/// for lookups, no Destory since the last insertion or Reindex.
template <class NameType, class WeightType> class StdGraph {
public:
    using Vertex = StdVertex<NameType, WeightType>;
    using Edge = StdEdge<NameType, WeightType>;

    Vertex* Vertices = nullptr; ///< First vertex, or null when the graph is empty.
    int VertexCount = 0;
    int EdgeCount = 0;

    StdGraph() = default;
    StdGraph(const StdGraph&) = delete;
    StdGraph& operator=(const StdGraph&) = delete;

    /// Frees every record; runs Clear, at its cost.
    ~StdGraph() { Clear(); }

    /// Appends a vertex named \p name to the vertex list. Returns 1 when it was
    /// added, 0 when a vertex of that name exists (graph unchanged). Costs O(V).
    /// Invalidates nothing. Throws "Class StdGraph:InsertVertex:Memory Overflow"
    /// when the vertex cannot be allocated, with the graph unchanged.
    int InsertVertex(const NameType& name) {
        return index_.AddVertex(Vertices, VertexCount, name, vertexSlots_,
                                "Class StdGraph:InsertVertex:Memory Overflow");
    }

    /// Looks both names up with FindVertex and inserts the edge between them
    /// as InsertEdge on vertices does; 0 when a name is missing. Costs as
    /// FindVertex twice and InsertEdge on vertices. Invalidates nothing.
    int InsertEdge(const NameType& first, const NameType& second, WeightType weight) {
        return InsertEdge(FindVertex(first), FindVertex(second), weight);
    }

    /// Adds the edge \p u – \p v with IVex \p u and JVex \p v at the end of
    /// both incidence lists. Returns 1 when it was added, 2 when an edge joins
    /// the two already in either orientation, 0 when \p u or \p v is null or
    /// when \p u is \p v (an edge cannot sit twice in one incidence list);
    /// refusals leave the graph unchanged. \p u and \p v must be vertices of
    /// this graph. Costs O(1) with the index (plus O(d + 256) when a list
    /// grows past 16 edges and gets its row; the first insertion after a
    /// Destory reads the index anew, O(V + E)), else O(d(u) + d(v)).
    /// Invalidates nothing; a walk in progress meets the new edge at the end
    /// of the lists. Throws "Class StdGraph:InsertEdge:Memory Overflow" when
    /// the edge or a row of the index cannot be allocated, with the graph
    /// unchanged.
    int InsertEdge(Vertex* u, Vertex* v, WeightType weight) {
        const char* overflow = "Class StdGraph:InsertEdge:Memory Overflow";
        return index_.Insert(Vertices, vertexSlots_.Changes(), u, v, EdgeCount, overflow, [&] {
            return GuardedNewIn<Edge>(edgeSlots_, overflow, nullptr, nullptr, 0, u, v, weight);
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

    /// The edge joining \p u and \p v in either orientation, or null; null
    /// when either is null. Since every edge of u's list has u as an end,
    /// GetEdge(u, u) is u's first edge. Both must be vertices of this graph
    /// (or null). Costs O(1) with the index when u's list has its row (more
    /// than 16 edges), else O(d(u)).
    const Edge* GetEdge(const Vertex* u, const Vertex* v) const {
        return index_.Find(u, 0, v, vertexSlots_.Changes());
    }
    Edge* GetEdge(const Vertex* u, const Vertex* v) {
        return const_cast<Edge*>(std::as_const(*this).GetEdge(u, v));
    }

    /// The edge after \p e in the incidence list of \p v, or null when \p e is
    /// the last one or is not in that list (or either is null). Checking
    /// membership costs O(position of e); walks inside this class use
    /// Edge::NextAt instead, at O(1) per step.
    const Edge* GetNextEdge(const Vertex* v, const Edge* e) const {
        if (v == nullptr || e == nullptr) {
            return nullptr;
        }
        for (const Edge* x = v->FirstEdge; x != e; x = x->NextAt(v)) {
            if (x == nullptr) {
                return nullptr;
            }
        }
        return e->NextAt(v);
    }
    Edge* GetNextEdge(const Vertex* v, const Edge* e) {
        return const_cast<Edge*>(std::as_const(*this).GetNextEdge(v, e));
    }

    /// Stores the weight of the edge joining the vertices named \p first and
    /// \p second in \p weight and returns 1; returns 0 and leaves \p weight
    /// alone when a name is missing or no edge joins them. Costs as FindVertex
    /// twice and GetEdge.
    int GetWeight(const NameType& first, const NameType& second, WeightType& weight) const {
        const Vertex* u = FindVertex(first);
        const Vertex* v = FindVertex(second);
        if (u == nullptr) {
            return 0;
        }
        const Edge* e = GetEdge(u, v);
        if (e == nullptr) {
            return 0;
        }
        weight = e->Weight;
        return 1;
    }

    /// Sets the weight of the edge joining \p first and \p second to \p weight
    /// and returns 1; adds the edge (first, second, weight) and returns 0 when
    /// there is none; returns 0 and changes nothing when a name is missing. No
    /// edge joins a vertex with itself, so SetWeight(a, a, w) finds none (GetEdge
    /// of a vertex with itself would answer its first edge) and adds none.
    /// Costs as FindVertex twice, GetEdge and InsertEdge. Throws InsertEdge's
    /// "Memory Overflow" when a new edge cannot be allocated, with the graph
    /// unchanged.
    int SetWeight(const NameType& first, const NameType& second, WeightType weight) {
        Vertex* u = FindVertex(first);
        Vertex* v = FindVertex(second);
        if (u == nullptr || v == nullptr) {
            return 0;
        }
        Edge* edge = u != v ? GetEdge(u, v) : nullptr;
        if (edge != nullptr) {
            edge->Weight = weight;
            return 1;
        }
        InsertEdge(u, v, weight);
        return 0;
    }

    /// Makes \p destination a copy of \p source and returns it: the same
    /// vertex order, names, edge orientations, weights and counts, with Flag
    /// and Mark 0. The edges are inserted as the walk meets them, vertex by
    /// vertex and each incidence list in order, so the copy's incidence lists
    /// follow that order. Copying a graph onto itself changes nothing. Costs
    /// O(clearing destination + V^2 + E (V + max d)) over the source's sizes.
    /// Invalidates every pointer into \p destination. The copy is built aside
    /// and takes the destination's place only when it is complete, so an
    /// allocation failure, which throws InsertVertex's or InsertEdge's "Memory
    /// Overflow", leaves \p destination as it was.
    static StdGraph& CopyGraph(const StdGraph& source, StdGraph& destination) {
        if (&source == &destination) {
            return destination;
        }
        StdGraph copy;
        for (const Vertex* y = source.Vertices; y != nullptr; y = y->Next) {
            copy.InsertVertex(y->Data);
        }
        // Each edge is met from both ends; the second insertion answers 2.
        for (const Vertex* y = source.Vertices; y != nullptr; y = y->Next) {
            for (const Edge* e = y->FirstEdge; e != nullptr; e = e->NextAt(y)) {
                copy.InsertEdge(copy.FindVertex(e->IVex->Data), copy.FindVertex(e->JVex->Data),
                                e->Weight);
            }
        }
        // The old contents go with `copy` when it is destroyed.
        std::swap(destination.Vertices, copy.Vertices);
        std::swap(destination.VertexCount, copy.VertexCount);
        std::swap(destination.EdgeCount, copy.EdgeCount);
        destination.index_.Swap(copy.index_);
        destination.vertexSlots_.Swap(copy.vertexSlots_);
        destination.edgeSlots_.Swap(copy.edgeSlots_);
        assert(
            destination.index_.AllAgree(destination.Vertices, destination.vertexSlots_.Changes()));
        return destination;
    }

    /// Frees every vertex and edge and leaves the graph empty with both counts
    /// 0. An edge goes with the first of its ends in vertex order, while both
    /// still exist. Costs O(V + sum over the edges of their position in the
    /// later end's list), at most O(V + E max d). Invalidates every vertex and
    /// edge pointer into the graph.
    void Clear() {
        index_.Forget(vertexSlots_.Changes());
        while (Vertices != nullptr) {
            Vertex* y = Vertices;
            Vertices = y->Next;
            // Unlinking the first edge moves y.FirstEdge on to the next one.
            while (y->FirstEdge != nullptr) {
                Edge* e = y->FirstEdge;
                e->Unlink();
                delete e;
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
    /// the walks of the lists again. Costs O(V + E), plus O(256) per list
    /// that has a row. Invalidates nothing.
    void Reindex() { index_.Rebuild(Vertices, vertexSlots_.Changes()); }

    // The demonstrations' algorithms. Each lives in a source file of its own
    // under graph/ and is instantiated there for <char, int>.

    /// Kruskal's minimum spanning forest: writes one "Find a Link: " line per
    /// edge taken to \p out and copies the forest into \p tree. Returns 0 (and leaves
    /// \p tree alone) when the graph has no vertex, else 1. Overwrites every
    /// edge's Mark; nothing else in the graph changes. Reports its steps to
    /// \p observer. (kruskal.cpp)
    int GetMiniSpanningTree(StdGraph& tree, std::ostream& out = std::cout,
                            KruskalObserver<NameType, WeightType>& observer =
                                KruskalObserver<NameType, WeightType>::Silent());

    /// Dijkstra's shortest paths from \p start: fills \p distances with every
    /// vertex and an edge start–x weighted with the length of the shortest
    /// path for each x that a path reaches, and \p pathTree with the arcs of
    /// every improvement. Returns 0 (result graphs untouched) when there is no
    /// vertex \p start, else 1. Changes nothing in this graph. Reports its
    /// steps to \p observer. (dijkstra.cpp)
    int GetMiniPathTree(const NameType& start, StdGraph& distances,
                        StdDirtectedGraph<NameType, WeightType>& pathTree,
                        DijkstraObserver<NameType, WeightType>& observer =
                            DijkstraObserver<NameType, WeightType>::Silent());

private:
    // The blocks the vertex and edge records are allocated in. The vertex
    // arena's count of changes (SlotArena::Changes) is the graph's
    // generation: Destory counts one there.
    SlotArena vertexSlots_{sizeof(Vertex)};
    SlotArena edgeSlots_{sizeof(Edge)};

    ListIndex<IncidenceLists<NameType, WeightType>> index_;
};

#endif
