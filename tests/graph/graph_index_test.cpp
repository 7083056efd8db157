// The graphs' private indexes (vertex by name, list tails, adjacency) must
// answer exactly as the walks of the lists do: after Destory without more
// ado, after lists changed by hand through the records' public fields once
// Reindex has run, and must keep the strong guarantee when their own
// allocation fails.
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/fail_each_allocation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using undirected_test::Describe;
using Graph = StdGraph<char, int>;
using Edge = Graph::Edge;
using Digraph = StdDirtectedGraph<char, int>;
using Arc = Digraph::Arc;

// Walks written out against the public fields: what the lookups must answer.
const Graph::Vertex* WalkFind(const Graph& g, char name) {
    for (const Graph::Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        if (v->Data == name) {
            return v;
        }
    }
    return nullptr;
}
const Edge* WalkEdge(const Graph::Vertex* u, const Graph::Vertex* v) {
    for (const Edge* e = u->FirstEdge; e != nullptr; e = e->NextAt(u)) {
        if (e->IVex == v || e->JVex == v) {
            return e;
        }
    }
    return nullptr;
}
const Arc* WalkOut(const Digraph::Vertex* tail, const Digraph::Vertex* head) {
    for (const Arc* a = tail->FirstOut; a != nullptr; a = a->TailLink) {
        if (a->HeadVex == head) {
            return a;
        }
    }
    return nullptr;
}
const Arc* WalkIn(const Digraph::Vertex* tail, const Digraph::Vertex* head) {
    for (const Arc* a = head->FirstIn; a != nullptr; a = a->HeadLink) {
        if (a->TailVex == tail) {
            return a;
        }
    }
    return nullptr;
}

// Every lookup of every pair answers as the walk, and GetWeight (of the
// first vertices of the two names) as well.
void ExpectLookupsAsWalks(const Graph& g) {
    for (const Graph::Vertex* u = g.Vertices; u != nullptr; u = u->Next) {
        EXPECT_EQ(g.FindVertex(u->Data), WalkFind(g, u->Data)) << u->Data;
        for (const Graph::Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
            EXPECT_EQ(g.GetEdge(u, v), WalkEdge(u, v)) << u->Data << v->Data;
            const Edge* walked = WalkEdge(WalkFind(g, u->Data), WalkFind(g, v->Data));
            int weight = -99;
            EXPECT_EQ(g.GetWeight(u->Data, v->Data, weight), walked != nullptr ? 1 : 0);
            EXPECT_EQ(weight, walked != nullptr ? walked->Weight : -99);
        }
    }
}
void ExpectLookupsAsWalks(const Digraph& g) {
    for (const Digraph::Vertex* u = g.Vertices; u != nullptr; u = u->Next) {
        for (const Digraph::Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
            EXPECT_EQ(g.GetOutArc(u, v), WalkOut(u, v)) << u->Data << v->Data;
            EXPECT_EQ(g.GetInArc(u, v), WalkIn(u, v)) << u->Data << v->Data;
        }
    }
}

// The names of the test graphs: lists longer than the adjacency rows'
// threshold fit among them, and bytes from both halves of the byte range.
const std::string kNames = std::string("ABCDEFGHIJKLMNOP") + "\x80\xff\x01z";

// Every pair u<v of kNames with weight u*31+v, in name order.
void FillComplete(Graph& g) {
    for (char name : kNames) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        for (std::size_t j = i + 1; j < kNames.size(); ++j) {
            ASSERT_EQ(g.InsertEdge(kNames[i], kNames[j], static_cast<int>(i * 31 + j)), 1);
        }
    }
}
// Every arc u->v of kNames, self-loops included.
void FillComplete(Digraph& g) {
    for (char name : kNames) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    for (char tail : kNames) {
        for (char head : kNames) {
            ASSERT_EQ(g.InsertEdge(tail, head, tail - head), 1);
        }
    }
}

TEST(GraphIndex, LookupsAnswerAsWalksOnLargeGraphs) {
    Graph g;
    FillComplete(g);
    ExpectLookupsAsWalks(g);
    EXPECT_EQ(g.InsertEdge('P', 'A', 1), 2);
    EXPECT_EQ(g.InsertEdge('A', 'A', 1), 2); // A's first edge joins A: as the walk answers
    EXPECT_EQ(g.FindVertex('Q'), nullptr);

    Digraph d;
    FillComplete(d);
    ExpectLookupsAsWalks(d);
    EXPECT_EQ(d.InsertEdge('\xff', '\x80', 1), 2);
    EXPECT_EQ(d.FindVertex('Q'), nullptr);
}

