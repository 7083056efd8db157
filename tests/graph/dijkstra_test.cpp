#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace undirected_test;

// Every Flag and Mark of g, which the search must leave at 0.
bool ScratchFieldsClear(Graph& g) {
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        if (v->Flag != 0) {
            return false;
        }
    }
    for (const Edge* e : EdgesOf(g)) {
        if (e->Mark != 0) {
            return false;
        }
    }
    return true;
}

// Vertices P, Q, R, S, T and the edges P,Q,4, P,R,1, R,Q,2, Q,S,1, R,S,5,
// P,T,3 in this order.
void FillFiveVertexGraph(Graph& g) {
    Fill(
        g, "PQRST",
        {{'P', 'Q', 4}, {'P', 'R', 1}, {'R', 'Q', 2}, {'Q', 'S', 1}, {'R', 'S', 5}, {'P', 'T', 3}});
}

// Result graphs holding earlier contents, which a run replaces.
void FillEarlierResults(Graph& distances, Digraph& pathTree) {
    Fill(distances, "ZY", {{'Z', 'Y', 7}});
    ASSERT_EQ(pathTree.InsertVertex('Z'), 1);
    ASSERT_EQ(pathTree.InsertEdge('Z', 'Z', 7), 1);
}

constexpr const char* kEarlierDistances = "2/1 Z:ZY=7 Y:ZY=7";
constexpr const char* kEarlierPathTree = "1/1 Z>ZZ=7<ZZ=7";

TEST(DijkstraTest, FiveVertexGraph) {
    Graph g;
    FillFiveVertexGraph(g);
    const std::string graph = Describe(g);
    Graph distances;
    Digraph pathTree;
    FillEarlierResults(distances, pathTree);
    EXPECT_EQ(g.GetMiniPathTree('P', distances, pathTree), 1);
    // P-S comes last: S gets its first distance through R.
    EXPECT_EQ(Describe(distances), "5/4 P:PQ=3,PR=1,PT=3,PS=4 Q:PQ=3 R:PR=1 S:PS=4 T:PT=3");
    // Arcs added P->Q, P->R, P->T, R->Q, R->S, Q->S; the last arc into a
    // vertex comes from its predecessor on the shortest path.
    EXPECT_EQ(Describe(pathTree),
              "5/6 P>PQ=4,PR=1,PT=3< Q>QS=1<PQ=4,RQ=2 R>RQ=2,RS=5<PR=1 S><RS=5,QS=1 T><PT=3");
    EXPECT_EQ(Describe(g), graph);
    EXPECT_TRUE(ScratchFieldsClear(g));
}

TEST(DijkstraTest, AbsentStartVertexAnswersZeroAndLeavesTheResults) {
    Graph g;
    FillFiveVertexGraph(g);
    Graph distances;
    Digraph pathTree;
    FillEarlierResults(distances, pathTree);
    EXPECT_EQ(g.GetMiniPathTree('X', distances, pathTree), 0);
    EXPECT_EQ(Describe(distances), kEarlierDistances);
    EXPECT_EQ(Describe(pathTree), kEarlierPathTree);

    Graph empty;
    EXPECT_EQ(empty.GetMiniPathTree('P', distances, pathTree), 0);
    EXPECT_EQ(Describe(distances), kEarlierDistances);
    EXPECT_EQ(Describe(pathTree), kEarlierPathTree);
}

