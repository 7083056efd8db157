// The observers that --steps installs: they write the algorithms' steps as
// lines among the algorithms' own, each starting with the gutter "  | ", so
// that removing those lines leaves the session exactly as it is without
// --steps. A step line says what the algorithm did and why. Edges and arcs
// are written as words in their typed orientation with the weight the
// program holds (A,B,+007 typed is A,B,7), vertices by their names, and a
// vertex without a distance as "none".
#ifndef QUORIN_APP_STEP_PRINTERS_H
#define QUORIN_APP_STEP_PRINTERS_H

#include "app/app_graphs.h"
#include "graph/step_observer.h"

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

/// What every step line starts with.
inline constexpr char kStepGutter[] = "  | ";

/// Writes step lines to a stream, each wrapped so that no line is wider than
/// 79 columns; every line of the wrap starts with the gutter too.
class StepWriter {
public:
    explicit StepWriter(std::ostream& out) : out_(out) {}

    /// Writes the gutter, \p text and an end of line; a text too long for one
    /// line breaks at blanks, its later lines indented by two blanks.
    void Line(const std::string& text);

    /// Writes \p label, a blank and \p items joined by \p separator, wrapping
    /// between items, the later lines indented under the first item (by two
    /// blanks after a label as wide as half a line); "none" stands for an
    /// empty list.
    void List(const std::string& label, const std::vector<std::string>& items,
              const std::string& separator = " ");

private:
    std::ostream& out_;
};

/// Steps of the depth-first traversal (with its stack of arcs) or of the
/// breadth-first one (with its queue of vertices): after each step, how the
/// vertex was reached (or that it is a root, or that an arc was passed over)
/// and the container's contents, the next to be taken first.
class TraversalPrinter : public TraversalObserver<char, int> {
public:
    enum Container { kStack, kQueue };

    TraversalPrinter(std::ostream& out, Container container) : steps_(out), container_(container) {}

    void DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int tree) override;
    void PassArc(const Arc& arc) override;
    void PushArc(const Arc& arc) override;
    void PopArc(const Arc& arc) override;
    void EnQueue(const Vertex& vertex) override;
    void DeQueue(const Vertex& vertex) override;
    void StepDone() override;

private:
    StepWriter steps_;
    Container container_;
    std::string step_;              // what the current step did
    std::vector<std::string> arcs_; // the arc stack, bottom first
    std::deque<char> vertices_;     // the vertex queue, front first
};

/// Steps of the strongly connected components: the first pass's visiting and
/// finishing orders over the whole graph, and how the second pass takes its
/// roots, all under the first heading (a heading ends the line a prompt
/// left open); then each tree of the second pass on the reversed arcs under
/// its component's heading, with the arcs that lead into a component found
/// earlier.
class ComponentsPrinter : public ComponentsObserver<char, int> {
public:
    explicit ComponentsPrinter(std::ostream& out) : steps_(out) {}

    void Visit(const Vertex& vertex) override;
    void Finish(const Vertex& vertex) override;
    void TreeRoot(const Vertex& vertex) override;
    void TreeReach(const Vertex& vertex, const Arc& arc) override;
    void TreePass(const Arc& arc) override;
    void Component(unsigned int number) override;

private:
    StepWriter steps_;
    std::vector<std::string> visited_;
    std::vector<std::string> finished_;
    char root_ = 0;
    bool reached_ = false;          // whether the current tree reached another vertex
    std::vector<std::string> walk_; // the current tree's steps: "W by W,V,1", passes
    unsigned int component_[256]{}; // each name's component number, 0 for none yet
    unsigned int components_ = 0;   // components printed so far
};

/// Steps of Kruskal's method: the gathered and the sorted order (with a note
/// on how to read equal weights), the starting set of every vertex, each edge
/// examined with the set ids of its ends and what became of it, and why the
/// walk stopped, with the total weight taken.
class KruskalPrinter : public KruskalObserver<char, int> {
public:
    /// A printer for a run on \p graph, whose vertex list gives the set ids.
    KruskalPrinter(std::ostream& out, const UndirectedGraph& graph) : steps_(out), graph_(graph) {}

    void Gathered(const Edge* const* edges, unsigned int count) override;
    void Sorted(const Edge* const* edges, unsigned int count) override;
    void TakeEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void SkipEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void Merge(unsigned int joining, unsigned int kept) override;
    void TreeComplete(int taken, int vertices) override;
    void EdgesExhausted(int taken, int vertices) override;

private:
    StepWriter steps_;
    const UndirectedGraph& graph_;
    std::string taken_;   // the line of the edge being taken, until its merge
    long long total_ = 0; // the weight taken so far, beyond the range of int
};

/// Steps of Dijkstra's method: every edge tried, with its sum, and whether it
/// set, lowered or kept a distance; a note before the first round when the
/// graph holds a negative weight; each round's open list with the tentative
/// distances and the vertex settled (and why that one, among equals); and
/// why the rounds stopped.
class DijkstraPrinter : public DijkstraObserver<char, int> {
public:
    /// A printer for a run on \p graph, whose weights the note looks at.
    DijkstraPrinter(std::ostream& out, const UndirectedGraph& graph) : steps_(out), graph_(graph) {}

    void Improve(const Relaxation& step, const int* old) override;
    void Keep(const Relaxation& step, int current) override;
    void RoundBegins() override;
    void OpenVertex(const Vertex& vertex, const int* distance) override;
    void Settle(const Vertex& vertex, int distance) override;
    void Unreachable() override;
    void AllSettled() override;

private:
    struct Open {
        char name;
        bool reached;
        int distance;
    };

    void WriteOpenList();

    StepWriter steps_;
    const UndirectedGraph& graph_;
    unsigned int round_ = 0;
    std::vector<Open> open_; // the current round's open vertices, in list order
};

#endif
