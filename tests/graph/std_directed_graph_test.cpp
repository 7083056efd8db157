#include "graph/std_directed_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/fail_each_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Graph = StdDirtectedGraph<char, int>;
using Vertex = Graph::Vertex;
using Arc = Graph::Arc;

// An arc as the names of its tail and head, e.g. "AB" for A -> B.
std::string EndNames(const Arc* a) {
    return {a->TailVex->Data, a->HeadVex->Data};
}

std::vector<std::string> OutList(const Vertex* v) {
    std::vector<std::string> list;
    for (const Arc* a = v->FirstOut; a != nullptr; a = a->TailLink) {
        list.push_back(EndNames(a));
    }
    return list;
}

std::vector<std::string> InList(const Vertex* v) {
    std::vector<std::string> list;
    for (const Arc* a = v->FirstIn; a != nullptr; a = a->HeadLink) {
        list.push_back(EndNames(a));
    }
    return list;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

// The whole graph as text: counts, then each vertex in list order with its
// out-list and in-list, e.g. "2/1 A>AB< B><AB".
std::string Describe(const Graph& g) {
    std::string text = std::to_string(g.VertexCount) + "/" + std::to_string(g.EdgeCount);
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        text += std::string(" ") + v->Data + ">" + Join(OutList(v)) + "<" + Join(InList(v));
    }
    return text;
}

void AddVertices(Graph& g, const std::string& names) {
    for (char name : names) {
        ASSERT_EQ(g.InsertVertex(name), 1) << name;
    }
}

struct ArcStep {
    char tail;
    char head;
    int weight;
    int result;
};

void InsertArcs(Graph& g, const std::vector<ArcStep>& steps) {
    for (const ArcStep& step : steps) {
        EXPECT_EQ(g.InsertEdge(step.tail, step.head, step.weight), step.result)
            << step.tail << "->" << step.head;
    }
}

// Vertices A, B, D and the arcs A->B, A->D, B->A in this order.
class SmallDigraph : public ::testing::Test {
protected:
    void SetUp() override {
        AddVertices(g, "ABD");
        InsertArcs(g, {{'A', 'B', 1, 1}, {'A', 'D', 2, 1}, {'B', 'A', 3, 1}});
    }
    Arc* ArcOf(char tail, char head) { return g.GetOutArc(g.FindVertex(tail), g.FindVertex(head)); }
    // What was allocated before the graph was made; comes before g.
    const long outstandingBefore = alloc_failure::Outstanding();
    Graph g;
};

TEST(StdDirtectedGraphTest, InsertVertexRefusesEveryPresentName) {
    Graph g;
    const struct {
        char name;
        int result;
    } steps[] = {{'A', 1}, {'B', 1}, {'D', 1}, {'A', 0}, {'B', 0}, {'D', 0}, {'C', 1}};
    for (const auto& step : steps) {
        EXPECT_EQ(g.InsertVertex(step.name), step.result) << step.name;
    }
    EXPECT_EQ(Describe(g), "4/0 A>< B>< D>< C><");
    const Vertex* c = g.FindVertex('C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Flag, 0);
    EXPECT_EQ(c->Next, nullptr);
    EXPECT_EQ(g.FindVertex('X'), nullptr);
}

TEST(StdDirtectedGraphTest, InsertEdgeResults) {
    Graph empty;
    EXPECT_EQ(empty.InsertEdge('A', 'B', 1), 0);
    EXPECT_EQ(empty.InsertEdge('A', 'A', 1), 0);

    Graph g;
    AddVertices(g, "ABC");
    InsertArcs(g, {
                      {'A', 'B', 1, 1},
                      {'B', 'A', 2, 1}, // the reverse arc is another arc
                      {'A', 'B', 9, 2},
                      {'B', 'A', 9, 2},
                      {'A', 'X', 1, 0}, // missing head
                      {'X', 'A', 1, 0}, // missing tail
                      {'X', 'Y', 1, 0},
                      {'C', 'C', 3, 1}, // a self-loop on a vertex with no arc
                      {'C', 'C', 9, 2},
                      {'A', 'A', 4, 1},
                  });
    EXPECT_EQ(g.EdgeCount, 4);
    EXPECT_EQ(g.InsertEdge(g.FindVertex('A'), nullptr, 1), 0);
    EXPECT_EQ(g.InsertEdge(nullptr, g.FindVertex('C'), 1), 0);
    EXPECT_EQ(Describe(g), "3/4 A>AB,AA<BA,AA B>BA<AB C>CC<CC");
    const Arc* cc = g.GetOutArc(g.FindVertex('C'), g.FindVertex('C'));
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->Weight, 3);
    EXPECT_EQ(cc->Mark, 0);
}

TEST_F(SmallDigraph, OutListsAndInListsKeepInsertionOrder) {
    EXPECT_EQ(Describe(g), "3/3 A>AB,AD<BA B>BA<AB D><AD");
    AddVertices(g, "C");
    InsertArcs(g, {{'D', 'B', 1, 1}, {'C', 'A', 1, 1}, {'A', 'C', 1, 1}, {'D', 'A', 1, 1}});
    EXPECT_EQ(Describe(g), "4/7 A>AB,AD,AC<BA,CA,DA B>BA<AB,DB D>DB,DA<AD C>CA<AC");
}

