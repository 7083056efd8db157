// The observers that --trace installs: each writes one demonstration to the
// trace (app/trace_file.h) as JSON Lines. First a "graph" event with the
// graph as typed, written with the first event of the run; then one event
// per step line of --steps, in the same order, with the facts of that step
// and the state a picture needs to show that moment (the stack, the queue,
// every vertex's set, the open list), so that a reader can draw each step
// without running the algorithm again; then, when the screen calls Result,
// a "result" event with what the screen printed, and a flush. Every event
// and field is described in docs/trace.md.
#ifndef QUORIN_APP_TRACE_OBSERVERS_H
#define QUORIN_APP_TRACE_OBSERVERS_H

#include "app/app_graphs.h"
#include "app/json_line.h"
#include "graph/step_observer.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TraceFile;

/// What every tracer shares: the trace, the name of its demonstration
/// ("kruskal"), and the graph event, written before the first other event.
class TraceEvents {
public:
    /// Events of \p demo on \p graph, from \p start where the demonstration
    /// has one, into \p file (not null). The file and the graph must outlive
    /// the events.
    TraceEvents(TraceFile* file, const char* demo, const UndirectedGraph& graph,
                std::optional<char> start = std::nullopt)
        : file_(*file), demo_(demo), undirected_(&graph), start_(start) {}
    TraceEvents(TraceFile* file, const char* demo, const DirectedGraph& graph,
                std::optional<char> start = std::nullopt)
        : file_(*file), demo_(demo), directed_(&graph), start_(start) {}

    /// A line that holds "demo" and "event" so far. The graph event goes to
    /// the file first when it has not yet. Costs O(1), the graph event
    /// O(V + E).
    JsonLine Event(const char* event);

    /// Closes \p line's object and writes it to the file.
    void Write(JsonLine& line);

    /// Writes \p line, the result event, and flushes the file: the
    /// demonstration is complete.
    void End(JsonLine& line);

private:
    JsonLine Start(const char* event) const;
    void WriteGraph();

    TraceFile& file_;
    const char* demo_;
    const UndirectedGraph* undirected_ = nullptr;
    const DirectedGraph* directed_ = nullptr;
    std::optional<char> start_;
    bool begun_ = false;
};

/// Strongly connected components: "first-pass", then for each component
/// "tree" and "component".
class ComponentsTracer : public ComponentsObserver<char, int> {
public:
    /// A tracer for a run on \p graph, into \p file (not null).
    ComponentsTracer(TraceFile* file, const DirectedGraph& graph)
        : events_(file, "components", graph) {}

    void Visit(const Vertex& vertex) override;
    void Finish(const Vertex& vertex) override;
    void TreeRoot(const Vertex& vertex) override;
    void TreeReach(const Vertex& vertex, const Arc& arc) override;
    void TreePass(const Arc& arc) override;
    void Component(unsigned int number) override;

    /// Writes the result, \p total components as the screen printed it.
    void Result(int total);

private:
    struct WalkStep {
        bool reached; // a vertex reached, else an arc passed over
        char vertex;  // the arc's tail
        const Arc* arc;
        unsigned int component; // the tail's component
    };

    TraceEvents events_;
    std::vector<char> visited_;
    std::vector<char> finished_;
    std::vector<WalkStep> walk_;           // the current tree's steps
    std::vector<char> members_;            // the current tree's names, in screen order
    std::vector<std::vector<char>> found_; // the components so far
    unsigned int component_[256]{};        // each name's component number, 0 for none yet
};

/// Kruskal's method: "gathered", "sorted", a "note" on equal weights,
/// "sets", "examine" for every edge examined, "stop".
class KruskalTracer : public KruskalObserver<char, int> {
public:
    /// A tracer for a run on \p graph, whose vertex list gives the set ids.
    KruskalTracer(TraceFile* file, const UndirectedGraph& graph);

