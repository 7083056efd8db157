// Rows of a graph's adjacency index: one row per vertex slot, made only for
// vertices whose list grows long, each holding for every other name slot the
// first record of that list leading to the vertex of that name.
//
// A row takes Count pointers, so rows only for long lists keep the index small
// on graphs where few vertices have many neighbours (a star, a tree); short
// lists are walked instead. A large graph's rows lie in the large blocks of
// its records' arena, beside the records (SlotArena::AllocateAside). The
// graph's index (graph/list_index.h) decides when a row may be trusted and
// keeps each row in step with its list; this class only holds the rows and
// the lists' lengths.
#ifndef QUORIN_GRAPH_ADJACENCY_ROWS_H
#define QUORIN_GRAPH_ADJACENCY_ROWS_H

#include "containers/guarded_new.h"
#include "containers/slot_arena.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

template <class Record, std::size_t Count> class AdjacencyRows {
    // Frees a row allocated alone; a row taken from an arena goes with the
    // arena's blocks.
    struct RowDeleter {
        bool alone = true;
        void operator()(Record** row) const {
            if (alone) {
                delete[] row;
            }
        }
    };

public:
    /// A row on its own: Count pointers to records, owned as made by NewRow.
    using OwnedRow = std::unique_ptr<Record*[], RowDeleter>;

    /// A list longer than this gets a row; shorter ones are walked as fast.
    static constexpr int kRowFrom = 16;

    /// The row of slot \p s, or null when it has none.
    Record* const* Row(std::size_t s) const { return rows_[s].get(); }
    Record** Row(std::size_t s) { return rows_[s].get(); }

    /// The length of the list of slot \p s as last recorded by the graph.
    int& Length(std::size_t s) { return lengths_[s]; }
    int Length(std::size_t s) const { return lengths_[s]; }

    /// Whether a list of slot \p s about to reach \p length records needs a
    /// row made for it.
    bool Wants(std::size_t s, int length) const { return length > kRowFrom && rows_[s] == nullptr; }

    /// A new row, all null: memory set aside in \p arena (the records' own
    /// blocks, which the row then shares and lives as long as) where the
    /// arena has room, else allocated alone; throws ExceptionInfo(\p
    /// overflow) when that fails.
    static OwnedRow NewRow(SlotArena& arena, const char* overflow) {
        if (void* aside = arena.AllocateAside(Count * sizeof(Record*))) {
            Record** row = static_cast<Record**>(aside);
            std::fill(row, row + Count, nullptr);
            return OwnedRow(row, RowDeleter{false});
        }
        return OwnedRow(GuardedNewArray<Record*>(overflow, Count));
    }

    /// Makes \p row the row of slot \p s.
    void Install(std::size_t s, OwnedRow row) { rows_[s] = std::move(row); }

    /// Empties every row and forgets the lengths, keeping the rows' memory.
    void ClearRows() {
        for (auto& row : rows_) {
            if (row != nullptr) {
                std::fill(row.get(), row.get() + Count, nullptr);
            }
        }
        std::fill(std::begin(lengths_), std::end(lengths_), 0);
    }

    /// Frees every row (those of an arena go with its blocks) and forgets
    /// the lengths. Must come before the arena that rows were taken from
    /// lets go of its blocks.
    void Forget() {
        for (auto& row : rows_) {
            row.reset();
        }
        std::fill(std::begin(lengths_), std::end(lengths_), 0);
    }

    void Swap(AdjacencyRows& other) {
        std::swap(rows_, other.rows_);
        std::swap(lengths_, other.lengths_);
    }

private:
    OwnedRow rows_[Count];
    int lengths_[Count] = {};
};

#endif
