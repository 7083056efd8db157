// Kruskal's and Dijkstra's results on seeded random graphs, checked against
// small reference computations written differently: Prim's method per
// component and Floyd-Warshall on an adjacency matrix. Only what does not
// depend on the orders of ties is compared.
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include "tests/graph/undirected_test_support.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace undirected_test;

// A random graph as vertex names and typed edges, plus its adjacency matrix
// over vertex indices (in the order of the names).
struct RandomGraph {
    std::string names;
    std::vector<TypedEdge> edges;
    std::vector<std::vector<std::optional<int>>> weight;

    int Index(char name) const { return static_cast<int>(names.find(name)); }
    int Size() const { return static_cast<int>(names.size()); }
};

// 1 to 15 vertices with shuffled letters for names, each pair joined with a
// probability drawn per graph, in shuffled order and orientation, with weights
// from lowest to highest.
RandomGraph MakeRandomGraph(std::mt19937& random, int lowest, int highest) {
    RandomGraph r;
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::shuffle(letters.begin(), letters.end(), random);
    const int n = std::uniform_int_distribution<int>(1, 15)(random);
    r.names = letters.substr(0, n);
    r.weight.assign(n, std::vector<std::optional<int>>(n));
    const double density = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    std::bernoulli_distribution joined(density);
    std::bernoulli_distribution swapped(0.5);
    std::uniform_int_distribution<int> weight(lowest, highest);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (joined(random)) {
                const int w = weight(random);
                r.weight[i][j] = r.weight[j][i] = w;
                r.edges.push_back(swapped(random) ? TypedEdge{r.names[j], r.names[i], w}
                                                  : TypedEdge{r.names[i], r.names[j], w});
            }
        }
    }
    std::shuffle(r.edges.begin(), r.edges.end(), random);
    return r;
}

// Prim's method started afresh in every component: the total weight of a
// minimum spanning forest and the number of components.
struct Forest {
    long long total = 0;
    int components = 0;
};

Forest PrimForest(const RandomGraph& r) {
    const int n = r.Size();
    Forest forest;
    std::vector<bool> inTree(n, false);
    std::vector<std::optional<int>> cheapest(n); // lightest edge into the tree
    for (int root = 0; root < n; ++root) {
        if (inTree[root]) {
            continue;
        }
        ++forest.components;
        cheapest[root] = 0;
        for (;;) {
            int next = -1;
            for (int v = 0; v < n; ++v) {
                if (!inTree[v] && cheapest[v] && (next < 0 || *cheapest[v] < *cheapest[next])) {
                    next = v;
                }
            }
            if (next < 0) {
                break;
            }
            inTree[next] = true;
            forest.total += next == root ? 0 : *cheapest[next];
            for (int v = 0; v < n; ++v) {
                const auto& w = r.weight[next][v];
                if (!inTree[v] && w && (!cheapest[v] || *w < *cheapest[v])) {
                    cheapest[v] = w;
                }
            }
        }
    }
    return forest;
}

// Floyd-Warshall: the shortest distance between every two vertices, none when
// no path joins them. The weights must not be negative.
std::vector<std::vector<std::optional<long long>>> FloydDistances(const RandomGraph& r) {
    const int n = r.Size();
    std::vector<std::vector<std::optional<long long>>> d(n,
                                                         std::vector<std::optional<long long>>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (r.weight[i][j]) {
                d[i][j] = *r.weight[i][j];
            }
        }
        d[i][i] = 0;
    }
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (d[i][k] && d[k][j] && (!d[i][j] || *d[i][k] + *d[k][j] < *d[i][j])) {
                    d[i][j] = *d[i][k] + *d[k][j];
                }
            }
        }
    }
    return d;
}