    void Gathered(const Edge* const* edges, unsigned int count) override;
    void Sorted(const Edge* const* edges, unsigned int count) override;
    void TakeEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void SkipEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void Merge(unsigned int joining, unsigned int kept) override;
    void TreeComplete(int taken, int vertices) override;
    void EdgesExhausted(int taken, int vertices) override;

    /// Writes the result: the edges taken, as the screen printed them.
    void Result();

private:
    void Sets(JsonLine& line) const;
    void Stop(const char* reason, int taken, int vertices);

    TraceEvents events_;
    std::vector<char> names_;        // the vertices in list order
    std::vector<unsigned int> sets_; // the set id of each
    const Edge* taking_ = nullptr;   // the edge being taken, until its merge
    unsigned int ids_[2] = {};       // its ends' set ids
    std::vector<const Edge*> taken_;
    long long total_ = 0; // the weight taken so far, beyond the range of int
};

/// Dijkstra's method: "relax" for every edge tried, a "note" on negative
/// weights before the first round, "round" and "settle" for each round,
/// "stop".
class DijkstraTracer : public DijkstraObserver<char, int> {
public:
    /// A tracer for a run on \p graph from \p start.
    DijkstraTracer(TraceFile* file, const UndirectedGraph& graph, char start)
        : events_(file, "dijkstra", graph, start), graph_(graph), start_(start) {}

    void Improve(const Relaxation& step, const int* old) override;
    void Keep(const Relaxation& step, int current) override;
    void RoundBegins() override;
    void OpenVertex(const Vertex& vertex, const int* distance) override;
    void Settle(const Vertex& vertex, int distance) override;
    void Unreachable() override;
    void AllSettled() override;

    /// Writes the result: each vertex's distance, as the screen printed it.
    void Result();

private:
    struct Open {
        char name;
        bool reached;
        int distance;
    };

    void Relax(const Relaxation& step, bool improved, const int* old, int now);
    void WriteRound();

    TraceEvents events_;
    const UndirectedGraph& graph_;
    char start_;
    unsigned int round_ = 0;
    std::vector<Open> open_; // the current round's open vertices, in list order
    char through_[256]{};    // the vertex each name's distance came through
    bool settled_[256]{};
    int distance_[256]{}; // the distance of each settled name
};

/// One traversal, depth-first ("dfs", with its stack of arcs) or
/// breadth-first ("bfs", with its queue of vertices): "root", "visit",
/// "skip" and, breadth-first, "dequeue", each with what the step did to the
/// stack or queue and its contents afterwards.
class TraversalTracer : public TraversalObserver<char, int> {
public:
    enum Container { kStack, kQueue };

    /// A tracer for a run on \p graph from \p start.
    TraversalTracer(TraceFile* file, const DirectedGraph& graph, char start, Container container)
        : events_(file, container == kStack ? "dfs" : "bfs", graph, start), container_(container) {}

    void DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int tree) override;
    void PassArc(const Arc& arc) override;
    void PushArc(const Arc& arc) override;
    void PopArc(const Arc& arc) override;
    void EnQueue(const Vertex& vertex) override;
    void DeQueue(const Vertex& vertex) override;
    void StepDone() override;

    /// Writes the result: the visits, as the screen printed them.
    void Result();

private:
    TraceEvents events_;
    Container container_;
    // The current step: what it is, its vertex and arc, and what it did to
    // the container.
    const char* step_ = nullptr;
    char vertex_ = 0;
    const Arc* arc_ = nullptr;
    unsigned int tree_ = 0;
    const Arc* popped_ = nullptr;
    std::vector<const Arc*> pushed_;
    bool enqueued_ = false;
    std::vector<const Arc*> stack_;                     // bottom first
    std::deque<char> queue_;                            // front first
    std::vector<std::pair<char, unsigned int>> visits_; // each vertex with its tree
    std::vector<const Arc*> tree_arcs_;
};

#endif
