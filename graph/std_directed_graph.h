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
#include "containers/slot_arena.h"
#include "graph/adjacency_rows.h"
#include "graph/name_slots.h"
#include "graph/step_observer.h"
#include "graph/vertex_list.h"

#include <algorithm>
#include <iostream>
#include <memory>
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
    /// Structure" is thrown. Costs O(position of the arc in both lists).
    /// Invalidates nothing; a walk standing on this arc can no longer go on.
    void Destory() {
        ++Unlinks;
        Unlink();
    }

    /// How many times Destory has run on any arc of this type. A graph keeps
    /// private indexes of its lists and stops trusting them once an arc may
    /// have left a list without the graph's knowledge.
    static inline unsigned long Unlinks = 0;

private:
    friend class StdDirtectedGraph<NameType, WeightType>;

    // Destory's work, used as well by the graph's own Clear, which keeps its
    // indexes right by itself.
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

/// The directed graph. It owns every vertex and arc record reachable from
/// Vertices; they are allocated in blocks of the graph (SlotArena), freed
/// by Clear one by one, their blocks with them. A record unlinked by Destory
/// is the caller's, to be freed with `delete`. Graphs are never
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
        if (FromIndex(name) != nullptr) {
            return 0;
        }
        Vertex* added = nullptr;
        const int result =
            AppendToVertexList(Vertices, VertexCount, name, vertexSlots_,
                               "Class StdDirtectedGraph:InsertVertex:Memory Overflow", added);
        if constexpr (Slots::kUsed) {
            if (result == 1) {
                byName_[Slots::Of(name)] = added;
            }
        }
        return result;
    }

    /// Looks both names up with FindVertex and inserts the arc from the first
    /// to the second as InsertEdge on vertices does; 0 when a name is missing.
    /// Costs O(1) with the indexes (below), else O(V + out(tail) + in(head)).
    /// Invalidates nothing.
    int InsertEdge(const NameType& tail, const NameType& head, WeightType weight) {
        return InsertEdge(FindVertex(tail), FindVertex(head), weight);
    }

    /// Adds the arc \p tail -> \p head at the end of the tail's out-list and
    /// of the head's in-list; \p tail may be \p head. Returns 1 when it was
    /// added, 2 when an arc from this tail to this head exists, 0 when either
    /// is null; refusals leave the graph unchanged. Costs O(1) when the
    /// indexes (below) answer, else O(out(tail) + in(head)). Invalidates
    /// nothing; a walk in progress meets the new arc at the end of the lists.
    /// Throws "Class StdDirtectedGraph:InsertEdge:Memory Overflow" when the
    /// arc or a row of the adjacency index cannot be allocated, with the
    /// graph unchanged.
    int InsertEdge(Vertex* tail, Vertex* head, WeightType weight) {
        if (tail == nullptr || head == nullptr) {
            return 0;
        }
        if constexpr (Slots::kUsed) {
            if (seenUnlinks_ != Arc::Unlinks) {
                Reindex();
            }
            const Arc* existing = nullptr;
            if (IndexAnswers(tail, head, existing, true)) {
                if (existing != nullptr) {
                    return 2;
                }
                Arc** outEnd = EndOf(tail, true);
                Arc** inEnd = EndOf(head, false);
                return Append(tail, head, weight, outEnd, inEnd);
            }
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
        return Append(tail, head, weight, outEnd, inEnd);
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

    /// The arc \p tail -> \p head, looked up in the out-list of \p tail, or
    /// null; null when either is null. Costs O(1) when the adjacency index
    /// answers, else O(out(tail)).
    const Arc* GetOutArc(const Vertex* tail, const Vertex* head) const {
        if (tail == nullptr || head == nullptr) {
            return nullptr;
        }
        const Arc* indexed = nullptr;
        if (IndexAnswers(tail, head, indexed, true)) {
            return indexed;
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
    /// null; null when either is null. Costs O(1) when the adjacency index
    /// answers, else O(in(head)).
    const Arc* GetInArc(const Vertex* tail, const Vertex* head) const {
        if (tail == nullptr || head == nullptr) {
            return nullptr;
        }
        const Arc* indexed = nullptr;
        if (IndexAnswers(tail, head, indexed, false)) {
            return indexed;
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
        ForgetIndexes();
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
    using Slots = NameSlots<NameType>;

    // The blocks the vertex and arc records are allocated in.
    SlotArena vertexSlots_{sizeof(Vertex)};
    SlotArena edgeSlots_{sizeof(Arc)};

    // Private indexes over the lists, for names with slots. The records' link
    // fields are public, so the indexes are caches checked before use: the
    // by-name index answers only with a vertex of that name; a list's tail
    // and the adjacency index are consulted for a list of v only while no
    // Destory has run since they were made, v is this graph's vertex of its
    // name, and the list still starts and ends at the arcs seen last
    // (Cached); an indexed arc must lead from the tail asked for to the head
    // asked for. Anything else falls back to the walk. Arcs linked into the
    // middle of a list by hand are not seen.
    Vertex* byName_[Slots::kCount] = {};
    Arc* outTail_[Slots::kCount] = {}; // Last arc of the out-list, null when empty.
    Arc* outHead_[Slots::kCount] = {}; // FirstOut when outTail_ was recorded.
    Arc* inTail_[Slots::kCount] = {};  // Last arc of the in-list, null when empty.
    Arc* inHead_[Slots::kCount] = {};  // FirstIn when inTail_ was recorded.
    unsigned long seenUnlinks_ = Arc::Unlinks;
    // For a tail with a long out-list, at [slot(head)] of its out-row the
    // first arc of the out-list to that head, or null; with the out-lists'
    // lengths.
    AdjacencyRows<Arc, Slots::kCount> outRows_;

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

    // Whether the indexes may be consulted for the out-list (\p out) or the
    // in-list of \p v.
    bool Cached(const Vertex* v, bool out) const {
        if constexpr (Slots::kUsed) {
            const std::size_t s = Slots::Of(v->Data);
            const Arc* first = out ? v->FirstOut : v->FirstIn;
            if (seenUnlinks_ != Arc::Unlinks || byName_[s] != v ||
                (out ? outHead_[s] : inHead_[s]) != first) {
                return false;
            }
            const Arc* t = out ? outTail_[s] : inTail_[s];
            if (t == nullptr) {
                return first == nullptr;
            }
            return out ? t->TailVex == v && t->TailLink == nullptr
                       : t->HeadVex == v && t->HeadLink == nullptr;
        }
        return false;
    }

    // Whether the indexes answer for tail -> head as a walk of the tail's
    // out-list (\p out) or of the head's in-list would; sets \p found to the
    // arc or null. The rows follow the out-lists only, so an answer for the
    // in-list needs both lists trusted and the tail's row; a trusted out-list
    // without a row is short, or has not grown since the last Reindex, and is
    // walked here.
    bool IndexAnswers(const Vertex* tail, const Vertex* head, const Arc*& found, bool out) const {
        if constexpr (Slots::kUsed) {
            if (!Cached(tail, true) || byName_[Slots::Of(head->Data)] != head ||
                (!out && !Cached(head, false))) {
                return false;
            }
            const auto* row = outRows_.Row(Slots::Of(tail->Data));
            if (row == nullptr) {
                if (!out) {
                    return false;
                }
                found = WalkOut(tail, head);
                return true;
            }
            const Arc* a = row[Slots::Of(head->Data)];
            if (a != nullptr && (a->TailVex != tail || a->HeadVex != head)) {
                return false;
            }
            found = a;
            return true;
        }
        return false;
    }

    // The first arc tail -> head of the tail's out-list, or null.
    static const Arc* WalkOut(const Vertex* tail, const Vertex* head) {
        for (const Arc* a = tail->FirstOut; a != nullptr; a = a->TailLink) {
            if (a->HeadVex == head) {
                return a;
            }
        }
        return nullptr;
    }

    // The link field that ends the out-list (\p out) or the in-list of \p v,
    // where a new arc goes: the tail's when it checks out, else found by
    // walking the list.
    Arc** EndOf(Vertex* v, bool out) {
        Arc** first = out ? &v->FirstOut : &v->FirstIn;
        Arc* Arc::*next = out ? &Arc::TailLink : &Arc::HeadLink;
        if (Cached(v, out)) {
            Arc* t = (out ? outTail_ : inTail_)[Slots::Of(v->Data)];
            return t == nullptr ? first : &(t->*next);
        }
        Arc** end = first;
        while (*end != nullptr) {
            end = &((*end)->*next);
        }
        return end;
    }

    // Allocates the new arc tail -> head, links it at the ends found and
    // records it in the indexes of the lists that were trusted. A trusted
    // out-list that the arc makes longer than AdjacencyRows::kRowFrom gets
    // its row, allocated before the arc; either allocation may throw
    // InsertEdge's text, with nothing changed.
    int Append(Vertex* tail, Vertex* head, WeightType weight, Arc** outEnd, Arc** inEnd) {
        const char* overflow = "Class StdDirtectedGraph:InsertEdge:Memory Overflow";
        const bool outCached = Cached(tail, true);
        const bool inCached = Cached(head, false);
        std::unique_ptr<Arc*[]> outRow;
        if constexpr (Slots::kUsed) {
            const std::size_t st = Slots::Of(tail->Data);
            if (outCached && outRows_.Wants(st, outRows_.Length(st) + 1)) {
                outRow = outRows_.NewRow(overflow);
            }
        }
        Arc* arc = GuardedNewIn<Arc>(edgeSlots_, overflow, nullptr, nullptr, 0, tail, head, weight);
        *outEnd = arc;
        *inEnd = arc;
        ++EdgeCount;
        if constexpr (Slots::kUsed) {
            const std::size_t st = Slots::Of(tail->Data);
            const std::size_t sh = Slots::Of(head->Data);
            if (outCached) {
                outHead_[st] = tail->FirstOut;
                outTail_[st] = arc;
                ++outRows_.Length(st);
            }
            if (inCached) {
                inHead_[sh] = head->FirstIn;
                inTail_[sh] = arc;
            }
            if (outRow != nullptr) {
                FillOutRow(tail, outRow.get());
                outRows_.Install(st, std::move(outRow));
            } else if (Arc** row = outRows_.Row(st)) {
                row[sh] = row[sh] != nullptr ? row[sh] : arc;
            }
        }
        return 1;
    }

    // Enters into \p row the first arc of x's out-list to each head.
    static void FillOutRow(Vertex* x, Arc** row) {
        for (Arc* a = x->FirstOut; a != nullptr; a = a->TailLink) {
            Arc*& slot = row[Slots::Of(a->HeadVex->Data)];
            slot = slot != nullptr ? slot : a;
        }
    }

    // Reads the tails, the lengths and the existing rows anew from the lists:
    // O(V + E) plus clearing the rows. Vertices the by-name index does not
    // hold keep no tails, so they are walked. Rows are made by Append only.
    void Reindex() {
        outRows_.ClearRows();
        for (auto* slots : {outTail_, outHead_, inTail_, inHead_}) {
            std::fill(slots, slots + Slots::kCount, nullptr);
        }
        for (Vertex* x = Vertices; x != nullptr; x = x->Next) {
            const std::size_t s = Slots::Of(x->Data);
            if (byName_[s] != x) {
                continue;
            }
            outHead_[s] = x->FirstOut;
            int length = 0;
            for (Arc* a = x->FirstOut; a != nullptr; a = a->TailLink) {
                outTail_[s] = a;
                ++length;
            }
            outRows_.Length(s) = length;
            if (Arc** row = outRows_.Row(s)) {
                FillOutRow(x, row);
            }
            inHead_[s] = x->FirstIn;
            for (Arc* a = x->FirstIn; a != nullptr; a = a->HeadLink) {
                inTail_[s] = a;
            }
        }
        seenUnlinks_ = Arc::Unlinks;
    }

    void ForgetIndexes() {
        for (auto* slots : {byName_}) {
            std::fill(slots, slots + Slots::kCount, nullptr);
        }
        for (auto* slots : {outTail_, outHead_, inTail_, inHead_}) {
            std::fill(slots, slots + Slots::kCount, nullptr);
        }
        outRows_.Forget();
        seenUnlinks_ = Arc::Unlinks;
    }
};

#endif
