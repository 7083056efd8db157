#include "graph/std_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/fail_each_allocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Graph = StdGraph<char, int>;
using Vertex = Graph::Vertex;
using Edge = Graph::Edge;

// An edge as the names of IVex and JVex, e.g. "AB".
std::string EndNames(const Edge* e) {
    return {e->IVex->Data, e->JVex->Data};
}

// The incidence list of v, edge by edge, following the links directly.
std::vector<std::string> IncidenceList(const Vertex* v) {
    std::vector<std::string> list;
    for (const Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
        list.push_back(EndNames(e));
    }
    return list;
}

// The whole graph as text: counts, then each vertex in list order with its
// incidence list, e.g. "3/1 A:AB=1 B:AB=1 D:".
std::string Describe(const Graph& g) {
    std::string text = std::to_string(g.VertexCount) + "/" + std::to_string(g.EdgeCount);
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        text += std::string(" ") + v->Data + ":";
        for (const Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            text += (e == v->FirstEdge ? "" : ",") + EndNames(e) + "=" + std::to_string(e->Weight);
        }
    }
    return text;
}

void AddVertices(Graph& g, const std::string& names) {
    for (char name : names) {
        ASSERT_EQ(g.InsertVertex(name), 1) << name;
    }
}

struct EdgeStep {
    char first;
    char second;
    int weight;
    int result;
};

void InsertEdges(Graph& g, const std::vector<EdgeStep>& steps) {
    for (const EdgeStep& step : steps) {
        EXPECT_EQ(g.InsertEdge(step.first, step.second, step.weight), step.result)
            << step.first << "-" << step.second;
    }
}

// Vertices A, B, D and the edges A-B, A-D, B-D in this order.
class TriangleGraph : public ::testing::Test {
protected:
    void SetUp() override {
        AddVertices(g, "ABD");
        InsertEdges(g, {{'A', 'B', 1, 1}, {'A', 'D', 2, 1}, {'B', 'D', 3, 1}});
    }
    Edge* EdgeOf(char first, char second) {
        return g.GetEdge(g.FindVertex(first), g.FindVertex(second));
    }
    // What was allocated before the graph was made; comes before g.
    const long outstandingBefore = alloc_failure::Outstanding();
    Graph g;
};

TEST(StdGraphTest, InsertVertexRefusesEveryPresentName) {
    Graph g;
    const struct {
        char name;
        int result;
    } steps[] = {{'A', 1}, {'B', 1}, {'D', 1}, {'A', 0}, {'B', 0}, {'D', 0}, {'C', 1}};
    for (const auto& step : steps) {
        EXPECT_EQ(g.InsertVertex(step.name), step.result) << step.name;
    }
    EXPECT_EQ(Describe(g), "4/0 A: B: D: C:");
    const Vertex* c = g.FindVertex('C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Flag, 0);
    EXPECT_EQ(c->Next, nullptr);
    EXPECT_EQ(g.FindVertex('X'), nullptr);
}

TEST(StdGraphTest, InsertEdgeResults) {
    Graph empty;
    EXPECT_EQ(empty.InsertEdge('A', 'B', 1), 0);
    EXPECT_EQ(empty.InsertEdge('A', 'A', 1), 0);

    Graph g;
    AddVertices(g, "ABCD");
    InsertEdges(g, {
                       {'C', 'C', 9, 0}, // C has no edge yet: a self-loop is refused
                       {'A', 'B', 1, 1},
                       {'B', 'A', 5, 2}, // the other orientation exists
                       {'A', 'B', 7, 2},
                       {'A', 'X', 1, 0}, // missing second end
                       {'X', 'A', 1, 0}, // missing first end
                       {'X', 'Y', 1, 0},
                       {'A', 'A', 4, 2}, // GetEdge(A, A) finds A's first edge
                       {'A', 'D', 2, 1},
                       {'B', 'D', 3, 1},
                       {'C', 'C', 9, 0},
                   });
    EXPECT_EQ(Describe(g), "4/3 A:AB=1,AD=2 B:AB=1,BD=3 C: D:AD=2,BD=3");
    EXPECT_EQ(g.InsertEdge(g.FindVertex('A'), nullptr, 1), 0);
    EXPECT_EQ(g.InsertEdge(nullptr, g.FindVertex('C'), 1), 0);
}

TEST(StdGraphTest, NewEdgesGoToTheEndOfBothLists) {
    Graph g;
    AddVertices(g, "ABCD");
    // Mixed orientations: each list has to switch between ILink and JLink.
    InsertEdges(g, {{'C', 'A', 0, 1},
                    {'B', 'C', -4, 1},
                    {'A', 'B', 2, 1},
                    {'D', 'C', 3, 1},
                    {'A', 'D', 1, 1}});
    EXPECT_EQ(IncidenceList(g.FindVertex('A')), (std::vector<std::string>{"CA", "AB", "AD"}));
    EXPECT_EQ(IncidenceList(g.FindVertex('B')), (std::vector<std::string>{"BC", "AB"}));
    EXPECT_EQ(IncidenceList(g.FindVertex('C')), (std::vector<std::string>{"CA", "BC", "DC"}));
    EXPECT_EQ(IncidenceList(g.FindVertex('D')), (std::vector<std::string>{"DC", "AD"}));
    EXPECT_EQ(g.EdgeCount, 5);
    const Edge* ca = g.GetEdge(g.FindVertex('A'), g.FindVertex('C'));
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->Mark, 0);
    EXPECT_EQ(ca->Weight, 0);
}