TEST(DijkstraTest, EdgeCases) {
    const std::string kMax = std::to_string(INT_MAX);
    const std::string kMin = std::to_string(INT_MIN);
    const struct {
        const char* name;
        const char* vertices;
        std::vector<TypedEdge> edges;
        char start;
        std::string distances;
        std::string pathTree;
    } cases[] = {
        {"a single vertex", "P", {}, 'P', "1/0 P:", "1/0 P><"},
        {"a start vertex without edges",
         "ABC",
         {{'B', 'C', 1}},
         'A',
         "3/0 A: B: C:",
         "3/0 A>< B>< C><"},
        // The start vertex comes first, the others keep their order; A and B
        // are never reached.
        {"two parts",
         "ABCDE",
         {{'A', 'B', 2}, {'C', 'D', 1}, {'D', 'E', 1}, {'C', 'E', 5}},
         'D',
         "5/2 D:DC=1,DE=1 A: B: C:DC=1 E:DE=1",
         "5/2 D>DC=1,DE=1< A>< B>< C><DC=1 E><DE=1"},
        // B and C both at 1: B, first in vertex order though A-C was typed
        // first, is settled first and D gets 2 through it; through C, D would get 2 again, which
        // changes nothing.
        {"equal tentative distances",
         "ABCD",
         {{'A', 'C', 1}, {'A', 'B', 1}, {'B', 'D', 1}, {'C', 'D', 1}},
         'A',
         "4/3 A:AB=1,AC=1,AD=2 B:AB=1 C:AC=1 D:AD=2",
         "4/3 A>AB=1,AC=1< B>BD=1<AB=1 C><AC=1 D><BD=1"},
        // B is settled at 1 and stays there, although A-C-B has length -2.
        {"negative weights",
         "ABC",
         {{'A', 'B', 1}, {'A', 'C', 3}, {'C', 'B', -5}},
         'A',
         "3/2 A:AB=1,AC=-4 B:AB=1 C:AC=-4",
         "3/3 A>AB=1,AC=3< B>BC=-5<AB=1 C><AC=3,BC=-5"},
        // 1 + max and max + max both stay at max; the second is then no
        // improvement.
        {"sums held at the largest int",
         "ABCD",
         {{'A', 'B', INT_MAX}, {'B', 'C', INT_MAX}, {'A', 'D', 1}, {'D', 'C', INT_MAX}},
         'A',
         "4/3 A:AB=" + kMax + ",AD=1,AC=" + kMax + " B:AB=" + kMax + " C:AC=" + kMax + " D:AD=1",
         "4/3 A>AB=" + kMax + ",AD=1< B><AB=" + kMax + " C><DC=" + kMax + " D>DC=" + kMax +
             "<AD=1"},
        {"sums held at the smallest int",
         "ABC",
         {{'A', 'B', INT_MIN}, {'B', 'C', -1}},
         'A',
         "3/2 A:AB=" + kMin + ",AC=" + kMin + " B:AB=" + kMin + " C:AC=" + kMin,
         "3/2 A>AB=" + kMin + "< B>BC=-1<AB=" + kMin + " C><BC=-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g;
        Fill(g, c.vertices, c.edges);
        const std::string graph = Describe(g);
        Graph distances;
        Digraph pathTree;
        FillEarlierResults(distances, pathTree);
        EXPECT_EQ(g.GetMiniPathTree(c.start, distances, pathTree), 1);
        EXPECT_EQ(Describe(distances), c.distances);
        EXPECT_EQ(Describe(pathTree), c.pathTree);
        EXPECT_EQ(Describe(g), graph);
    }
}

TEST(DijkstraTest, EveryFailedAllocationPassesOutAndLeaksNothing) {
    Graph g;
    FillFiveVertexGraph(g);
    const std::string graph = Describe(g);
    const std::vector<std::string> texts = TextsAtEachAllocation([&](unsigned long n) {
        Graph distances;
        Digraph pathTree;
        FillEarlierResults(distances, pathTree);
        const ExceptionInfo thrown =
            ThrownWhenFailingAt(n, [&] { g.GetMiniPathTree('P', distances, pathTree); });
        EXPECT_EQ(Describe(g), graph) << n;
        if (thrown.Message[0] == '\0') {
            EXPECT_EQ(Describe(distances), "5/4 P:PQ=3,PR=1,PT=3,PS=4 Q:PQ=3 R:PR=1 S:PS=4 T:PT=3");
        }
        return thrown;
    });
    const std::vector<std::string> allowed = {
        "Class CDoubleLinkList:Constructor:Memory Overflow",
        "Class DoubleListItr:Insert:Memory Overflow",
        "Class StdGraph:InsertVertex:Memory Overflow",
        "Class StdGraph:InsertEdge:Memory Overflow",
        "Class StdDirtectedGraph:InsertVertex:Memory Overflow",
        "Class StdDirtectedGraph:InsertEdge:Memory Overflow",
    };
    for (const std::string& text : texts) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), text), allowed.end()) << text;
    }
}

} // namespace