// The number of connected parts of g, by a flood fill over its incidence lists.
int ComponentsOf(const Graph& g) {
    std::vector<const Vertex*> seen;
    int components = 0;
    for (const Vertex* root = g.Vertices; root != nullptr; root = root->Next) {
        if (std::find(seen.begin(), seen.end(), root) != seen.end()) {
            continue;
        }
        ++components;
        std::vector<const Vertex*> pending = {root};
        seen.push_back(root);
        while (!pending.empty()) {
            const Vertex* v = pending.back();
            pending.pop_back();
            for (const Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
                const Vertex* w = e->IVex == v ? e->JVex : e->IVex;
                if (std::find(seen.begin(), seen.end(), w) == seen.end()) {
                    seen.push_back(w);
                    pending.push_back(w);
                }
            }
        }
    }
    return components;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(UndirectedCrossCheckTest, KruskalBuildsAMinimumSpanningForest) {
    std::mt19937 random(4711);
    for (int round = 0; round < 300; ++round) {
        const RandomGraph r = MakeRandomGraph(random, -5, 9);
        SCOPED_TRACE("round " + std::to_string(round) + ", vertices " + r.names);
        Graph g;
        Fill(g, r.names, r.edges);
        const std::string graph = Describe(g);
        Graph tree;
        OutputCapture cap;
        ASSERT_EQ(g.GetMiniSpanningTree(tree, cap.Out()), 1);

        const Forest forest = PrimForest(r);
        std::string vertices;
        for (const Vertex* v = tree.Vertices; v != nullptr; v = v->Next) {
            vertices += v->Data;
        }
        EXPECT_EQ(vertices, r.names);
        // Edges of the graph, as many as a spanning forest has and joining as
        // many parts: no cycle, nothing left unjoined.
        EXPECT_EQ(tree.EdgeCount, r.Size() - forest.components);
        EXPECT_EQ(ComponentsOf(tree), forest.components);
        long long total = 0;
        std::vector<std::string> lines;
        for (Edge* e : EdgesOf(tree)) {
            total += e->Weight;
            const Edge* original =
                g.GetEdge(g.FindVertex(e->IVex->Data), g.FindVertex(e->JVex->Data));
            ASSERT_NE(original, nullptr);
            EXPECT_EQ(original->IVex->Data, e->IVex->Data);
            EXPECT_EQ(original->Weight, e->Weight);
            lines.push_back(std::string("Find a Link: ") + e->IVex->Data + " with " +
                            e->JVex->Data + " Cost:" + std::to_string(e->Weight));
        }
        EXPECT_EQ(total, forest.total);
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(SortedLines(cap.Text()), lines);
        EXPECT_EQ(Describe(g), graph);
    }
}

TEST(UndirectedCrossCheckTest, DijkstraFindsTheShortestDistances) {
    std::mt19937 random(1959);
    for (int round = 0; round < 300; ++round) {
        const RandomGraph r = MakeRandomGraph(random, 0, 9);
        const int s = std::uniform_int_distribution<int>(0, r.Size() - 1)(random);
        const char start = r.names[s];
        SCOPED_TRACE("round " + std::to_string(round) + ", vertices " + r.names + ", start " +
                     start);
        Graph g;
        Fill(g, r.names, r.edges);
        Graph distances;
        Digraph pathTree;
        ASSERT_EQ(g.GetMiniPathTree(start, distances, pathTree), 1);

        std::string order = std::string(1, start);
        for (char name : r.names) {
            if (name != start) {
                order += name;
            }
        }
        std::string vertices;
        std::string arcVertices;
        for (const Vertex* v = distances.Vertices; v != nullptr; v = v->Next) {
            vertices += v->Data;
        }
        for (const Digraph::Vertex* v = pathTree.Vertices; v != nullptr; v = v->Next) {
            arcVertices += v->Data;
        }
        EXPECT_EQ(vertices, order);
        EXPECT_EQ(arcVertices, order);

        const auto floyd = FloydDistances(r);
        const auto& from = floyd[s];
        int reached = 0;
        for (int x = 0; x < r.Size(); ++x) {
            if (x == s) {
                continue;
            }
            const char name = r.names[x];
            const Edge* distance =
                distances.GetEdge(distances.FindVertex(start), distances.FindVertex(name));
            const Digraph::Vertex* head = pathTree.FindVertex(name);
            if (!from[x]) {
                EXPECT_EQ(distance, nullptr) << name;
                EXPECT_EQ(head->FirstIn, nullptr) << name;
                continue;
            }
            ++reached;
            ASSERT_NE(distance, nullptr) << name;
            EXPECT_EQ(distance->IVex->Data, start);
            EXPECT_EQ(distance->Weight, *from[x]) << name;
            // The last arc into x comes from its predecessor on a shortest
            // path, weighted as the edge between them.
            const Digraph::Arc* last = head->FirstIn;
            ASSERT_NE(last, nullptr) << name;
            while (last->HeadLink != nullptr) {
                last = last->HeadLink;
            }
            const int tail = r.Index(last->TailVex->Data);
            ASSERT_TRUE(r.weight[tail][x]) << name;
            EXPECT_EQ(last->Weight, *r.weight[tail][x]) << name;
            EXPECT_EQ(*from[tail] + last->Weight, *from[x]) << name;
        }
        EXPECT_EQ(distances.EdgeCount, reached);
        EXPECT_EQ(pathTree.FindVertex(start)->FirstIn, nullptr);
    }
}

TEST(UndirectedCrossCheckTest, DijkstraWithNegativeWeightsReachesTheStartVertexPart) {
    std::mt19937 random(271828);
    for (int round = 0; round < 300; ++round) {
        const RandomGraph r = MakeRandomGraph(random, -5, 9);
        const int s = std::uniform_int_distribution<int>(0, r.Size() - 1)(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", vertices " + r.names);
        Graph g;
        Fill(g, r.names, r.edges);
        Graph distances;
        Digraph pathTree;
        ASSERT_EQ(g.GetMiniPathTree(r.names[s], distances, pathTree), 1);
        // Reachability does not depend on the weights: Floyd on weights 0.
        RandomGraph unweighted = r;
        for (auto& row : unweighted.weight) {
            for (auto& w : row) {
                if (w) {
                    w = 0;
                }
            }
        }
        const auto floyd = FloydDistances(unweighted);
        for (int x = 0; x < r.Size(); ++x) {
            if (x != s) {
                EXPECT_EQ(distances.GetEdge(distances.FindVertex(r.names[s]),
                                            distances.FindVertex(r.names[x])) != nullptr,
                          floyd[s][x].has_value())
                    << r.names[x];
            }
        }
    }
}

// The largest graph the entry dialog accepts: every byte but white space and
// '#' as a name, every two vertices joined. The edge between the i-th and the
// j-th vertex (i < j) weighs j - i, so the path through the vertices in their
// order is the one minimum spanning tree and the shortest distance from the
// first vertex to the k-th is k.
class LargestGraph : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        graph_ = new Graph;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            if (std::string(" \t\n\v\f\r#").find(c) == std::string::npos) {
                names_ += c;
            }
        }
        for (char name : names_) {
            graph_->InsertVertex(name);
        }
        for (std::size_t i = 0; i < names_.size(); ++i) {
            for (std::size_t j = i + 1; j < names_.size(); ++j) {
                graph_->InsertEdge(names_[i], names_[j], static_cast<int>(j - i));
            }
        }
    }
    static void TearDownTestSuite() {
        delete graph_;
        graph_ = nullptr;
    }

    static Graph* graph_;
    static std::string names_;
};