TEST_F(TriangleGraph, IncidenceListsKeepInsertionOrder) {
    EXPECT_EQ(Describe(g), "3/3 A:AB=1,AD=2 B:AB=1,BD=3 D:AD=2,BD=3");
}

TEST_F(TriangleGraph, GetEdgeFindsEitherOrientation) {
    const Vertex* a = g.FindVertex('A');
    const Vertex* b = g.FindVertex('B');
    const Vertex* d = g.FindVertex('D');
    EXPECT_EQ(EndNames(g.GetEdge(a, b)), "AB");
    EXPECT_EQ(g.GetEdge(b, a), g.GetEdge(a, b));
    EXPECT_EQ(EndNames(g.GetEdge(d, b)), "BD");
    EXPECT_EQ(g.GetEdge(b, b), g.GetEdge(a, b)); // B's first edge
    EXPECT_EQ(EndNames(g.GetEdge(d, d)), "AD");
    EXPECT_EQ(g.GetEdge(a, nullptr), nullptr);

    Graph other;
    AddVertices(other, "AC");
    EXPECT_EQ(other.GetEdge(other.FindVertex('A'), other.FindVertex('C')), nullptr);
    EXPECT_EQ(other.GetEdge(other.FindVertex('A'), other.FindVertex('A')), nullptr);
}

TEST(StdGraphTest, GetNextEdgeWalksOnlyTheVertexOwnList) {
    Graph g;
    AddVertices(g, "ABCD");
    InsertEdges(g, {{'A', 'B', 1, 1}, {'C', 'D', 1, 1}, {'B', 'D', 1, 1}});
    const Vertex* a = g.FindVertex('A');
    const Vertex* b = g.FindVertex('B');
    const Vertex* d = g.FindVertex('D');
    const Edge* ab = g.GetEdge(a, b);
    const Edge* cd = g.GetEdge(d, g.FindVertex('C'));
    const Edge* bd = g.GetEdge(b, d);

    EXPECT_EQ(g.GetNextEdge(b, ab), bd);
    EXPECT_EQ(g.GetNextEdge(b, bd), nullptr);
    EXPECT_EQ(g.GetNextEdge(d, cd), bd);
    EXPECT_EQ(g.GetNextEdge(a, ab), nullptr);
    // C-D is not in A's list, although following its JLink would lead to B-D.
    EXPECT_EQ(g.GetNextEdge(a, cd), nullptr);
    EXPECT_EQ(g.GetNextEdge(b, cd), nullptr);
    EXPECT_EQ(g.GetNextEdge(a, nullptr), nullptr);

    const Graph& view = g;
    EXPECT_EQ(view.GetNextEdge(d, cd), bd);
}

