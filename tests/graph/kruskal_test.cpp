#include "graph/std_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace undirected_test;

// The clock's seconds cut to their low 32 bits, as a stamp.
int ClockStamp() {
    return static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::vector<int> MarksOf(Graph& g) {
    std::vector<int> marks;
    for (const Edge* e : EdgesOf(g)) {
        marks.push_back(e->Mark);
    }
    return marks;
}

// Vertices P, Q, R, S and the edges P,Q,1, Q,R,1, P,R,1, R,S,2 in this order.
class KruskalTriangleWithTail : public ::testing::Test {
protected:
    void SetUp() override {
        Fill(g, "PQRS", {{'P', 'Q', 1}, {'Q', 'R', 1}, {'P', 'R', 1}, {'R', 'S', 2}});
    }

    // Runs the operation into a tree holding an earlier graph and checks all
    // that the run shows: the lines, the result, the tree, the graph.
    void RunAndCheck() {
        Graph tree;
        Fill(tree, "ZY", {{'Z', 'Y', 7}});
        OutputCapture cap;
        EXPECT_EQ(g.GetMiniSpanningTree(tree, cap.Out()), 1);
        // Q-R before P-Q although P-Q was typed first: the order of the sort.
        EXPECT_EQ(cap.Text(), "Find a Link: Q with R Cost:1\n"
                              "Find a Link: P with Q Cost:1\n"
                              "Find a Link: R with S Cost:2\n");
        // The tree edges keep their orientation; the copy walks the local tree
        // (Q-R, P-Q, R-S added in this order) vertex by vertex.
        EXPECT_EQ(Describe(tree), "4/3 P:PQ=1 Q:PQ=1,QR=1 R:QR=1,RS=2 S:RS=2");
        EXPECT_EQ(Describe(g), kGraph);
    }

    static constexpr const char* kGraph = "4/4 P:PQ=1,PR=1 Q:PQ=1,QR=1 R:QR=1,PR=1,RS=2 S:RS=2";
    Graph g;
};

TEST_F(KruskalTriangleWithTail, PrintsTheLinksAndCopiesTheTree) {
    const int before = ClockStamp();
    RunAndCheck();
    const int after = ClockStamp();
    // Every edge carries the stamp of the run: the clock's seconds.
    const std::vector<int> marks = MarksOf(g);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), marks[0]), 4);
    EXPECT_TRUE(marks[0] == before || marks[0] == after) << marks[0];
}

TEST_F(KruskalTriangleWithTail, RunTwiceGathersEveryEdgeBothTimes) {
    // Both runs fall into one second as a rule: the second one meets its
    // clock stamp on every edge.
    RunAndCheck();
    const std::vector<int> first = MarksOf(g);
    RunAndCheck();
    const std::vector<int> second = MarksOf(g);
    EXPECT_EQ(std::count(second.begin(), second.end(), second[0]), 4);
    EXPECT_NE(second[0], first[0]);
}

TEST_F(KruskalTriangleWithTail, EdgesAlreadyCarryingTheClockStampAreGathered) {
    // The stamps of this second and the next two, in case the clock moves on
    // before the run reads it.
    const int now = ClockStamp();
    const std::vector<int> old = {now, now + 1, now + 2, now};
    std::vector<Edge*> edges = EdgesOf(g);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i]->Mark = old[i];
    }
    RunAndCheck();
    const std::vector<int> marks = MarksOf(g);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), marks[0]), 4);
    EXPECT_EQ(std::count(old.begin(), old.end(), marks[0]), 0);
}