Graph* LargestGraph::graph_ = nullptr;
std::string LargestGraph::names_;

TEST_F(LargestGraph, KruskalTakesThePath) {
    ASSERT_EQ(graph_->VertexCount, 249);
    ASSERT_EQ(graph_->EdgeCount, 30876);
    Graph tree;
    OutputCapture cap;
    ASSERT_EQ(graph_->GetMiniSpanningTree(tree, cap.Out()), 1);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i + 1 < names_.size(); ++i) {
        lines.push_back(std::string("Find a Link: ") + names_[i] + " with " + names_[i + 1] +
                        " Cost:1");
        const Edge* e = tree.GetEdge(tree.FindVertex(names_[i]), tree.FindVertex(names_[i + 1]));
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->IVex->Data, names_[i]);
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(SortedLines(cap.Text()), lines);
    EXPECT_EQ(tree.EdgeCount, 248);
}

TEST_F(LargestGraph, DijkstraKeepsTheDirectEdges) {
    Graph distances;
    Digraph pathTree;
    ASSERT_EQ(graph_->GetMiniPathTree(names_[0], distances, pathTree), 1);
    // Every detour is as long as the direct edge, so nothing improves.
    EXPECT_EQ(distances.EdgeCount, 248);
    EXPECT_EQ(pathTree.EdgeCount, 248);
    int k = 0;
    for (const Edge* e = distances.Vertices->FirstEdge; e != nullptr;
         e = e->NextAt(distances.Vertices)) {
        ++k;
        EXPECT_EQ(e->JVex->Data, names_[k]);
        EXPECT_EQ(e->Weight, k);
    }
    EXPECT_EQ(k, 248);
}

} // namespace