TEST_F(TriangleGraph, GetWeightAnswersForEitherOrderOfNames) {
    ASSERT_EQ(g.InsertEdge('B', 'A', 8), 2);
    ASSERT_EQ(g.InsertVertex('C'), 1);
    const struct {
        char first;
        char second;
        int result;
        int weight;
    } cases[] = {
        {'A', 'B', 1, 1},   {'B', 'A', 1, 1},   {'D', 'B', 1, 3},   {'A', 'C', 0, -77},
        {'C', 'C', 0, -77}, {'A', 'X', 0, -77}, {'X', 'A', 0, -77},
    };
    const Graph& view = g;
    for (const auto& c : cases) {
        int weight = -77;
        EXPECT_EQ(view.GetWeight(c.first, c.second, weight), c.result) << c.first << c.second;
        EXPECT_EQ(weight, c.weight) << c.first << c.second;
    }
}

TEST_F(TriangleGraph, ClearEmptiesTheGraphAndFreesEveryRecord) {
    EXPECT_GT(alloc_failure::Outstanding(), outstandingBefore);
    g.Clear();
    // Every record and every block that held them is freed.
    EXPECT_EQ(alloc_failure::Outstanding(), outstandingBefore);
    EXPECT_EQ(g.Vertices, nullptr);
    EXPECT_EQ(Describe(g), "0/0");
    for (char name : {'A', 'B', 'D'}) {
        EXPECT_EQ(g.FindVertex(name), nullptr) << name;
    }
    g.Clear();
    EXPECT_EQ(Describe(g), "0/0");

    // The emptied graph is usable again.
    AddVertices(g, "DA");
    InsertEdges(g, {{'D', 'A', 5, 1}});
    EXPECT_EQ(Describe(g), "2/1 D:DA=5 A:DA=5");
}

