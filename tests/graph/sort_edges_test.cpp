#include "graph/sort_edges.h"

#include "tests/graph/undirected_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace undirected_test;

// Free-standing edge records with a letter each, so that equal weights can be
// told apart, and the array of references that the sort rearranges.
class LabelledEdges {
public:
    // "3a,1b" makes the records 3a and 1b and the array in that order.
    explicit LabelledEdges(const std::string& list) {
        std::istringstream in(list);
        std::string item;
        while (std::getline(in, item, ',')) {
            labels_.push_back(item.back());
            records_.push_back(Edge{nullptr, nullptr, 0, nullptr, nullptr,
                                    std::stoi(item.substr(0, item.size() - 1))});
        }
        for (Edge& record : records_) {
            array_.push_back(&record);
        }
    }

    Edge** Array() { return array_.data(); }
    unsigned int Count() const { return static_cast<unsigned int>(array_.size()); }

    // The array as weights and letters, e.g. "1b,3a".
    std::string Text() const {
        std::string text;
        for (const Edge* e : array_) {
            text += (text.empty() ? "" : ",") + std::to_string(e->Weight) + LabelOf(e);
        }
        return text;
    }

    // Whether the array holds every record once.
    bool IsPermutation() const {
        std::vector<const Edge*> sorted(array_.begin(), array_.end());
        std::vector<const Edge*> all;
        for (const Edge& record : records_) {
            all.push_back(&record);
        }
        std::sort(sorted.begin(), sorted.end());
        return sorted == all;
    }

private:
    char LabelOf(const Edge* e) const { return labels_[e - records_.data()]; }

    std::vector<char> labels_;
    std::vector<Edge> records_;
    std::vector<Edge*> array_;
};

TEST(SortEdgesTest, OrdersByWeightWithTheFixedOrderOfEqualWeights) {
    const struct {
        const char* input;
        const char* result;
    } cases[] = {
        // Equal weights: every scan stops at the pivot's weight.
        {"1a,1b", "1b,1a"},
        {"5x,5y,5z", "5z,5x,5y"},
        {"3a,1b,3c,2d,3e", "1b,2d,3e,3a,3c"},
        {"2p,1q,2r,1s", "1q,1s,2p,2r"},
        {"7a,3b,7c,3d,7e,3f", "3d,3f,3b,7e,7a,7c"},
        {"4a,4b,4c,4d,4e,4f", "4d,4f,4e,4a,4b,4c"},
        // One entry, and input already strictly ascending: unchanged.
        {"5a", "5a"},
        {"-3a,0b,2c,5d,9e", "-3a,0b,2c,5d,9e"},
        // Negative weights come before 0 and the positive ones.
        {"0a,-2b,5c,-7d,3e", "-7d,-2b,0a,3e,5c"},
        {"9a,5b,2c,0d,-3e", "-3e,0d,2c,5b,9a"},
    };
    for (const auto& c : cases) {
        LabelledEdges edges(c.input);
        EXPECT_EQ(SortEdges(edges.Count(), edges.Array()), 1) << c.input;
        EXPECT_EQ(edges.Text(), c.result) << c.input;
    }
}

TEST(SortEdgesTest, NothingToSortAnswersZeroAndTouchesNothing) {
    LabelledEdges edges("2a,1b");
    const long before = alloc_failure::Outstanding();
    EXPECT_EQ(SortEdges(0u, edges.Array()), 0);
    EXPECT_EQ(edges.Text(), "2a,1b");
    EXPECT_EQ((SortEdges<char, int>(2u, nullptr)), 0);
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

TEST(SortEdgesTest, SortsSeededRandomArrays) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const int size = std::uniform_int_distribution<int>(1, 80)(random);
        std::uniform_int_distribution<int> weight(-3, 3);
        std::string list;
        for (int i = 0; i < size; ++i) {
            list += (i == 0 ? "" : ",") + std::to_string(weight(random)) + 'a';
        }
        LabelledEdges edges(list);
        ASSERT_EQ(SortEdges(edges.Count(), edges.Array()), 1);
        EXPECT_TRUE(edges.IsPermutation()) << list;
        EXPECT_TRUE(
            std::is_sorted(edges.Array(), edges.Array() + edges.Count(),
                           [](const Edge* a, const Edge* b) { return a->Weight < b->Weight; }))
            << list;
    }
}

TEST(SortEdgesTest, EveryFailedAllocationPassesOutAndReleasesTheStacks) {
    const std::vector<std::string> texts = TextsAtEachAllocation([](unsigned long n) {
        LabelledEdges edges("4a,4b,4c,4d,4e,4f");
        const ExceptionInfo thrown =
            ThrownWhenFailingAt(n, [&] { SortEdges(edges.Count(), edges.Array()); });
        // A failed push comes after a partition is complete: every reference
        // is still in the array once.
        EXPECT_TRUE(edges.IsPermutation()) << n;
        if (thrown.Message[0] == '\0') {
            EXPECT_EQ(edges.Text(), "4d,4f,4e,4a,4b,4c");
        }
        return thrown;
    });
    // Only the two stacks allocate.
    for (const std::string& text : texts) {
        EXPECT_TRUE(text == "Class CDoubleLinkList:Constructor:Memory Overflow" ||
                    text == "Class DoubleListItr:Insert:Memory Overflow")
            << text;
    }
}

} // namespace
