// The private index of a graph's lists, the same for both graphs:
//  - by name: the vertex of each name;
//  - tails: the last record of each list of each vertex, where the next
//    insertion goes;
//  - rows (AdjacencyRows): for a vertex whose list of kind 0 grows long, the
//    first record of that list leading to each other vertex, and the lengths
//    of those lists.
//
// `Lists` says how a graph's lists are walked: how many lists a vertex heads
// (kKinds), their first records (First) and links (Next), the vertex a record
// of a list leads to (Far) and the test of a lookup's walk (Leads). A new
// record goes to the end of its first vertex's list of kind 0 and of its
// second vertex's list of kind kSecond; lookups search lists of kind 0, which
// the rows follow. kLoops says whether a record may lead from a vertex to
// itself.
//
// The graph keeps the index in step through its own operations. Whether the
// index may answer is decided once per operation (Trusted): names are single
// bytes (NameSlots), no two vertices share a name, and the lists have not
// changed since the index was read as far as the graph can know. A record's
// Destory counts a change in the arena of its ends' vertex records
// (SlotArena::Changed), that arena's count is the graph's generation, and
// the index remembers the generation it was read at; the next insertion reads
// it anew (Rebuild), and lookups walk until then. Links or names changed by
// hand are not seen: lookups are unspecified until the graph's Reindex.
// Debug builds check after each change that the entries it touched agree
// with walks of the lists.
//
// Names wider than a byte have no slots: the index then holds nothing and
// every lookup walks.
#ifndef QUORIN_GRAPH_LIST_INDEX_H
#define QUORIN_GRAPH_LIST_INDEX_H

#include "graph/adjacency_rows.h"
#include "graph/name_slots.h"
#include "graph/vertex_list.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