TEST(StdGraphTest, DestructorFreesEveryRecord) {
    long before = alloc_failure::Outstanding();
    {
        Graph g;
        AddVertices(g, "ABCDE");
        InsertEdges(g, {{'E', 'A', 1, 1},
                        {'B', 'C', 1, 1},
                        {'D', 'A', 1, 1},
                        {'C', 'E', 1, 1},
                        {'A', 'C', 1, 1}});
        EXPECT_GT(alloc_failure::Outstanding(), before);
    }
    // Whatever blocks held the records, none is left.
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

TEST(StdGraphTest, CopyGraphKeepsOrientationWeightsAndWalkOrder) {
    Graph source;
    AddVertices(source, "ABC");
    InsertEdges(source, {{'B', 'C', 1, 1}, {'C', 'A', -2, 1}, {'A', 'B', 0, 1}});
    ASSERT_EQ(Describe(source), "3/3 A:CA=-2,AB=0 B:BC=1,AB=0 C:BC=1,CA=-2");
    source.FindVertex('B')->Flag = 5;
    source.GetEdge(source.FindVertex('A'), source.FindVertex('B'))->Mark = 7;

    Graph destination;
    AddVertices(destination, "DCE");
    InsertEdges(destination, {{'D', 'E', 4, 1}, {'C', 'E', 6, 1}});

    Graph& result = Graph::CopyGraph(source, destination);
    EXPECT_EQ(&result, &destination);
    // Walking A (CA, AB), then B (BC): the copy's lists follow that order.
    EXPECT_EQ(Describe(destination), "3/3 A:CA=-2,AB=0 B:AB=0,BC=1 C:CA=-2,BC=1");
    for (const Vertex* v = destination.Vertices; v != nullptr; v = v->Next) {
        EXPECT_EQ(v->Flag, 0) << v->Data;
        for (const Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            EXPECT_EQ(e->Mark, 0) << EndNames(e);
        }
    }
    EXPECT_EQ(Describe(source), "3/3 A:CA=-2,AB=0 B:BC=1,AB=0 C:BC=1,CA=-2");

    EXPECT_EQ(&Graph::CopyGraph(destination, destination), &destination);
    EXPECT_EQ(Describe(destination), "3/3 A:CA=-2,AB=0 B:AB=0,BC=1 C:CA=-2,BC=1");
}

TEST(StdGraphTest, CopyingAnEmptyGraphEmptiesTheDestination) {
    long before = alloc_failure::Outstanding();
    Graph source;
    {
        Graph destination;
        AddVertices(destination, "XY");
        InsertEdges(destination, {{'X', 'Y', 1, 1}});
        Graph::CopyGraph(source, destination);
        EXPECT_EQ(destination.Vertices, nullptr);
        EXPECT_EQ(Describe(destination), "0/0");
        EXPECT_EQ(alloc_failure::Outstanding(), before);
    }
}

// Fails each allocation of one copy in turn: the copy is built aside, so a
// failure leaves both graphs exactly as they were and nothing allocated.
TEST(StdGraphTest, CopyGraphFailingAtEachAllocationLeavesBothGraphsAsTheyWere) {
    Graph source;
    AddVertices(source, "ABC");
    InsertEdges(source, {{'B', 'C', 1, 1}, {'C', 'A', -2, 1}, {'A', 'B', 0, 1}});
    Graph destination;
    AddVertices(destination, "XY");
    InsertEdges(destination, {{'X', 'Y', 7, 1}});
    const std::string source_text = Describe(source);
    const std::string destination_text = Describe(destination);
    std::vector<std::string> seen;
    for (unsigned long n = 1; n < 100; ++n) {
        const long before = alloc_failure::Outstanding();
        bool threw = false;
        ExceptionInfo caught("");
        {
            alloc_failure::ScopedFailAt fail(n);
            try {
                Graph::CopyGraph(source, destination);
            } catch (const ExceptionInfo& error) {
                threw = true;
                caught = error;
            }
        }
        const long leaked = alloc_failure::Outstanding() - before;
        EXPECT_EQ(Describe(source), source_text);
        if (!threw) {
            EXPECT_EQ(Describe(destination), "3/3 A:CA=-2,AB=0 B:AB=0,BC=1 C:CA=-2,BC=1");
            break;
        }
        seen.emplace_back(caught.Message);
        EXPECT_EQ(Describe(destination), destination_text) << "allocation " << n;
        EXPECT_EQ(leaked, 0) << "allocation " << n;
    }
    // The vertices are copied first, then the edges, each kind into blocks
    // of its own: both kinds of allocation fail in turn, vertices first.
    const std::string vertexText = "Class StdGraph:InsertVertex:Memory Overflow";
    const std::string edgeText = "Class StdGraph:InsertEdge:Memory Overflow";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), vertexText);
    EXPECT_EQ(seen.back(), edgeText);
    EXPECT_TRUE(
        std::is_sorted(seen.begin(), seen.end(), [&](const std::string& a, const std::string& b) {
            return a == vertexText && b == edgeText;
        }));
    for (const std::string& text : seen) {
        EXPECT_TRUE(text == vertexText || text == edgeText) << text;
    }
}

