// The directed graph's algorithms against small reference computations on
// seeded random graphs of 1 to 15 vertices: reachability from a transitive
// closure, the components from mutual reachability, and the traversal orders
// from a recursive depth-first and a std::deque breadth-first walk over
// adjacency vectors.
#include "tests/graph/directed_test_support.h"

#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace directed_test;

constexpr unsigned kGraphs = 300;

// A random graph and the same graph as plain vectors. Vertex i of the vectors
// is the i-th of the vertex list; out[i] holds the heads of its arcs in the
// order they were added.
struct RandomGraph {
    explicit RandomGraph(unsigned seed) {
        std::mt19937 rng(seed);
        std::string pool = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::shuffle(pool.begin(), pool.end(), rng);
        const int n = std::uniform_int_distribution<int>(1, 15)(rng);
        names = pool.substr(0, n);
        const double densities[] = {0.0, 0.08, 0.15, 0.3, 0.6};
        std::bernoulli_distribution takeArc(densities[rng() % 5]);

        std::vector<std::pair<int, int>> pairs;
        for (int u = 0; u < n; ++u) {
            for (int v = 0; v < n; ++v) {
                pairs.emplace_back(u, v);
            }
        }
        std::shuffle(pairs.begin(), pairs.end(), rng);
        out.assign(n, {});
        for (char name : names) {
            EXPECT_EQ(g.InsertVertex(name), 1);
        }
        for (auto [u, v] : pairs) {
            if (takeArc(rng)) {
                EXPECT_EQ(g.InsertEdge(names[u], names[v], u - v), 1);
                out[u].push_back(v);
            }
        }

        // reach[u][v]: a path, maybe empty, leads from u to v (Floyd-Warshall).
        reach.assign(n, std::vector<bool>(n, false));
        for (int u = 0; u < n; ++u) {
            reach[u][u] = true;
            for (int v : out[u]) {
                reach[u][v] = true;
            }
        }
        for (int k = 0; k < n; ++k) {
            for (int u = 0; u < n; ++u) {
                for (int v = 0; v < n; ++v) {
                    if (reach[u][k] && reach[k][v]) {
                        reach[u][v] = true;
                    }
                }
            }
        }
    }

    int Size() const { return static_cast<int>(names.size()); }
    int Index(char name) const { return static_cast<int>(names.find(name)); }

    Graph g;
    std::string names;
    std::vector<std::vector<int>> out;
    std::vector<std::vector<bool>> reach;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        lines.push_back(text.substr(from, end - from));
    }
    EXPECT_EQ(from, text.size()) << "text after the last line end";
    return lines;
}

// Roots in the order a traversal tries them: start, the vertices after it,
// then those before it.
std::vector<int> RootOrder(int size, int start) {
    std::vector<int> order;
    for (int i = 0; i < size; ++i) {
        order.push_back((start + i) % size);
    }
    return order;
}

// The forest as reference walks print it: a recursive pre-order depth-first
// walk, or a breadth-first walk marking vertices as they are queued.
std::string ReferenceForest(const RandomGraph& r, int start, bool depthFirst) {
    std::vector<bool> seen(r.Size(), false);
    std::string forest;
    std::function<void(int)> visit = [&](int v) {
        seen[v] = true;
        forest += r.names[v];
        for (int w : r.out[v]) {
            if (!seen[w]) {
                visit(w);
            }
        }
    };
    for (int root : RootOrder(r.Size(), start)) {
        if (seen[root]) {
            continue;
        }
        if (!forest.empty()) {
            forest += '|';
        }
        if (depthFirst) {
            visit(root);
            continue;
        }
        std::deque<int> waiting{root};
        seen[root] = true;
        forest += r.names[root];
        while (!waiting.empty()) {
            for (int w : r.out[waiting.front()]) {
                if (!seen[w]) {
                    seen[w] = true;
                    forest += r.names[w];
                    waiting.push_back(w);
                }
            }
            waiting.pop_front();
        }
    }
    return ForestText(forest);
}