TEST_F(SmallDigraph, ArcLookupsFollowDirection) {
    const Vertex* a = g.FindVertex('A');
    const Vertex* b = g.FindVertex('B');
    const Vertex* d = g.FindVertex('D');
    const Graph& view = g;
    const struct {
        const Vertex* tail;
        const Vertex* head;
        const char* arc; // null when there is no such arc
    } cases[] = {
        {a, b, "AB"},    {b, a, "BA"},    {a, d, "AD"},          {d, a, nullptr},
        {b, d, nullptr}, {a, a, nullptr}, {a, nullptr, nullptr}, {nullptr, a, nullptr},
    };
    for (const auto& c : cases) {
        const Arc* out = view.GetOutArc(c.tail, c.head);
        const Arc* in = view.GetInArc(c.tail, c.head);
        EXPECT_EQ(out, in);
        if (c.arc == nullptr) {
            EXPECT_EQ(out, nullptr);
        } else {
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(EndNames(out), c.arc);
        }
    }
}

TEST_F(SmallDigraph, SelfLoopSitsInBothListsAndIsFreedOnce) {
    Vertex* a = g.FindVertex('A');
    ASSERT_EQ(g.InsertEdge(a, a, 5), 1);
    const long withLoop = alloc_failure::Outstanding();
    ASSERT_EQ(g.InsertEdge(a, a, 6), 2);
    EXPECT_EQ(alloc_failure::Outstanding(), withLoop);
    const Arc* loop = g.GetOutArc(a, a);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(g.GetInArc(a, a), loop);
    EXPECT_EQ(loop->Weight, 5);
    EXPECT_EQ(Describe(g), "3/4 A>AB,AD,AA<BA,AA B>BA<AB D><AD");

    g.Clear();
    // The loop is freed once, with every other record and block.
    EXPECT_EQ(alloc_failure::Outstanding(), outstandingBefore);
}

TEST_F(SmallDigraph, ClearEmptiesTheGraph) {
    g.Clear();
    EXPECT_EQ(g.Vertices, nullptr);
    EXPECT_EQ(Describe(g), "0/0");
    for (char name : {'A', 'B', 'D'}) {
        EXPECT_EQ(g.FindVertex(name), nullptr) << name;
    }
    g.Clear();
    EXPECT_EQ(Describe(g), "0/0");

    AddVertices(g, "DA");
    InsertArcs(g, {{'D', 'A', 5, 1}});
    EXPECT_EQ(Describe(g), "2/1 D>DA< A><DA");
}