// The indexes follow Clear and CopyGraph: old vertices are forgotten, the
// copy's are found, and new insertions append where the walk would.
TEST(GraphIndex, ClearAndCopyKeepTheIndexesRight) {
    Graph source;
    FillComplete(source);
    Graph copy;
    copy.InsertVertex('Z');
    Graph::CopyGraph(source, copy);
    EXPECT_EQ(copy.FindVertex('Z'), nullptr);
    EXPECT_EQ(Describe(copy).substr(0, 7), "20/190 ");
    ExpectLookupsAsWalks(copy);
    source.Clear();
    for (char name : kNames) {
        EXPECT_EQ(source.FindVertex(name), nullptr);
    }
    ASSERT_EQ(source.InsertVertex('B'), 1);
    ASSERT_EQ(source.InsertVertex('A'), 1);
    EXPECT_EQ(source.InsertEdge('A', 'B', 3), 1);
    EXPECT_EQ(Describe(source), "2/1 B:AB=3 A:AB=3");
    ExpectLookupsAsWalks(source);

    Digraph d;
    FillComplete(d);
    d.Clear();
    ASSERT_EQ(d.InsertVertex('A'), 1);
    EXPECT_EQ(d.InsertEdge('A', 'A', 3), 1);
    EXPECT_EQ(Describe(d), "1/1 A>AA=3<AA=3");
}

