// Rows of a graph's adjacency index: one row per vertex slot, made only for
// vertices whose list grows long, each holding for every other name slot the
// first record of that list leading to the vertex of that name.
//
// A row takes Count pointers, so rows only for long lists keep the index small
// on graphs where few vertices have many neighbours (a star, a tree); short
// lists are walked instead. The graph's index (graph/list_index.h) decides
// when a row may be trusted and keeps each row in step with its list; this
// class only holds the rows and the lists' lengths.
#ifndef QUORIN_GRAPH_ADJACENCY_ROWS_H
#define QUORIN_GRAPH_ADJACENCY_ROWS_H

#include "containers/guarded_new.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

template <class Record, std::size_t Count> class AdjacencyRows {
public:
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

    /// A new row, all null; throws ExceptionInfo(\p overflow) when it cannot
    /// be allocated.
    static std::unique_ptr<Record* []> NewRow(const char* overflow) {
        return std::unique_ptr<Record*[]>(GuardedNewArray<Record*>(overflow, Count));
    }

    /// Makes \p row the row of slot \p s.
    void Install(std::size_t s, std::unique_ptr<Record*[]> row) {
        rows_[s] = std::move(row);
    }

    /// Empties every row and forgets the lengths, keeping the rows' memory.
    void ClearRows() {
        for (auto& row : rows_) {
            if (row != nullptr) {
                std::fill(row.get(), row.get() + Count, nullptr);
            }
        }
        std::fill(std::begin(lengths_), std::end(lengths_), 0);
    }

    /// Frees every row and forgets the lengths.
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
    std::unique_ptr<Record*[]> rows_[Count];
    int lengths_[Count] = {};
};

#endif