TEST(KruskalTest, GraphWithoutVerticesAnswersZeroAndLeavesTheTree) {
    Graph g;
    Graph tree;
    Fill(tree, "ZY", {{'Z', 'Y', 7}});
    OutputCapture cap;
    EXPECT_EQ(g.GetMiniSpanningTree(tree, cap.Out()), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(Describe(tree), "2/1 Z:ZY=7 Y:ZY=7");
}

TEST(KruskalTest, SpanningForests) {
    const struct {
        const char* name;
        const char* vertices;
        std::vector<TypedEdge> edges;
        const char* lines;
        const char* tree;
    } cases[] = {
        {"vertices without edges", "BAC", {}, "", "3/0 B: A: C:"},
        {"a single vertex", "A", {}, "", "1/0 A:"},
        // Sorted C-D, E-D, C-E, B-A. The tree never gets 4 edges, so the walk
        // goes to the end of the array and takes its last edge. Names print in
        // the edge's own order.
        {"two parts",
         "ABCDE",
         {{'E', 'D', 2}, {'C', 'D', 1}, {'C', 'E', 3}, {'B', 'A', 9}},
         "Find a Link: C with D Cost:1\n"
         "Find a Link: E with D Cost:2\n"
         "Find a Link: B with A Cost:9\n",
         "5/3 A:BA=9 B:BA=9 C:CD=1 D:CD=1,ED=2 E:ED=2"},
        {"negative weights first",
         "ABC",
         {{'A', 'B', 0}, {'B', 'C', -3}, {'A', 'C', -1}},
         "Find a Link: B with C Cost:-3\n"
         "Find a Link: A with C Cost:-1\n",
         "3/2 A:AC=-1 B:BC=-3 C:AC=-1,BC=-3"},
        // C-D completes the tree: A-C, B-D and A-D come later and are not
        // printed; the tree has V - 1 edges.
        {"stop at the edge that completes the tree",
         "ABCD",
         {{'A', 'B', 1}, {'B', 'C', 2}, {'C', 'D', 3}, {'A', 'C', 4}, {'B', 'D', 5}, {'A', 'D', 6}},
         "Find a Link: A with B Cost:1\n"
         "Find a Link: B with C Cost:2\n"
         "Find a Link: C with D Cost:3\n",
         "4/3 A:AB=1 B:AB=1,BC=2 C:BC=2,CD=3 D:CD=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g;
        Fill(g, c.vertices, c.edges);
        const std::string graph = Describe(g);
        Graph tree;
        Fill(tree, "Z", {});
        OutputCapture cap;
        EXPECT_EQ(g.GetMiniSpanningTree(tree, cap.Out()), 1);
        EXPECT_EQ(cap.Text(), c.lines);
        EXPECT_EQ(Describe(tree), c.tree);
        EXPECT_EQ(Describe(g), graph);
    }
}

TEST_F(KruskalTriangleWithTail, EveryFailedAllocationPassesOutAndLeaksNothing) {
    const std::string kComplete = "Find a Link: Q with R Cost:1\n"
                                  "Find a Link: P with Q Cost:1\n"
                                  "Find a Link: R with S Cost:2\n";
    const std::vector<std::string> texts = TextsAtEachAllocation([&](unsigned long n) {
        Graph input;
        Fill(input, "PQRS", {{'P', 'Q', 1}, {'Q', 'R', 1}, {'P', 'R', 1}, {'R', 'S', 2}});
        Graph tree;
        Fill(tree, "Z", {});
        OutputCapture cap;
        const ExceptionInfo thrown =
            ThrownWhenFailingAt(n, [&] { input.GetMiniSpanningTree(tree, cap.Out()); });
        // The input keeps its shape (only Marks change), the lines printed
        // are a beginning of the complete run's, and the caller's tree
        // changes only when the run completes.
        EXPECT_EQ(Describe(input), kGraph) << n;
        if (thrown.Message[0] == '\0') {
            EXPECT_EQ(cap.Text(), kComplete);
            EXPECT_EQ(Describe(tree), "4/3 P:PQ=1 Q:PQ=1,QR=1 R:QR=1,RS=2 S:RS=2");
        } else {
            EXPECT_EQ(kComplete.compare(0, cap.Text().size(), cap.Text()), 0) << n;
            EXPECT_EQ(Describe(tree), "1/0 Z:") << n;
        }
        return thrown;
    });
    const std::vector<std::string> allowed = {
        "Class CDoubleLinkList:Constructor:Memory Overflow",
        "Class DoubleListItr:Insert:Memory Overflow",
        "Class StdGraph:GetMiniSpanningTree:Memory Overflow",
        "Class CStdUFSet:Constructor:Memory Overflow",
        "Class StdGraph:InsertVertex:Memory Overflow",
        "Class StdGraph:InsertEdge:Memory Overflow",
    };
    for (const std::string& text : texts) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), text), allowed.end()) << text;
    }
}

} // namespace