// Records go into the graph's blocks, so an insertion allocates only when its
// block is full: every insertion of a run runs with its first allocation
// failing. One that fails must throw the text and leave the graph as it was,
// with nothing allocated; retried, it succeeds. The graph must then equal a
// twin built without failures, and each run must meet failures.
TEST_F(TriangleGraph, FailedAllocationThrowsAndLeavesTheGraphAsItWas) {
    const struct {
        const char* text;
        int count;
        int (*insert)(Graph&, int);
    } cases[] = {
        {"Class StdGraph:InsertVertex:Memory Overflow", 40,
         [](Graph& graph, int i) { return graph.InsertVertex(static_cast<char>('a' + i)); }},
        {"Class StdGraph:InsertEdge:Memory Overflow", 39,
         [](Graph& graph, int i) {
             return graph.InsertEdge(static_cast<char>('a' + i), static_cast<char>('a' + i + 1), i);
         }},
    };
    Graph twin;
    AddVertices(twin, "ABD");
    InsertEdges(twin, {{'A', 'B', 1, 1}, {'A', 'D', 2, 1}, {'B', 'D', 3, 1}});
    for (const auto& c : cases) {
        alloc_failure::ExpectFailedInsertionsChangeNothing(
            g, twin, c.text, c.count, c.insert, [](const Graph& graph) { return Describe(graph); });
    }
}

TEST(StdGraphTest, DestoryUnlinksFromTheMiddleOfBothLists) {
    Graph g;
    AddVertices(g, "ABCD");
    InsertEdges(g, {{'A', 'B', 1, 1},
                    {'C', 'A', 2, 1},
                    {'A', 'D', 3, 1},
                    {'B', 'C', 4, 1},
                    {'D', 'C', 5, 1},
                    {'B', 'D', 6, 1}});
    ASSERT_EQ(Describe(g), "4/6 A:AB=1,CA=2,AD=3 B:AB=1,BC=4,BD=6 C:CA=2,BC=4,DC=5 "
                           "D:AD=3,DC=5,BD=6");
    Edge* bc = g.GetEdge(g.FindVertex('B'), g.FindVertex('C'));
    bc->Destory();
    EXPECT_EQ(Describe(g), "4/6 A:AB=1,CA=2,AD=3 B:AB=1,BD=6 C:CA=2,DC=5 D:AD=3,DC=5,BD=6");
    delete bc;
    --g.EdgeCount;

    Edge* ca = g.GetEdge(g.FindVertex('A'), g.FindVertex('C'));
    ca->Destory();
    EXPECT_EQ(Describe(g), "4/5 A:AB=1,AD=3 B:AB=1,BD=6 C:DC=5 D:AD=3,DC=5,BD=6");
    delete ca;
    --g.EdgeCount;
}

// An edge unlinked by Destory is the caller's: it stays readable after its
// graph is cleared and destroyed, and `delete` frees it with what held it.
TEST(StdGraphTest, AnUnlinkedEdgeOutlivesItsGraph) {
    const long before = alloc_failure::Outstanding();
    Edge* kept = nullptr;
    {
        Graph g;
        AddVertices(g, "ABC");
        InsertEdges(g, {{'A', 'B', 1, 1}, {'B', 'C', 2, 1}, {'C', 'A', 3, 1}});
        kept = g.GetEdge(g.FindVertex('B'), g.FindVertex('C'));
        kept->Destory();
        --g.EdgeCount;
        g.Clear();
        EXPECT_GT(alloc_failure::Outstanding(), before);
        AddVertices(g, "XY");
        InsertEdges(g, {{'X', 'Y', 9, 1}});
        EXPECT_EQ(Describe(g), "2/1 X:XY=9 Y:XY=9");
    }
    EXPECT_EQ(kept->Weight, 2);
    delete kept;
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

TEST_F(TriangleGraph, DestoryOfAnEdgeMissingFromAListThrowsAndUnlinksNothing) {
    Vertex* b = g.FindVertex('B');
    Edge* ab = EdgeOf('A', 'B');
    Edge* bd = EdgeOf('B', 'D');
    const struct {
        const char* name;
        Edge* edge;
        Edge** link; // the field that holds the edge in one of its lists
    } cases[] = {
        {"A-B cut out of the list of its JVex B", ab, &b->FirstEdge},
        {"B-D cut out of the list of its IVex B", bd, &ab->JLink},
    };
    const std::string intact = Describe(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *c.link = c.edge->NextAt(b);
        const std::string broken = Describe(g);
        try {
            c.edge->Destory();
            ADD_FAILURE() << "no exception";
        } catch (const ExceptionInfo& error) {
            EXPECT_STREQ(error.Message, "Class StdEdge:Destory:Illegal Graph Structure");
        }
        EXPECT_EQ(Describe(g), broken);
        *c.link = c.edge;
        ASSERT_EQ(Describe(g), intact);
    }
}

// Every byte that can name a vertex: all but the white-space bytes and '#'.
std::vector<char> AllNames() {
    std::vector<char> names;
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        if (std::string(" \t\n\v\f\r#").find(c) == std::string::npos) {
            names.push_back(c);
        }
    }
    return names;
}