// Lists changed behind the graph's back, by Destory or by hand and Reindex:
// every lookup answers as the walk, and an insertion appends at the list's
// real end.
TEST(GraphIndex, UndirectedListsChangedThroughPublicFields) {
    const struct {
        const char* change;
        void (*apply)(Graph&);
    } cases[] = {
        {"Destory and free an edge in the middle of both lists",
         [](Graph& g) {
             Edge* e = g.GetEdge(g.FindVertex('A'), g.FindVertex('C'));
             e->Destory();
             delete e;
             --g.EdgeCount;
         }},
        {"Destory the last edge of a list",
         [](Graph& g) {
             Edge* e = g.GetEdge(g.FindVertex('A'), g.FindVertex('z'));
             e->Destory();
             delete e;
             --g.EdgeCount;
         }},
        {"unlink the first edge of both its lists by hand",
         [](Graph& g) {
             Graph::Vertex* a = g.FindVertex('A');
             Graph::Vertex* b = g.FindVertex('B');
             Edge* ab = a->FirstEdge; // also B's first edge
             a->FirstEdge = ab->NextAt(a);
             b->FirstEdge = ab->NextAt(b);
             delete ab;
             --g.EdgeCount;
             g.Reindex();
         }},
        {"link a second edge A-C by hand at the front of both lists",
         [](Graph& g) {
             Graph::Vertex* a = g.FindVertex('A');
             Graph::Vertex* c = g.FindVertex('C');
             Edge* made = new Edge{a->FirstEdge, c->FirstEdge, 0, a, c, 7};
             a->FirstEdge = made;
             c->FirstEdge = made;
             ++g.EdgeCount;
             g.Reindex();
         }},
        {"append a second vertex named B by hand, joined to A",
         [](Graph& g) {
             Graph::Vertex* last = g.Vertices;
             while (last->Next != nullptr) {
                 last = last->Next;
             }
             Graph::Vertex* a = g.FindVertex('A');
             Graph::Vertex* twin = new Graph::Vertex{0, 'B', nullptr, nullptr};
             last->Next = twin;
             ++g.VertexCount;
             Edge* made = new Edge{nullptr, nullptr, 0, twin, a, 8};
             twin->FirstEdge = made;
             Edge** end = &a->FirstEdge;
             while (*end != nullptr) {
                 end = &(*end)->LinkAt(a);
             }
             *end = made;
             ++g.EdgeCount;
             g.Reindex();
         }},
        {"move an edge by hand to the end of both lists",
         [](Graph& g) {
             Graph::Vertex* a = g.FindVertex('A');
             Graph::Vertex* p = g.FindVertex('P');
             Edge* ap = g.GetEdge(a, p);
             ap->Destory();
             delete ap;
             g.InsertEdge('A', 'O', 0); // refused; the indexes are read anew
             Edge* made = new Edge{nullptr, nullptr, 0, a, p, 4};
             for (Graph::Vertex* x : {a, p}) {
                 Edge** end = &x->FirstEdge;
                 while (*end != nullptr) {
                     end = &(*end)->LinkAt(x);
                 }
                 *end = made;
             }
             g.Reindex();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Graph g;
        FillComplete(g);
        c.apply(g);
        ExpectLookupsAsWalks(g);
        // A new vertex joined to A and to P: both edges end their lists.
        ASSERT_EQ(g.InsertVertex('Q'), 1);
        Graph::Vertex* q = g.FindVertex('Q');
        for (char other : {'A', 'P'}) {
            Graph::Vertex* v = g.FindVertex(other);
            ASSERT_EQ(g.InsertEdge(other, 'Q', 5), 1);
            const Edge* last = v->FirstEdge;
            while (last->NextAt(v) != nullptr) {
                last = last->NextAt(v);
            }
            EXPECT_EQ(last, WalkEdge(v, q)) << other;
        }
        ExpectLookupsAsWalks(g);
    }
}

TEST(GraphIndex, DirectedListsChangedThroughPublicFields) {
    const struct {
        const char* change;
        void (*apply)(Digraph&);
    } cases[] = {
        {"Destory and free an arc",
         [](Digraph& g) {
             Arc* a = g.GetOutArc(g.FindVertex('A'), g.FindVertex('C'));
             a->Destory();
             delete a;
             --g.EdgeCount;
         }},
        {"unlink a first arc of both its lists by hand",
         [](Digraph& g) {
             Digraph::Vertex* a = g.FindVertex('A');
             Arc* aa = a->FirstOut; // also A's first in-arc
             a->FirstOut = aa->TailLink;
             a->FirstIn = aa->HeadLink;
             delete aa;
             --g.EdgeCount;
             g.Reindex();
         }},
        // GetOutArc then finds the new arc first, GetInArc the old one.
        {"link a second arc A->C by hand at the front of the out-list, the end of the in-list",
         [](Digraph& g) {
             Digraph::Vertex* a = g.FindVertex('A');
             Digraph::Vertex* c = g.FindVertex('C');
             Arc* made = new Arc{a->FirstOut, nullptr, 0, a, c, 7};
             a->FirstOut = made;
             Arc** end = &c->FirstIn;
             while (*end != nullptr) {
                 end = &(*end)->HeadLink;
             }
             *end = made;
             ++g.EdgeCount;
             g.Reindex();
         }},
        {"move an arc by hand to the end of both lists",
         [](Digraph& g) {
             Digraph::Vertex* b = g.FindVertex('B');
             Digraph::Vertex* c = g.FindVertex('C');
             Arc* bc = g.GetOutArc(b, c);
             bc->Destory();
             delete bc;
             g.InsertEdge('A', 'A', 0); // refused; the indexes are read anew
             Arc* made = new Arc{nullptr, nullptr, 0, b, c, 4};
             Arc** end = &b->FirstOut;
             while (*end != nullptr) {
                 end = &(*end)->TailLink;
             }
             *end = made;
             end = &c->FirstIn;
             while (*end != nullptr) {
                 end = &(*end)->HeadLink;
             }
             *end = made;
             g.Reindex();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Digraph g;
        FillComplete(g);
        c.apply(g);
        ExpectLookupsAsWalks(g);
        // Re-adding what the walk no longer finds appends at the lists' ends.
        ASSERT_EQ(g.InsertVertex('Q'), 1);
        EXPECT_EQ(g.InsertEdge('A', 'Q', 5), 1);
        EXPECT_EQ(g.InsertEdge('B', 'C', 5), 2);
        EXPECT_EQ(g.InsertEdge('Q', 'B', 6), 1);
        const Arc* last = g.FindVertex('A')->FirstOut;
        while (last->TailLink != nullptr) {
            last = last->TailLink;
        }
        EXPECT_EQ(last->HeadVex->Data, 'Q');
        last = g.FindVertex('B')->FirstIn;
        while (last->HeadLink != nullptr) {
            last = last->HeadLink;
        }
        EXPECT_EQ(last->TailVex->Data, 'Q');
        ExpectLookupsAsWalks(g);
    }
}

// For \p made, weighing 9 and linked by hand between the names of each of
// \p pairs: inserting the pair again answers 2, \p setWeight (to 4) finds
// \p made, and nothing else changes; every lookup answers as the walk.
template <class G, class R, class SetWeight>
void ExpectFoundOnce(G& g, R* made, std::initializer_list<std::pair<char, char>> pairs,
                     SetWeight setWeight) {
    const std::string before = Describe(g);
    for (auto [first, second] : pairs) {
        EXPECT_EQ(g.InsertEdge(first, second, 1), 2) << first << second;
    }
    EXPECT_EQ(setWeight(), 1);
    EXPECT_EQ(made->Weight, 4);
    made->Weight = 9;
    EXPECT_EQ(Describe(g), before);
    ExpectLookupsAsWalks(g);
}

// An edge linked by hand into the middle of its ends' lists, then Reindex:
// GetEdge finds it where the walk does, and InsertEdge answers 2 instead of
// adding a second edge between the two. A has a list long enough for a row,
// Q a short one.
TEST(GraphIndex, AnEdgeLinkedIntoTheMiddleOfItsListsIsFoundAfterReindex) {
    Graph g;
    FillComplete(g);
    ASSERT_EQ(g.InsertVertex('Q'), 1);
    for (char other : {'B', 'C', 'D'}) {
        ASSERT_EQ(g.InsertEdge('Q', other, 1), 1);
    }
    Graph::Vertex* a = g.FindVertex('A');
    Graph::Vertex* q = g.FindVertex('Q');
    Edge* made = new Edge{nullptr, nullptr, 0, a, q, 9};
    // After the 5th edge of A's list and the 2nd of Q's.
    for (auto [x, steps] : {std::pair{a, 5}, std::pair{q, 2}}) {
        Edge** link = &x->FirstEdge;
        for (int i = 0; i < steps; ++i) {
            link = &(*link)->LinkAt(x);
        }
        made->LinkAt(x) = *link;
        *link = made;
    }
    ++g.EdgeCount;
    g.Reindex();

    EXPECT_EQ(g.GetEdge(a, q), made);
    EXPECT_EQ(g.GetEdge(q, a), made);
    ExpectFoundOnce(g, made, {{'A', 'Q'}, {'Q', 'A'}}, [&] { return g.SetWeight('Q', 'A', 4); });
    EXPECT_EQ(g.InsertEdge('Q', 'E', 3), 1); // appended at the lists' real ends
    EXPECT_EQ(Describe(g).substr(Describe(g).rfind(" Q:")), " Q:QB=1,QC=1,AQ=9,QD=1,QE=3");
    ExpectLookupsAsWalks(g);
}

// The same for an arc linked into the middle of its tail's out-list and its
// head's in-list: both lookups find it, InsertEdge answers 2.
TEST(GraphIndex, AnArcLinkedIntoTheMiddleOfItsListsIsFoundAfterReindex) {
    Digraph g;
    for (char name : kNames) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    for (char head : kNames) {
        if (head != 'Q' && head != 'z') {
            ASSERT_EQ(g.InsertEdge('A', head, 1), 1);
        }
        if (head != 'A' && head != 'z') {
            ASSERT_EQ(g.InsertEdge(head, 'z', 1), 1);
        }
    }
    Digraph::Vertex* a = g.FindVertex('A');
    Digraph::Vertex* z = g.FindVertex('z');
    Arc* made = new Arc{nullptr, nullptr, 0, a, z, 9};
    Arc** out = &a->FirstOut;
    Arc** in = &z->FirstIn;
    for (int i = 0; i < 7; ++i) {
        out = &(*out)->TailLink;
        in = &(*in)->HeadLink;
    }
    made->TailLink = *out;
    *out = made;
    made->HeadLink = *in;
    *in = made;
    ++g.EdgeCount;
    g.Reindex();

    EXPECT_EQ(g.GetOutArc(a, z), made);
    EXPECT_EQ(g.GetInArc(a, z), made);
    ExpectFoundOnce(g, made, {{'A', 'z'}}, [&] { return g.SetArcWeight('A', 'z', 4); });
}

// Every text of an allocation-failure sweep is \p text, and there is one at
// least. How many there are depends on whether the edge's block is full.
void ExpectAllTexts(const std::vector<std::string>& texts, const std::string& text) {
    EXPECT_FALSE(texts.empty());
    for (const std::string& seen : texts) {
        EXPECT_EQ(seen, text);
    }
}

// The insertion that makes a list longer than the rows' threshold allocates
// that list's row of the adjacency index before the edge (the edge itself
// allocates only when its block is full); any of them failing leaves the
// graph as it was, and the lookups answer as the walks afterwards.
TEST(GraphIndex, RowAllocationFailureLeavesTheGraphAsItWas) {
    constexpr int kLong = AdjacencyRows<Edge, 256>::kRowFrom;
    ASSERT_LT(kLong + 2, static_cast<int>(kNames.size()));
    // A row for the first end (A gets its 17th edge), then for the second.
    for (const bool aFirst : {true, false}) {
        Graph g;
        for (char name : kNames) {
            ASSERT_EQ(g.InsertVertex(name), 1);
        }
        for (int i = 1; i <= kLong; ++i) {
            ASSERT_EQ(g.InsertEdge('A', kNames[i], i), 1);
        }
        const std::string before = Describe(g);
        const auto texts = alloc_failure::TextsAtEachAllocation(
            [&](unsigned long n) {
                const ExceptionInfo thrown = alloc_failure::ThrownWhenFailingAt(
                    n, [&] { aFirst ? g.InsertEdge('A', 'z', 9) : g.InsertEdge('z', 'A', 9); });
                if (thrown.Message[0] != '\0') {
                    EXPECT_EQ(Describe(g), before);
                }
                return thrown;
            },
            false);
        ExpectAllTexts(texts, "Class StdGraph:InsertEdge:Memory Overflow");
        EXPECT_EQ(g.EdgeCount, kLong + 1);
        ExpectLookupsAsWalks(g);
    }

    // The arc A->B makes A's out-list long: its row goes first.
    Digraph d;
    for (char name : kNames) {
        ASSERT_EQ(d.InsertVertex(name), 1);
    }
    for (int i = 2; i < kLong + 2; ++i) {
        ASSERT_EQ(d.InsertEdge('A', kNames[i], 1), 1);
    }
    const std::string arcsBefore = Describe(d);
    const auto arcTexts = alloc_failure::TextsAtEachAllocation(
        [&](unsigned long n) {
            const ExceptionInfo thrown =
                alloc_failure::ThrownWhenFailingAt(n, [&] { d.InsertEdge('A', 'B', 9); });
            if (thrown.Message[0] != '\0') {
                EXPECT_EQ(Describe(d), arcsBefore);
            }
            return thrown;
        },
        false);
    ExpectAllTexts(arcTexts, "Class StdDirtectedGraph:InsertEdge:Memory Overflow");
    EXPECT_EQ(d.EdgeCount, kLong + 1);
    ExpectLookupsAsWalks(d);
}

// Names wider than a byte have no slots and are found by the walks: 65 and
// 321 share their low byte, and must stay two vertices.
TEST(GraphIndex, WiderNamesAreWalked) {
    StdGraph<int, int> g;
    for (int name : {65, 321, 7}) {
        ASSERT_EQ(g.InsertVertex(name), 1);
    }
    EXPECT_EQ(g.InsertVertex(321), 0);
    EXPECT_EQ(g.InsertEdge(65, 321, 2), 1);
    EXPECT_EQ(g.InsertEdge(321, 65, 3), 2);
    EXPECT_EQ(g.InsertEdge(321, 7, 4), 1);
    EXPECT_EQ(g.FindVertex(321)->Data, 321);
    EXPECT_EQ(g.GetEdge(g.FindVertex(65), g.FindVertex(7)), nullptr);
    StdGraph<int, int> copy;
    StdGraph<int, int>::CopyGraph(g, copy);
    EXPECT_EQ(copy.GetEdge(copy.FindVertex(7), copy.FindVertex(321))->Weight, 4);

    StdDirtectedGraph<int, int> d;
    for (int name : {65, 321}) {
        ASSERT_EQ(d.InsertVertex(name), 1);
    }
    EXPECT_EQ(d.InsertEdge(65, 321, 1), 1);
    EXPECT_EQ(d.InsertEdge(321, 65, 1), 1);
    EXPECT_EQ(d.InsertEdge(65, 321, 1), 2);
    EXPECT_EQ(d.GetInArc(d.FindVertex(321), d.FindVertex(65))->TailVex->Data, 321);
    EXPECT_EQ(d.GetOutArc(d.FindVertex(65), d.FindVertex(65)), nullptr);
}

} // namespace
