// Depth-first and breadth-first traversal forests of the directed graph: the
// printed lines, the number of trees and the flags left behind.
#include "tests/graph/directed_test_support.h"

#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace directed_test;

struct ForestCase {
    const char* label;
    const char* vertices; // in insertion order
    const char* arcs;     // in insertion order, see Build
    char start;
    const char* depthFirst;   // see ForestText
    const char* breadthFirst; // see ForestText
    int trees;
};

std::ostream& operator<<(std::ostream& out, const ForestCase& c) {
    return out << c.label;
}

class DirectedTraversal : public testing::TestWithParam<ForestCase> {};

// Runs both traversals twice in turn on one graph, as the demonstration runs
// them one after the other: each run must reset the marks of the one before.
TEST_P(DirectedTraversal, PrintsEachVertexOnceInForestOrder) {
    const ForestCase& c = GetParam();
    Graph g;
    Build(g, c.vertices, c.arcs);
    const std::string allReached(g.VertexCount, '1');
    for (int round = 0; round < 2; ++round) {
        for (Traversal op : {kDepthFirst, kBreadthFirst}) {
            const bool depth = op == kDepthFirst;
            SCOPED_TRACE(std::string(depth ? "depth-first" : "breadth-first") + ", round " +
                         std::to_string(round + 1));
            OutputCapture cap;
            EXPECT_EQ((g.*op)(c.start, cap.Out(), kSilent), c.trees);
            EXPECT_EQ(cap.Text(), ForestText(depth ? c.depthFirst : c.breadthFirst));
            EXPECT_EQ(Flags(g), allReached);
        }
    }
}

const char kExampleVertices[] = "PQRST";
const char kExampleArcs[] = "PQ PR QS RS SP TP";

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, DirectedTraversal,
    testing::Values(ForestCase{"FromT", kExampleVertices, kExampleArcs, 'T', "TPQSR", "TPQRS", 1},
                    ForestCase{"FromP", kExampleVertices, kExampleArcs, 'P', "PQSR|T", "PQRS|T",
                               2}),
    [](const testing::TestParamInfo<ForestCase>& info) { return info.param.label; });

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DirectedTraversal,
    testing::Values(
        ForestCase{"OneVertex", "A", "", 'A', "A", "A", 1},
        // Without arcs every vertex is a tree; the roots wrap around the list.
        ForestCase{"NoArcs", "XYZ", "", 'Z', "Z|X|Y", "Z|X|Y", 3},
        ForestCase{"ArcAgainstStart", "AB", "AB", 'B', "B|A", "B|A", 2},
        ForestCase{"ArcFromStart", "AB", "AB", 'A', "AB", "AB", 1},
        ForestCase{"SelfLoops", "AB", "AA AB BB", 'A', "AB", "AB", 1},
        ForestCase{"Cycle", "XYZ", "XY YZ ZX", 'Y', "YZX", "YZX", 1},
        // Later trees have arcs into earlier ones and print nothing twice.
        ForestCase{"ReachedByEarlierTree", "ABCD", "CD AD BA", 'C', "CD|A|B", "CD|A|B", 3},
        // A root taken after the wrap still grows a whole tree.
        ForestCase{"TreesAfterWrap", "ABCDE", "AB DE", 'D', "DE|AB|C", "DE|AB|C", 3},
        // Depth first follows A->B to its end before A->C; breadth first
        // prints all of A's heads before anything two steps away.
        ForestCase{"DeepVersusWide", "ABCDEF", "AB AC BD CE DF", 'A', "ABDFCE", "ABCDEF", 1},
        // D is reached twice but queued and printed once, when first reached.
        ForestCase{"TwoWaysToOneVertex", "ABCD", "AB AC BD CD", 'A', "ABDC", "ABCD", 1},
        // A vertex is printed from its first reaching arc, later ones pass.
        ForestCase{"ArcsBackToPath", "ABCD", "AB BA BC CA CB CD", 'A', "ABCD", "ABCD", 1}),
    [](const testing::TestParamInfo<ForestCase>& info) { return info.param.label; });

TEST(DirectedTraversalMissingStart, PrintsNothingAndClearsFlags) {
    for (Traversal op : {kDepthFirst, kBreadthFirst}) {
        Graph g;
        Build(g, kExampleVertices, kExampleArcs);
        for (Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
            v->Flag = 5;
        }
        OutputCapture cap;
        EXPECT_EQ((g.*op)('Z', cap.Out(), kSilent), 0);
        EXPECT_EQ(cap.Text(), "");
        EXPECT_EQ(Flags(g), "00000");
    }
}

TEST(DirectedTraversalMissingStart, EmptyGraphPrintsNothing) {
    for (Traversal op : {kDepthFirst, kBreadthFirst}) {
        Graph g;
        OutputCapture cap;
        EXPECT_EQ((g.*op)('A', cap.Out(), kSilent), 0);
        EXPECT_EQ(cap.Text(), "");
    }
}

} // namespace