template <class Lists> class ListIndex {
public:
    using Name = typename Lists::Name;
    using Vertex = typename Lists::Vertex;
    using Record = typename Lists::Record;

    /// Whether the index answers for the lists of a graph at \p generation.
    /// Costs O(1).
    bool Trusted(unsigned long generation) const {
        return Slots::kUsed && unique_ && seen_ == generation;
    }

    /// The first vertex named \p name in the vertex list from \p first, or
    /// null. Costs O(1) from the index by name, O(V) where names have no
    /// slots.
    Vertex* FindVertex(Vertex* first, const Name& name) const {
        if constexpr (Slots::kUsed) {
            return byName_[Slots::Of(name)];
        } else {
            return FindInVertexList(first, name);
        }
    }

    /// Appends a vertex named \p name to the vertex list from \p first and
    /// counts it in \p count (see AppendToVertexList); returns 1, or 0 when a
    /// vertex has that name. Costs O(V). Throws ExceptionInfo(\p overflow),
    /// with nothing changed, when the vertex cannot be allocated in \p slots.
    template <class Arena>
    int AddVertex(Vertex*& first, int& count, const Name& name, Arena& slots,
                  const char* overflow) {
        Vertex* added = nullptr;
        if ((Slots::kUsed && FindVertex(first, name) != nullptr) ||
            AppendToVertexList(first, count, name, slots, overflow, added) == 0) {
            return 0;
        }
        if constexpr (Slots::kUsed) {
            byName_[Slots::Of(name)] = added;
        }
        assert(NamesAgree(first));
        return 1;
    }

    /// The first record of the list of kind \p kind of \p at that leads to
    /// \p other, as a walk of that list finds it; null when either is null.
    /// Both must be vertices of the graph. Costs O(1) when the index is
    /// trusted at \p generation and the list (for kind 0) or the list of kind
    /// 0 of \p other (for other kinds) has a row, else the walk's.
    Record* Find(const Vertex* at, int kind, const Vertex* other, unsigned long generation) const {
        if (at == nullptr || other == nullptr) {
            return nullptr;
        }
        return Lookup(at, kind, other, Trusted(generation));
    }

    /// Inserts a record from \p from to \p to, made by \p make with null
    /// links, at the end of the list of kind 0 of \p from and of the list of
    /// kind kSecond of \p to; counts it in \p count and returns 1. Returns 2
    /// when a record of the list of kind 0 of \p from leads to \p to (as Find
    /// answers), and 0 when either is null or, without kLoops, when \p from
    /// is \p to; nothing changes then. Reads the index anew first (Rebuild)
    /// when the graph's \p generation moved on since it was read. Costs O(1)
    /// with the index trusted (plus O(Count + d) when a list gets its row),
    /// else O(length of both lists). Throws what \p make throws, or
    /// ExceptionInfo(\p overflow) when a row cannot be allocated, with
    /// nothing changed.
    template <class Make>
    int Insert(Vertex* first, unsigned long generation, Vertex* from, Vertex* to, int& count,
               const char* overflow, Make make) {
        if (from == nullptr || to == nullptr) {
            return 0;
        }
        if (Slots::kUsed && unique_ && seen_ != generation) {
            Rebuild(first, generation);
        }
        const bool indexed = Trusted(generation);
        Record** fromEnd = nullptr;
        Record** toEnd = nullptr;
        if (indexed) {
            if (Lookup(from, 0, to, true) != nullptr) {
                return 2;
            }
            fromEnd = End(from, 0);
            toEnd = End(to, Lists::kSecond);
        } else if (WalkToEnds(from, to, fromEnd, toEnd) != nullptr) {
            return 2;
        }
        if (!Lists::kLoops && from == to) {
            return 0;
        }
        std::unique_ptr<Record*[]> fromRow = indexed ? RowWanted(from, overflow) : nullptr;
        std::unique_ptr<Record*[]> toRow =
            indexed && Lists::kSecond == 0 ? RowWanted(to, overflow) : nullptr;
        Record* record = make();
        *fromEnd = record;
        *toEnd = record;
        ++count;
        if (indexed) {
            Note(from, 0, record, to, std::move(fromRow));
            Note(to, Lists::kSecond, record, from, std::move(toRow));
            assert(ListsAgree(from) && ListsAgree(to));
        }
        return 1;
    }

    /// Reads the whole index anew from the vertex list from \p first and
    /// their lists, and takes \p generation as the one it is read at.
    /// Where names repeat, the first vertex of a name is the index's, and
    /// only the walks answer until the index is read again. Costs O(V + E)
    /// plus O(Count) per row; rows are made by Insert only.
    void Rebuild(Vertex* first, unsigned long generation) {
        rows_.ClearRows();
        Reset(generation);
        if constexpr (!Slots::kUsed) {
            return;
        }
        // For each slot, the last vertex whose list of kind 0 led there.
        const Vertex* ledFrom[Slots::kCount] = {};
        for (Vertex* x = first; x != nullptr; x = x->Next) {
            const std::size_t s = SlotOf(x);
            if (byName_[s] != nullptr) {
                unique_ = false;
                continue;
            }
            byName_[s] = x;
            for (int kind = 0; kind < Lists::kKinds; ++kind) {
                int length = 0;
                for (Record* r = Lists::First(x, kind); r != nullptr; r = Lists::Next(r, x, kind)) {
                    tails_[kind][s] = r;
                    ++length;
                    if (kind == 0) {
                        const Vertex*& led = ledFrom[SlotOf(Lists::Far(r, x, 0))];
                        pairsUnique_ = pairsUnique_ && led != x;
                        led = x;
                    }
                }
                if (kind == 0) {
                    rows_.Length(s) = length;
                }
            }
            if (Record** row = rows_.Row(s)) {
                FillRow(x, row);
            }
        }
        assert(AllAgree(first, generation));
    }

    /// Forgets everything, the rows' memory included, for a graph left empty
    /// at \p generation. Costs O(Count).
    void Forget(unsigned long generation) {
        rows_.Forget();
        Reset(generation);
    }

    /// Whether the whole index agrees with walks of the vertex list from
    /// \p first and their lists (the lists only when the index is trusted at
    /// \p generation), for the debug builds' checks. Costs O(V + E + Count).
    bool AllAgree(const Vertex* first, unsigned long generation) const {
        if (!NamesAgree(first)) {
            return false;
        }
        if (!Trusted(generation)) {
            return true;
        }
        for (const Vertex* x = first; x != nullptr; x = x->Next) {
            if (!ListsAgree(x)) {
                return false;
            }
        }
        return true;
    }

    /// Exchanges the contents of two indexes, as their graphs exchange their
    /// lists. Costs O(Count).
    void Swap(ListIndex& other) {
        std::swap(byName_, other.byName_);
        std::swap(tails_, other.tails_);
        rows_.Swap(other.rows_);
        std::swap(seen_, other.seen_);
        std::swap(unique_, other.unique_);
        std::swap(pairsUnique_, other.pairsUnique_);
    }

private:
    using Slots = NameSlots<Name>;

    Vertex* byName_[Slots::kCount] = {};
    Record* tails_[Lists::kKinds][Slots::kCount] = {}; // Null for an empty list.
    AdjacencyRows<Record, Slots::kCount> rows_;        // Of the lists of kind 0.
    unsigned long seen_ = 0;                           // The generation the index was read at.
    bool unique_ = true;                               // No two vertices of the list share a name.
    bool pairsUnique_ = true; // No two records of one list of kind 0 lead to one vertex.

    static std::size_t SlotOf(const Vertex* v) { return Slots::Of(v->Data); }

    void Reset(unsigned long generation) {
        std::fill(std::begin(byName_), std::end(byName_), nullptr);
        for (auto& tails : tails_) {
            std::fill(std::begin(tails), std::end(tails), nullptr);
        }
        seen_ = generation;
        unique_ = true;
        pairsUnique_ = true;
    }

    // Find, with the index trusted or not as the caller decided. Another
    // kind's list holds the records that lead to \p at from the vertices at
    // the far ends, each in the list of kind 0 of that vertex: with every
    // pair once, the row of \p other answers for it.
    Record* Lookup(const Vertex* at, int kind, const Vertex* other, bool trusted) const {
        assert(!trusted || (byName_[SlotOf(at)] == at && byName_[SlotOf(other)] == other));
        const Vertex* from = kind == 0 ? at : other;
        const Vertex* to = kind == 0 ? other : at;
        if (trusted && (kind == 0 || pairsUnique_) && (Lists::kLoops || from != to)) {
            if (Record* const* row = rows_.Row(SlotOf(from))) {
                return row[SlotOf(to)];
            }
        }
        for (Record* r = Lists::First(at, kind); r != nullptr; r = Lists::Next(r, at, kind)) {
            if (Lists::Leads(r, kind, other)) {
                return r;
            }
        }
        return nullptr;
    }

    // One walk of the list of kind 0 of \p from looks for a record leading
    // to \p to, as Lookup's walk does, and finds the list's end; the list of
    // \p to that a new record joins is walked to its end alongside. The two
    // walks do not depend on each other, so the processor can wait for the
    // records of both lists at once: at full degree the records of a list
    // lie far apart in memory and each step would otherwise wait alone.
    // Answers the record found, or null with the two ends set.
    static Record* WalkToEnds(Vertex* from, Vertex* to, Record**& fromEnd, Record**& toEnd) {
        fromEnd = &Lists::First(from, 0);
        toEnd = &Lists::First(to, Lists::kSecond);
        while (*fromEnd != nullptr || *toEnd != nullptr) {
            if (*fromEnd != nullptr) {
                if (Lists::Leads(*fromEnd, 0, to)) {
                    return *fromEnd;
                }
                fromEnd = &Lists::Next(*fromEnd, from, 0);
            }
            if (*toEnd != nullptr) {
                toEnd = &Lists::Next(*toEnd, to, Lists::kSecond);
            }
        }
        return nullptr;
    }

    // The link field that ends the list of kind \p kind of \p v, from its
    // tail.
    Record** End(Vertex* v, int kind) {
        Record* tail = tails_[kind][SlotOf(v)];
        return tail == nullptr ? &Lists::First(v, kind) : &Lists::Next(tail, v, kind);
    }

    // A new row for the list of kind 0 of \p v when one more record makes
    // it long and it has none, else null.
    std::unique_ptr<Record* []> RowWanted(const Vertex* v, const char* overflow) {
        const std::size_t s = SlotOf(v);
        return rows_.Wants(s, rows_.Length(s) + 1) ? rows_.NewRow(overflow) : nullptr;
    }

    // Enters \p record, just appended to the list of kind \p kind of \p v
    // and leading to \p far, as that list's tail, and for kind 0 in its
    // length and row; \p made, when not null, becomes the row.
    void Note(Vertex* v, int kind, Record* record, const Vertex* far,
              std::unique_ptr<Record*[]> made) {
        const std::size_t s = SlotOf(v);
        tails_[kind][s] = record;
        if (kind != 0) {
            return;
        }
        ++rows_.Length(s);
        if (made != nullptr) {
            FillRow(v, made.get());
            rows_.Install(s, std::move(made));
        } else if (Record** row = rows_.Row(s)) {
            Record*& entry = row[SlotOf(far)];
            entry = entry != nullptr ? entry : record;
        }
    }

    // Enters into \p row the first record of the list of kind 0 of \p x
    // leading to each vertex.
    static void FillRow(const Vertex* x, Record** row) {
        for (Record* r = Lists::First(x, 0); r != nullptr; r = Lists::Next(r, x, 0)) {
            Record*& entry = row[SlotOf(Lists::Far(r, x, 0))];
            entry = entry != nullptr ? entry : r;
        }
    }

    // Whether the index by name holds the first vertex of each name of the
    // vertex list from \p first, and nothing else.
    bool NamesAgree(const Vertex* first) const {
        if constexpr (Slots::kUsed) {
            const Vertex* walked[Slots::kCount] = {};
            for (const Vertex* x = first; x != nullptr; x = x->Next) {
                const Vertex*& entry = walked[SlotOf(x)];
                entry = entry != nullptr ? entry : x;
            }
            return std::equal(std::begin(walked), std::end(walked), std::begin(byName_));
        }
        return true;
    }

    // Whether the tails of the lists of \p x, the length of its list of kind
    // 0 and its row agree with walks of the lists.
    bool ListsAgree(const Vertex* x) const {
        const std::size_t s = SlotOf(x);
        for (int kind = 0; kind < Lists::kKinds; ++kind) {
            const Record* last = nullptr;
            int length = 0;
            for (Record* r = Lists::First(x, kind); r != nullptr; r = Lists::Next(r, x, kind)) {
                last = r;
                ++length;
            }
            if (tails_[kind][s] != last || (kind == 0 && rows_.Length(s) != length)) {
                return false;
            }
        }
        if (Record* const* row = rows_.Row(s)) {
            Record* walked[Slots::kCount] = {};
            FillRow(x, walked);
            return std::equal(std::begin(walked), std::end(walked), row);
        }
        return true;
    }
};

#endif