// Checks a printed forest without regard to the order within a tree: tree
// numbers run from 1 without gaps and their count is the result; each tree's
// root is the first vertex of the root order not printed before, and the tree
// is exactly what the root reaches outside the earlier trees, so the first
// tree is what the start vertex reaches; every vertex is printed once.
void CheckForestShape(const RandomGraph& r, int start, const std::string& text, int trees) {
    std::vector<int> treeOf(r.Size(), 0);
    std::vector<std::vector<int>> members;
    for (const std::string& line : Lines(text)) {
        const std::size_t numberEnd = line.find(' ');
        ASSERT_EQ(line.rfind("Tree:#", 0), 0u) << line;
        ASSERT_NE(numberEnd, std::string::npos) << line;
        const unsigned long tree = std::stoul(line.substr(6, numberEnd - 6));
        ASSERT_GE(tree, 1u) << line;
        ASSERT_EQ(line + "\n", ForestText(std::string(tree - 1, '|') + line.back()));
        const int v = r.Index(line.back());
        ASSERT_NE(v, static_cast<int>(std::string::npos)) << line;
        ASSERT_EQ(treeOf[v], 0) << line << ": printed twice";
        ASSERT_TRUE(tree == members.size() || tree == members.size() + 1) << line;
        if (tree > members.size()) {
            members.emplace_back();
        }
        members.back().push_back(v);
        treeOf[v] = static_cast<int>(tree);
    }
    EXPECT_EQ(trees, static_cast<int>(members.size()));
    EXPECT_EQ(std::count(treeOf.begin(), treeOf.end(), 0), 0) << "a vertex was not printed";

    std::vector<int> roots = RootOrder(r.Size(), start);
    auto nextRoot = roots.begin();
    for (std::size_t t = 0; t < members.size(); ++t) {
        const int tree = static_cast<int>(t + 1);
        while (nextRoot != roots.end() && treeOf[*nextRoot] != 0 && treeOf[*nextRoot] < tree) {
            ++nextRoot;
        }
        ASSERT_NE(nextRoot, roots.end());
        EXPECT_EQ(members[t].front(), *nextRoot) << "root of tree " << tree;
        for (int v = 0; v < r.Size(); ++v) {
            const bool expected = r.reach[*nextRoot][v] && (treeOf[v] == 0 || treeOf[v] >= tree);
            EXPECT_EQ(treeOf[v] == tree, expected) << r.names[v] << " in tree " << tree;
        }
    }
}

TEST(DirectedCrossCheck, TraversalsFromEveryStart) {
    for (unsigned seed = 1; seed <= kGraphs; ++seed) {
        RandomGraph r(seed);
        OutputCapture cap;
        for (int start = 0; start < r.Size(); ++start) {
            for (Traversal op : {kDepthFirst, kBreadthFirst}) {
                const bool depth = op == kDepthFirst;
                SCOPED_TRACE("seed " + std::to_string(seed) + ", start " + r.names[start] +
                             (depth ? ", depth-first" : ", breadth-first"));
                const std::size_t before = cap.Text().size();
                const int trees = (r.g.*op)(r.names[start], cap.Out(), kSilent);
                const std::string text = cap.Text().substr(before);
                CheckForestShape(r, start, text, trees);
                EXPECT_EQ(text, ReferenceForest(r, start, depth));
                EXPECT_EQ(Flags(r.g), std::string(r.Size(), '1'));
            }
        }
    }
}

// Checks the printed components: numbered from 1, their count is the result,
// every vertex in exactly one, two vertices together exactly when each
// reaches the other, and an arc between two components leads from the one
// printed first to the one printed later.
TEST(DirectedCrossCheck, ComponentsAreMutualReachabilityClasses) {
    for (unsigned seed = 1; seed <= kGraphs; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomGraph r(seed);
        OutputCapture cap;
        const int count = r.g.GetStronglyConnectedGraphs(cap.Out());
        const std::vector<std::string> lines = Lines(cap.Text());
        ASSERT_EQ(lines.size() % 2, 0u);
        ASSERT_EQ(static_cast<int>(lines.size() / 2), count);

        std::vector<int> componentOf(r.Size(), 0);
        for (int c = 1; c <= count; ++c) {
            const std::string& list = lines[2 * c - 1];
            EXPECT_EQ(lines[2 * c - 2], "StronglyConnectedGraph#" + std::to_string(c));
            ASSERT_GE(list.size(), 8u) << list;
            ASSERT_EQ(list.front(), '{') << list;
            ASSERT_EQ(list.substr(list.size() - 6), "<end>}") << list;
            const std::string body = list.substr(1, list.size() - 7);
            ASSERT_EQ(body.size() % 2, 0u) << list;
            for (std::size_t i = 0; i < body.size(); i += 2) {
                ASSERT_EQ(body[i + 1], ',') << list;
                const int v = r.Index(body[i]);
                ASSERT_NE(v, static_cast<int>(std::string::npos)) << list;
                ASSERT_EQ(componentOf[v], 0) << body[i] << " printed twice";
                componentOf[v] = c;
            }
        }
        for (int u = 0; u < r.Size(); ++u) {
            ASSERT_NE(componentOf[u], 0) << r.names[u] << " not printed";
            for (int v = 0; v < r.Size(); ++v) {
                EXPECT_EQ(componentOf[u] == componentOf[v], r.reach[u][v] && r.reach[v][u])
                    << r.names[u] << " and " << r.names[v];
            }
            for (int v : r.out[u]) {
                EXPECT_LE(componentOf[u], componentOf[v]) << r.names[u] << "->" << r.names[v];
            }
        }
        EXPECT_EQ(Flags(r.g), std::string(r.Size(), '2'));
    }
}

} // namespace
