// Two graphs of each kind, built, searched, changed, run through the
// algorithms and torn down on two threads at once. Each graph and its
// containers belong to one thread, so the two share nothing: the
// ThreadSanitizer build (the tsan preset) must report no race, and each
// thread must see exactly what a graph used alone shows.
//
// A binary of its own: quorin_tests replaces the global allocator with one
// whose failure injection counts in variables that every thread shares.
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Graph = StdGraph<char, int>;
using Digraph = StdDirtectedGraph<char, int>;

// Enough names for lists with rows (more than 16 records).
const std::string kNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Everything one thread does with its graphs, and what it saw, as text.
std::string UseGraphs(int seed) {
    std::ostringstream seen;
    Graph g;
    Digraph d;
    for (char name : kNames) {
        g.InsertVertex(name);
        d.InsertVertex(name);
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        for (std::size_t j = 0; j < kNames.size(); ++j) {
            const int weight = static_cast<int>((i * 7 + j * 13 + seed) % 50);
            g.InsertEdge(kNames[i], kNames[j], weight);
            if ((i + j) % 3 != 0) {
                d.InsertEdge(kNames[i], kNames[j], weight);
            }
        }
    }
    // Destory tells its own graph of the change; the insertions after it
    // read that graph's index anew.
    for (char name : {'B', 'K', 'Z'}) {
        Graph::Edge* e = g.GetEdge(g.FindVertex('A'), g.FindVertex(name));
        e->Destory();
        delete e;
        --g.EdgeCount;
        Digraph::Arc* a = d.GetOutArc(d.FindVertex(name), d.FindVertex('D'));
        a->Destory();
        delete a;
        --d.EdgeCount;
    }
    seen << g.InsertEdge('K', 'A', 1) << g.InsertEdge('A', 'C', 1) << d.InsertEdge('B', 'D', 1)
         << d.InsertEdge('C', 'A', 1) << "\n";
    int weight = 0;
    for (char u : kNames) {
        for (char v : kNames) {
            seen << g.GetWeight(u, v, weight) << weight
                 << (d.GetOutArc(d.FindVertex(u), d.FindVertex(v)) != nullptr)
                 << (d.GetInArc(d.FindVertex(u), d.FindVertex(v)) != nullptr);
        }
    }
    seen << "\n";

    d.DFSTravel('A', seen);
    d.BFSTravel('M', seen);
    d.GetStronglyConnectedGraphs(seen);
    Graph tree;
    g.GetMiniSpanningTree(tree, seen);
    Graph distances;
    Digraph pathTree;
    g.GetMiniPathTree('A', distances, pathTree);
    Graph copy;
    Graph::CopyGraph(distances, copy);
    for (char name : kNames) {
        seen << name << (copy.GetWeight('A', name, weight) != 0 ? weight : -1) << " ";
    }
    seen << "\n" << tree.EdgeCount << " " << pathTree.EdgeCount << "\n";
    g.Clear();
    d.Clear();
    return seen.str();
}

TEST(GraphThreads, TwoThreadsUseTwoGraphsAtOnce) {
    const std::string alone[2] = {UseGraphs(0), UseGraphs(1)};
    ASSERT_NE(alone[0], alone[1]);

    // Both threads wait for the other before they start.
    std::mutex mutex;
    std::condition_variable ready;
    int waiting = 0;
    std::string together[2];
    auto run = [&](int seed) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            ++waiting;
            ready.notify_all();
            ready.wait(lock, [&] { return waiting == 2; });
        }
        for (int round = 0; round < 3; ++round) {
            together[seed] = UseGraphs(seed);
        }
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[1]);
}

} // namespace
