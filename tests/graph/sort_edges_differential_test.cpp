// SortEdges against the plain quicksort it must match entry for entry: the
// first entry of each range as pivot, both scans stopping at weights equal to
// it, every range partitioned. Recognising ascending ranges must not move a
// single reference, ties included.
#include "graph/sort_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Edge = StdEdge<char, int>;

// The plain algorithm, written out on std::vector: every range popped is
// partitioned, whatever its order.
void PlainSort(std::vector<Edge*>& a) {
    if (a.empty()) {
        return;
    }
    std::vector<std::pair<std::size_t, std::size_t>> pending{{0, a.size() - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        Edge* pivot = a[first];
        std::size_t lo = first;
        std::size_t hi = last;
        while (lo < hi) {
            while (lo < hi && a[hi]->Weight > pivot->Weight) {
                --hi;
            }
            if (lo < hi) {
                a[lo++] = a[hi];
            }
            while (lo < hi && a[lo]->Weight < pivot->Weight) {
                ++lo;
            }
            if (lo < hi) {
                a[hi--] = a[lo];
            }
        }
        a[lo] = pivot;
        if (lo > first + 1) {
            pending.push_back({first, lo - 1});
        }
        if (last > lo + 1) {
            pending.push_back({lo + 1, last});
        }
    }
}

// Sorts records of \p weights both ways and expects the same references in
// the same places.
void ExpectSameOrder(const std::vector<int>& weights, const std::string& what) {
    std::vector<Edge> records;
    for (int w : weights) {
        records.push_back(Edge{nullptr, nullptr, 0, nullptr, nullptr, w});
    }
    std::vector<Edge*> plain;
    for (Edge& record : records) {
        plain.push_back(&record);
    }
    std::vector<Edge*> sorted = plain;
    PlainSort(plain);
    ASSERT_EQ(SortEdges(static_cast<unsigned int>(sorted.size()), sorted.data()), 1) << what;
    EXPECT_EQ(sorted, plain) << what;
}

// Arrays of n entries in shapes that reach the check in every way: rising
// with and without ties, falling, flat, rising runs, one entry out of place.
std::vector<std::pair<std::string, std::vector<int>>> Shapes(int n) {
    std::vector<std::pair<std::string, std::vector<int>>> shapes;
    auto add = [&](const std::string& name, auto weightAt) {
        std::vector<int> w;
        for (int i = 0; i < n; ++i) {
            w.push_back(weightAt(i));
        }
        shapes.emplace_back(name + "/" + std::to_string(n), w);
    };
    add("rising", [](int i) { return i; });
    add("rising in pairs", [](int i) { return i / 2; });
    add("rising, tie at the end", [n](int i) { return i == n - 1 ? n - 2 : i; });
    add("rising, tie at the start", [](int i) { return i == 0 ? 1 : i; });
    add("falling", [n](int i) { return n - i; });
    add("flat", [](int) { return 7; });
    add("saw", [](int i) { return i % 5; });
    add("rising then falling", [n](int i) { return std::min(i, n - i); });
    add("rising, last first", [n](int i) { return i == 0 ? n : i; });
    add("rising, first last", [n](int i) { return i == n - 1 ? -1 : i; });
    add("rising, two swapped", [n](int i) {
        return i == n / 2 ? i + 1 : i == n / 2 + 1 ? i - 1 : i;
    });
    return shapes;
}

TEST(SortEdgesDifferential, AdversarialShapesSortAsThePlainAlgorithm) {
    for (int n : {1, 2, 3, 4, 5, 8, 17, 64, 301}) {
        for (const auto& [what, weights] : Shapes(n)) {
            ExpectSameOrder(weights, what);
        }
    }
}

TEST(SortEdgesDifferential, RandomArraysSortAsThePlainAlgorithm) {
    std::mt19937 random(77031);
    for (int round = 0; round < 3000; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 120)(random);
        // Narrow ranges make many ties; wide ones make rising runs rare but
        // sorted runs are spliced in below.
        const int spread = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 2 : 1000;
        std::uniform_int_distribution<int> weight(-spread, spread);
        std::vector<int> weights;
        for (int i = 0; i < n; ++i) {
            weights.push_back(weight(random));
        }
        if (round % 3 == 0) {
            const int from = std::uniform_int_distribution<int>(0, n - 1)(random);
            const int to = std::uniform_int_distribution<int>(from, n - 1)(random);
            std::sort(weights.begin() + from, weights.begin() + to + 1);
        }
        ExpectSameOrder(weights, "round " + std::to_string(round));
    }
}

} // namespace