TEST(StdDirtectedGraphTest, DestructorFreesEveryRecord) {
    long before = alloc_failure::Outstanding();
    {
        Graph g;
        AddVertices(g, "ABCD");
        InsertArcs(g, {{'D', 'A', 1, 1},
                       {'B', 'B', 1, 1},
                       {'A', 'D', 1, 1},
                       {'C', 'B', 1, 1},
                       {'D', 'D', 1, 1},
                       {'B', 'C', 1, 1}});
        EXPECT_GT(alloc_failure::Outstanding(), before);
    }
    // Whatever blocks held the records, none is left.
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

// Records go into the graph's blocks, so an insertion allocates only when its
// block is full: every insertion of a run runs with its first allocation
// failing. One that fails must throw the text and leave the graph as it was,
// with nothing allocated; retried, it succeeds. The graph must then equal a
// twin built without failures, and each run must meet failures.
TEST_F(SmallDigraph, FailedAllocationThrowsAndLeavesTheGraphAsItWas) {
    const struct {
        const char* text;
        int count;
        int (*insert)(Graph&, int);
    } cases[] = {
        {"Class StdDirtectedGraph:InsertVertex:Memory Overflow", 40,
         [](Graph& graph, int i) { return graph.InsertVertex(static_cast<char>('a' + i)); }},
        {"Class StdDirtectedGraph:InsertEdge:Memory Overflow", 39,
         [](Graph& graph, int i) {
             return graph.InsertEdge(static_cast<char>('a' + i), static_cast<char>('a' + i + 1), i);
         }},
    };
    Graph twin;
    AddVertices(twin, "ABD");
    InsertArcs(twin, {{'A', 'B', 1, 1}, {'A', 'D', 2, 1}, {'B', 'A', 3, 1}});
    for (const auto& c : cases) {
        alloc_failure::ExpectFailedInsertionsChangeNothing(
            g, twin, c.text, c.count, c.insert, [](const Graph& graph) { return Describe(graph); });
    }
}

TEST(StdDirtectedGraphTest, DestoryUnlinksFromTheMiddleOfBothLists) {
    Graph g;
    AddVertices(g, "ABC");
    InsertArcs(
        g,
        {{'A', 'B', 1, 1}, {'A', 'C', 1, 1}, {'C', 'C', 1, 1}, {'B', 'C', 1, 1}, {'A', 'A', 1, 1}});
    ASSERT_EQ(Describe(g), "3/5 A>AB,AC,AA<AA B>BC<AB C>CC<AC,CC,BC");
    Arc* ac = g.GetOutArc(g.FindVertex('A'), g.FindVertex('C'));
    ac->Destory();
    EXPECT_EQ(Describe(g), "3/5 A>AB,AA<AA B>BC<AB C>CC<CC,BC");
    delete ac;
    --g.EdgeCount;

    Arc* cc = g.GetOutArc(g.FindVertex('C'), g.FindVertex('C'));
    cc->Destory();
    EXPECT_EQ(Describe(g), "3/4 A>AB,AA<AA B>BC<AB C><BC");
    delete cc;
    --g.EdgeCount;
}

TEST_F(SmallDigraph, DestoryOfAnArcMissingFromAListThrowsAndUnlinksNothing) {
    Arc* ab = ArcOf('A', 'B');
    Arc* ad = ArcOf('A', 'D');
    Vertex* b = g.FindVertex('B');
    const struct {
        const char* name;
        Arc* arc;
        Arc** link; // the field that holds the arc in one of its lists
        Arc* skip;  // what the field holds once the arc is cut out
    } cases[] = {
        {"A->D cut out of the out-list of A", ad, &ab->TailLink, nullptr},
        {"A->B cut out of the in-list of B", ab, &b->FirstIn, nullptr},
    };
    const std::string intact = Describe(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *c.link = c.skip;
        const std::string broken = Describe(g);
        try {
            c.arc->Destory();
            ADD_FAILURE() << "no exception";
        } catch (const ExceptionInfo& error) {
            EXPECT_STREQ(error.Message, "Class StdVector:Destory:Illegal Graph Structure");
        }
        EXPECT_EQ(Describe(g), broken);
        *c.link = c.arc;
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

TEST(StdDirtectedGraphTest, BuildsTheCompleteDigraphOnEveryName) {
    const std::vector<char> names = AllNames();
    const int n = static_cast<int>(names.size());
    ASSERT_EQ(n, 249);
    Graph g;
    for (char name : names) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            ASSERT_EQ(g.InsertEdge(names[i], names[j], i - j), 1) << i << " " << j;
        }
    }
    EXPECT_EQ(g.VertexCount, 249);
    EXPECT_EQ(g.EdgeCount, 62001);
    EXPECT_EQ(g.InsertEdge(names[248], names[0], 0), 2);

    // Out-list of the k-th vertex: the arcs to every vertex in vertex order;
    // in-list: the arcs from every vertex in vertex order.
    int k = 0;
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next, ++k) {
        std::vector<std::string> out;
        std::vector<std::string> in;
        for (int i = 0; i < n; ++i) {
            out.push_back({names[k], names[i]});
            in.push_back({names[i], names[k]});
        }
        ASSERT_EQ(OutList(v), out) << k;
        ASSERT_EQ(InList(v), in) << k;
        const Arc* loop = g.GetOutArc(v, v);
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(g.GetInArc(v, v), loop);
    }
    const Arc* arc = g.GetInArc(g.FindVertex(names[3]), g.FindVertex(names[140]));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->Weight, 3 - 140);
}

} // namespace

// SetArcWeight, checked through the same description of the graph as the
// algorithms' tests.
namespace set_arc_weight_test {

using Digraph = undirected_test::Digraph;
using undirected_test::Describe;

TEST(StdDirectedGraphSetArcWeight, ChangesOrAddsTheArc) {
    Digraph g;
    for (char name : {'A', 'B', 'C'}) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    ASSERT_EQ(g.InsertEdge('A', 'B', 1), 1);
    const struct {
        char tail;
        char head;
        int weight;
        int result;
        const char* after;
    } steps[] = {
        {'A', 'B', 5, 1, "3/1 A>AB=5< B><AB=5 C><"},                   // existing arc
        {'B', 'A', 2, 0, "3/2 A>AB=5<BA=2 B>BA=2<AB=5 C><"},           // the reverse is new
        {'B', 'A', -4, 1, "3/2 A>AB=5<BA=-4 B>BA=-4<AB=5 C><"},        // and now exists
        {'C', 'C', 0, 0, "3/3 A>AB=5<BA=-4 B>BA=-4<AB=5 C>CC=0<CC=0"}, // a self-loop
        {'C', 'C', 3, 1, "3/3 A>AB=5<BA=-4 B>BA=-4<AB=5 C>CC=3<CC=3"},
        {'A', 'X', 9, 0, "3/3 A>AB=5<BA=-4 B>BA=-4<AB=5 C>CC=3<CC=3"}, // missing name
        {'X', 'A', 9, 0, "3/3 A>AB=5<BA=-4 B>BA=-4<AB=5 C>CC=3<CC=3"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(g.SetArcWeight(step.tail, step.head, step.weight), step.result)
            << step.tail << step.head;
        EXPECT_EQ(Describe(g), step.after) << step.tail << step.head;
    }
}

} // namespace set_arc_weight_test
