// Micro-benchmarks of the graph builders and the four algorithms on the
// largest graphs the entry dialog accepts: every vertex name there is (each
// byte value but the six white-space bytes and '#', 249 names), the complete
// directed graph (62,001 arcs, self-loops included) and the complete
// undirected graph (30,876 edges). Weights are pseudo-random from a fixed
// seed, or rising in the order Kruskal gathers the edges (the quicksort's
// slowest case). What the algorithms print goes to a buffer that drops it.
#include "graph/sort_edges.h"
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Directed = StdDirtectedGraph<char, int>;
using Undirected = StdGraph<char, int>;

std::string AllNames() {
    std::string names;
    for (int b = 0; b < 256; ++b) {
        const std::string blanks = " \t\n\v\f\r#";
        if (blanks.find(static_cast<char>(b)) == std::string::npos) {
            names += static_cast<char>(b);
        }
    }
    return names;
}

struct EdgeSpec {
    char first;
    char second;
    int weight;
};

// Every pair u<v in name order: the first vertex's edges first, which is also
// the order in which Kruskal gathers them.
std::vector<EdgeSpec> UndirectedPairs(bool rising) {
    const std::string names = AllNames();
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> weight(1, 1000);
    std::vector<EdgeSpec> edges;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const int w = rising ? static_cast<int>(edges.size()) + 1 : weight(rng);
            edges.push_back({names[i], names[j], w});
        }
    }
    return edges;
}

void AddVertices(Directed& g) {
    for (char name : AllNames()) {
        g.InsertVertex(name);
    }
}

void AddVertices(Undirected& g) {
    for (char name : AllNames()) {
        g.InsertVertex(name);
    }
}

// Every arc u->v, self-loops included, tails in name order, as the dialog
// takes them: by names.
void AddCompleteArcs(Directed& g) {
    const std::string names = AllNames();
    for (char u : names) {
        for (char v : names) {
            g.InsertEdge(u, v, 1);
        }
    }
}

void AddEdges(Undirected& g, const std::vector<EdgeSpec>& edges) {
    for (const EdgeSpec& e : edges) {
        g.InsertEdge(e.first, e.second, e.weight);
    }
}

// Sends std::cout to a buffer that drops everything, for its lifetime.
class SilencedOutput {
public:
    SilencedOutput() : old_(std::cout.rdbuf(&null_)) {}
    ~SilencedOutput() { std::cout.rdbuf(old_); }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    class NullBuffer : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    NullBuffer null_;
    std::streambuf* old_;
};

// Builds graphs by InsertEdge from every vertex name. With argument 0 each
// graph is kept until the benchmark ends, so every build takes memory that
// was never used, as in a new process; with argument 1 each graph is freed
// before the next build, which then gets the freed records' memory back in
// the order the allocator hands it out.
template <class Graph, class AddAll>
void BuildComplete(benchmark::State& state, AddAll addAll, long items) {
    const bool reuse = state.range(0) == 1;
    std::vector<std::unique_ptr<Graph>> kept;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Graph>();
        AddVertices(*g);
        state.ResumeTiming();
        addAll(*g);
        state.PauseTiming();
        if (reuse) {
            g.reset();
        } else {
            kept.push_back(std::move(g));
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_InsertEdgeCompleteDirected(benchmark::State& state) {
    BuildComplete<Directed>(state, AddCompleteArcs, 249 * 249);
}

void BM_InsertEdgeCompleteUndirected(benchmark::State& state) {
    const std::vector<EdgeSpec> edges = UndirectedPairs(false);
    BuildComplete<Undirected>(
        state, [&edges](Undirected& g) { AddEdges(g, edges); }, static_cast<long>(edges.size()));
}

// The largest graphs, built once, before any benchmark runs (see main), so
// that their records lie in memory as in a new process.
Directed& CompleteDirected() {
    static Directed* g = [] {
        auto* graph = new Directed;
        AddVertices(*graph);
        AddCompleteArcs(*graph);
        return graph;
    }();
    return *g;
}

Undirected& CompleteUndirected(bool rising) {
    static Undirected* graphs[2] = {nullptr, nullptr};
    Undirected*& g = graphs[rising ? 1 : 0];
    if (g == nullptr) {
        g = new Undirected;
        AddVertices(*g);
        AddEdges(*g, UndirectedPairs(rising));
    }
    return *g;
}

void BM_GetStronglyConnectedGraphs(benchmark::State& state) {
    Directed& g = CompleteDirected();
    SilencedOutput silenced;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.GetStronglyConnectedGraphs());
    }
}

void BM_DFSTravel(benchmark::State& state) {
    Directed& g = CompleteDirected();
    SilencedOutput silenced;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.DFSTravel('A'));
    }
}

void BM_BFSTravel(benchmark::State& state) {
    Directed& g = CompleteDirected();
    SilencedOutput silenced;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.BFSTravel('A'));
    }
}

// Argument 0: pseudo-random weights; 1: weights rising in gathering order.
void BM_GetMiniSpanningTree(benchmark::State& state) {
    Undirected& g = CompleteUndirected(state.range(0) == 1);
    SilencedOutput silenced;
    for (auto _ : state) {
        Undirected tree;
        benchmark::DoNotOptimize(g.GetMiniSpanningTree(tree));
    }
}

// The sort alone, on the edges in gathering order; argument as above.
void BM_SortEdges(benchmark::State& state) {
    Undirected& g = CompleteUndirected(state.range(0) == 1);
    std::vector<StdEdge<char, int>*> gathered;
    for (auto* v = g.Vertices; v != nullptr; v = v->Next) {
        for (auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (e->IVex == v) {
                gathered.push_back(e);
            }
        }
    }
    std::vector<StdEdge<char, int>*> edges;
    for (auto _ : state) {
        state.PauseTiming();
        edges = gathered;
        state.ResumeTiming();
        SortEdges(static_cast<unsigned int>(edges.size()), edges.data());
    }
}

void BM_GetMiniPathTree(benchmark::State& state) {
    Undirected& g = CompleteUndirected(false);
    for (auto _ : state) {
        Undirected distances;
        Directed pathTree;
        benchmark::DoNotOptimize(g.GetMiniPathTree('A', distances, pathTree));
    }
}

void Largest(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

// A few builds per repetition: the kept graphs take 4 MB each.
BENCHMARK(BM_InsertEdgeCompleteDirected)->Arg(0)->Arg(1)->Iterations(4)->Apply(Largest);
BENCHMARK(BM_InsertEdgeCompleteUndirected)->Arg(0)->Arg(1)->Iterations(4)->Apply(Largest);
BENCHMARK(BM_GetStronglyConnectedGraphs)->Apply(Largest);
BENCHMARK(BM_DFSTravel)->Apply(Largest);
BENCHMARK(BM_BFSTravel)->Apply(Largest);
BENCHMARK(BM_GetMiniSpanningTree)->Arg(0)->Arg(1)->Apply(Largest);
BENCHMARK(BM_SortEdges)->Arg(0)->Arg(1)->Apply(Largest);
BENCHMARK(BM_GetMiniPathTree)->Apply(Largest);

int main(int argc, char** argv) {
    CompleteDirected();
    CompleteUndirected(false);
    CompleteUndirected(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
