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
#include "containers/slot_arena.h"
#include "graph/adjacency_rows.h"
#include "graph/name_slots.h"
#include "graph/step_observer.h"
#include "graph/vertex_list.h"

#include <algorithm>
#include <iostream>
#include <memory>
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
    /// Structure" is thrown. Costs O(position of the edge in both lists).
    /// Invalidates nothing; a walk standing on this edge can no longer go on.
    void Destory() {
        ++Unlinks;
        Unlink();
    }

    /// How many times Destory has run on any edge of this type. A graph keeps
    /// private indexes of its lists and stops trusting them once an edge may
    /// have left a list without the graph's knowledge.
    static inline unsigned long Unlinks = 0;

private:
    friend class StdGraph<NameType, WeightType>;

    // Destory's work, used as well by the graph's own Clear, which keeps its
    // indexes right by itself.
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

/// The undirected graph. It owns every vertex and edge record reachable from
/// Vertices; they are allocated in blocks of the graph (SlotArena), freed
/// by Clear one by one, their blocks with them. A record unlinked by Destory
/// is the caller's, to be freed with `delete`. Graphs are never
/// copied or assigned; CopyGraph copies the contents into another graph.
///
/// Costs below use V for VertexCount, E for EdgeCount and d(v) for the length
/// of the incidence list of v.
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
        if (FromIndex(name) != nullptr) {
            return 0;
        }
        Vertex* added = nullptr;
        const int result = AppendToVertexList(Vertices, VertexCount, name, vertexSlots_,
                                              "Class StdGraph:InsertVertex:Memory Overflow", added);
        if constexpr (Slots::kUsed) {
            if (result == 1) {
                byName_[Slots::Of(name)] = added;
            }
        }
        return result;
    }

    /// Looks both names up with FindVertex and inserts the edge between them
    /// as InsertEdge on vertices does; 0 when a name is missing. Costs
    /// O(1) with the indexes (below), else O(V + d(u) + d(v)). Invalidates
    /// nothing.
    int InsertEdge(const NameType& first, const NameType& second, WeightType weight) {
        return InsertEdge(FindVertex(first), FindVertex(second), weight);
    }

    /// Adds the edge \p u – \p v with IVex \p u and JVex \p v at the end of
    /// both incidence lists. Returns 1 when it was added, 2 when an edge joins
    /// the two already in either orientation, 0 when \p u or \p v is null or
    /// when \p u is \p v (an edge cannot sit twice in one incidence list);
    /// refusals leave the graph unchanged. Costs O(1) when the indexes
    /// (below) answer, else O(d(u) + d(v)). Invalidates nothing; a walk in
    /// progress meets the new edge at the end of the lists. Throws "Class
    /// StdGraph:InsertEdge:Memory Overflow" when the edge or a row of the
    /// adjacency index cannot be allocated, with the graph unchanged.
    int InsertEdge(Vertex* u, Vertex* v, WeightType weight) {
        if (u == nullptr || v == nullptr) {
            return 0;
        }
        if constexpr (Slots::kUsed) {
            if (u != v) {
                PrepareIndexes();
                const Edge* existing = nullptr;
                if (IndexAnswers(u, v, existing)) {
                    if (existing != nullptr) {
                        return 2;
                    }
                    Edge** uEnd = EndOfList(u);
                    Edge** vEnd = EndOfList(v);
                    return Append(u, v, weight, uEnd, vEnd);
                }
            }
        }
        // One walk of u's list looks for an edge to v (as GetEdge does) and
        // finds the list's end; v's list is walked to its end alongside. The
        // two walks do not depend on each other, so the processor can wait
        // for the records of both lists at once: at full degree the edges of
        // a list lie far apart in memory and each step would otherwise wait
        // alone. With u = v the first edge of u answers 2, as GetEdge(u, u)
        // does.
        Edge** uEnd = &u->FirstEdge;
        Edge** vEnd = &v->FirstEdge;
        while (*uEnd != nullptr || *vEnd != nullptr) {
            if (*uEnd != nullptr) {
                Edge* e = *uEnd;
                if (e->IVex == v || e->JVex == v) {
                    return 2;
                }
                uEnd = &e->LinkAt(u);
            }
            if (*vEnd != nullptr) {
                vEnd = &(*vEnd)->LinkAt(v);
            }
        }
        if (u == v) {
            return 0;
        }
        return Append(u, v, weight, uEnd, vEnd);
    }

    /// The first vertex in list order named \p name, or null. Costs O(1) when
    /// the by-name index has the vertex, else O(V).
    const Vertex* FindVertex(const NameType& name) const {
        const Vertex* indexed = FromIndex(name);
        return indexed != nullptr ? indexed : FindInVertexList<const Vertex>(Vertices, name);
    }
    Vertex* FindVertex(const NameType& name) {
        return const_cast<Vertex*>(std::as_const(*this).FindVertex(name));
    }

    /// The edge joining \p u and \p v in either orientation, or null; null
    /// when either is null. Since every edge of u's list has u as an end,
    /// GetEdge(u, u) is u's first edge. Costs O(1) when the adjacency index
    /// answers, else O(d(u)).
    const Edge* GetEdge(const Vertex* u, const Vertex* v) const {
        if (u == nullptr || v == nullptr) {
            return nullptr;
        }
        const Edge* indexed = nullptr;
        if (u != v && IndexAnswers(u, v, indexed)) {
            return indexed;
        }
        for (const Edge* e = u->FirstEdge; e != nullptr; e = e->NextAt(u)) {
            if (e->IVex == v || e->JVex == v) {
                return e;
            }
        }
        return nullptr;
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
    /// alone when a name is missing or no edge joins them. Costs O(V + d(u)).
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
    /// Costs O(V + d(first)). Throws InsertEdge's "Memory Overflow" when a new
    /// edge cannot be allocated, with the graph unchanged.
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
        std::swap(destination.byName_, copy.byName_);
        std::swap(destination.tail_, copy.tail_);
        std::swap(destination.head_, copy.head_);
        std::swap(destination.seenUnlinks_, copy.seenUnlinks_);
        destination.rows_.Swap(copy.rows_);
        destination.vertexSlots_.Swap(copy.vertexSlots_);
        destination.edgeSlots_.Swap(copy.edgeSlots_);
        return destination;
    }

    /// Frees every vertex and edge and leaves the graph empty with both counts
    /// 0. An edge goes with the first of its ends in vertex order, while both
    /// still exist. Costs O(V + sum over the edges of their position in the
    /// later end's list), at most O(V + E max d). Invalidates every vertex and
    /// edge pointer into the graph.
    void Clear() {
        ForgetIndexes();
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
    using Slots = NameSlots<NameType>;

    // The blocks the vertex and edge records are allocated in.
    SlotArena vertexSlots_{sizeof(Vertex)};
    SlotArena edgeSlots_{sizeof(Edge)};

    // Private indexes over the lists, for names with slots. The records' link
    // fields are public, so the indexes are caches checked before use: the
    // by-name index answers only with a vertex of that name; the tail and the
    // adjacency index are consulted for a vertex u only while no Destory has
    // run since they were made, u is this graph's vertex of its name, and u's
    // list still starts and ends at the edges seen last (Cached); an indexed
    // edge must join the two vertices asked for. Anything else falls back to
    // the walk. Edges linked into the middle of a list by hand are not seen.
    Vertex* byName_[Slots::kCount] = {};
    Edge* tail_[Slots::kCount] = {}; // Last edge of the vertex's list, null when empty.
    Edge* head_[Slots::kCount] = {}; // The vertex's FirstEdge when tail_ was recorded.
    unsigned long seenUnlinks_ = Edge::Unlinks;
    // For a vertex u with a long list, at [slot(v)] of u's row the first edge
    // of u's list joining u and v, or null; with the lengths of the lists.
    AdjacencyRows<Edge, Slots::kCount> rows_;

    // The vertex the by-name index holds for \p name, or null.
    const Vertex* FromIndex(const NameType& name) const {
        if constexpr (Slots::kUsed) {
            const Vertex* v = byName_[Slots::Of(name)];
            if (v != nullptr && v->Data == name) {
                return v;
            }
        }
        return nullptr;
    }

    bool Cached(const Vertex* u) const {
        if constexpr (Slots::kUsed) {
            const std::size_t s = Slots::Of(u->Data);
            if (seenUnlinks_ != Edge::Unlinks || byName_[s] != u || head_[s] != u->FirstEdge) {
                return false;
            }
            const Edge* t = tail_[s];
            return t == nullptr ? u->FirstEdge == nullptr
                                : (t->IVex == u || t->JVex == u) && t->NextAt(u) == nullptr;
        }
        return false;
    }

    // Whether the indexes answer for u–v (u != v) as a walk of u's list
    // would; sets \p found to the edge or null. A trusted list without a row
    // is short, or has not grown since the last Reindex, and is walked here.
    bool IndexAnswers(const Vertex* u, const Vertex* v, const Edge*& found) const {
        if constexpr (Slots::kUsed) {
            if (!Cached(u) || byName_[Slots::Of(v->Data)] != v) {
                return false;
            }
            if (const auto* row = rows_.Row(Slots::Of(u->Data))) {
                const Edge* e = row[Slots::Of(v->Data)];
                if (e != nullptr &&
                    !((e->IVex == u && e->JVex == v) || (e->IVex == v && e->JVex == u))) {
                    return false;
                }
                found = e;
                return true;
            }
            for (const Edge* e = u->FirstEdge; e != nullptr; e = e->NextAt(u)) {
                if (e->IVex == v || e->JVex == v) {
                    found = e;
                    return true;
                }
            }
            found = nullptr;
            return true;
        }
        return false;
    }

    // The link field that ends u's list, where a new edge goes: the tail's
    // when it checks out, else found by walking the list.
    Edge** EndOfList(Vertex* u) {
        if (Cached(u)) {
            Edge* t = tail_[Slots::Of(u->Data)];
            return t == nullptr ? &u->FirstEdge : &t->LinkAt(u);
        }
        Edge** end = &u->FirstEdge;
        while (*end != nullptr) {
            end = &(*end)->LinkAt(u);
        }
        return end;
    }

    // Allocates the new edge u–v, links it at the ends found and records it
    // in the indexes of the ends that were trusted. A trusted list that the
    // edge makes longer than AdjacencyRows::kRowFrom gets its row, allocated
    // before the edge; either allocation may throw InsertEdge's text, with
    // nothing changed.
    int Append(Vertex* u, Vertex* v, WeightType weight, Edge** uEnd, Edge** vEnd) {
        const char* overflow = "Class StdGraph:InsertEdge:Memory Overflow";
        const bool uCached = Cached(u);
        const bool vCached = Cached(v);
        std::unique_ptr<Edge*[]> uRow;
        std::unique_ptr<Edge*[]> vRow;
        if constexpr (Slots::kUsed) {
            const std::size_t su = Slots::Of(u->Data);
            const std::size_t sv = Slots::Of(v->Data);
            if (uCached && rows_.Wants(su, rows_.Length(su) + 1)) {
                uRow = rows_.NewRow(overflow);
            }
            if (vCached && rows_.Wants(sv, rows_.Length(sv) + 1)) {
                vRow = rows_.NewRow(overflow);
            }
        }
        Edge* edge = GuardedNewIn<Edge>(edgeSlots_, overflow, nullptr, nullptr, 0, u, v, weight);
        *uEnd = edge;
        *vEnd = edge;
        ++EdgeCount;
        if constexpr (Slots::kUsed) {
            for (Vertex* x : {u, v}) {
                const bool trusted = x == u ? uCached : vCached;
                if (trusted) {
                    const std::size_t s = Slots::Of(x->Data);
                    head_[s] = x->FirstEdge;
                    tail_[s] = edge;
                    ++rows_.Length(s);
                }
            }
            for (Vertex* x : {u, v}) {
                std::unique_ptr<Edge*[]>& made = x == u ? uRow : vRow;
                const std::size_t s = Slots::Of(x->Data);
                if (made != nullptr) {
                    FillRow(x, made.get());
                    rows_.Install(s, std::move(made));
                } else if (Edge** row = rows_.Row(s)) {
                    Edge*& slot = row[Slots::Of((x == u ? v : u)->Data)];
                    slot = slot != nullptr ? slot : edge;
                }
            }
        }
        return 1;
    }

    // Enters into \p row the first edge of x's list to each other end.
    static void FillRow(Vertex* x, Edge** row) {
        for (Edge* e = x->FirstEdge; e != nullptr; e = e->NextAt(x)) {
            const Vertex* other = e->IVex == x ? e->JVex : e->IVex;
            Edge*& slot = row[Slots::Of(other->Data)];
            slot = slot != nullptr ? slot : e;
        }
    }

    // Before an insertion: rebuilds the indexes from the lists after a
    // Destory.
    void PrepareIndexes() {
        if (seenUnlinks_ != Edge::Unlinks) {
            Reindex();
        }
    }

    // Reads the tails, the lengths and the existing rows anew from the lists:
    // O(V + E) plus clearing the rows. Vertices the by-name index does not
    // hold keep no tail, so they are walked. Rows are made by Append only.
    void Reindex() {
        rows_.ClearRows();
        std::fill(std::begin(tail_), std::end(tail_), nullptr);
        std::fill(std::begin(head_), std::end(head_), nullptr);
        for (Vertex* x = Vertices; x != nullptr; x = x->Next) {
            const std::size_t s = Slots::Of(x->Data);
            if (byName_[s] != x) {
                continue;
            }
            head_[s] = x->FirstEdge;
            int length = 0;
            for (Edge* e = x->FirstEdge; e != nullptr; e = e->NextAt(x)) {
                tail_[s] = e;
                ++length;
            }
            rows_.Length(s) = length;
            if (Edge** row = rows_.Row(s)) {
                FillRow(x, row);
            }
        }
        seenUnlinks_ = Edge::Unlinks;
    }

    void ForgetIndexes() {
        std::fill(std::begin(byName_), std::end(byName_), nullptr);
        std::fill(std::begin(tail_), std::end(tail_), nullptr);
        std::fill(std::begin(head_), std::end(head_), nullptr);
        rows_.Forget();
        seenUnlinks_ = Edge::Unlinks;
    }
};

#endif