TEST(StdGraphTest, BuildsTheCompleteGraphOnEveryName) {
    const std::vector<char> names = AllNames();
    const int n = static_cast<int>(names.size());
    ASSERT_EQ(n, 249);
    Graph g;
    for (char name : names) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Each pair is added from its earlier name; the other way round,
            // and a vertex to itself, meet an existing edge, except the first
            // vertex's self-loop, tried before the vertex has any edge.
            const int expected = i < j ? 1 : (i == 0 ? 0 : 2);
            ASSERT_EQ(g.InsertEdge(names[i], names[j], i - j), expected) << i << " " << j;
        }
    }
    EXPECT_EQ(g.VertexCount, 249);
    EXPECT_EQ(g.EdgeCount, 30876);

    // The list of the k-th vertex: the edges from the earlier vertices, then
    // those to the later ones, each in vertex order.
    int k = 0;
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next, ++k) {
        std::vector<std::string> expected;
        for (int i = 0; i < n; ++i) {
            if (i != k) {
                expected.push_back({names[std::min(i, k)], names[std::max(i, k)]});
            }
        }
        ASSERT_EQ(IncidenceList(v), expected) << k;
    }
    int weight = 0;
    EXPECT_EQ(g.GetWeight(names[200], names[7], weight), 1);
    EXPECT_EQ(weight, 7 - 200);
}

} // namespace

// SetWeight, checked through the same description of the graph as the
// algorithms' tests.
namespace set_weight_test {

using Graph = undirected_test::Graph;
using undirected_test::Describe;
using undirected_test::Fill;

TEST(StdGraphSetWeight, ChangesOrAddsTheEdge) {
    Graph g;
    Fill(g, "ABCD", {{'A', 'B', 1}, {'C', 'A', 2}});
    const struct {
        char first;
        char second;
        int weight;
        int result;
        const char* after;
    } steps[] = {
        {'A', 'B', 5, 1, "4/2 A:AB=5,CA=2 B:AB=5 C:CA=2 D:"},            // existing edge
        {'A', 'C', -3, 1, "4/2 A:AB=5,CA=-3 B:AB=5 C:CA=-3 D:"},         // either order
        {'D', 'B', 0, 0, "4/3 A:AB=5,CA=-3 B:AB=5,DB=0 C:CA=-3 D:DB=0"}, // added as named
        {'A', 'X', 9, 0, "4/3 A:AB=5,CA=-3 B:AB=5,DB=0 C:CA=-3 D:DB=0"}, // missing name
        {'X', 'A', 9, 0, "4/3 A:AB=5,CA=-3 B:AB=5,DB=0 C:CA=-3 D:DB=0"},
        // No edge joins a vertex with itself, and none can be added.
        {'A', 'A', 9, 0, "4/3 A:AB=5,CA=-3 B:AB=5,DB=0 C:CA=-3 D:DB=0"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(g.SetWeight(step.first, step.second, step.weight), step.result)
            << step.first << step.second;
        EXPECT_EQ(Describe(g), step.after) << step.first << step.second;
    }
}

} // namespace set_weight_test
