// The observers that --steps installs: they write the algorithms' steps as
// lines among the algorithms' own, each starting with the gutter "  | ", so
// that removing those lines leaves the session exactly as it is without
// --steps. Edges and arcs are written as the words they were typed with, in
// their typed orientation (Q,R,1), vertices by their names.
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

/// Writes step lines to a stream: single lines, and lists that are wrapped so
/// that no line is wider than 79 columns, their later lines indented under
/// the first item.
class StepWriter {
public:
    explicit StepWriter(std::ostream& out) : out_(out) {}

    /// Writes the gutter, \p text and an end of line.
    void Line(const std::string& text);

    /// Writes \p label, a blank and \p items joined by \p separator, wrapping
    /// between items; "none" stands for an empty list.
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
/// finishing orders, then each tree of the second pass on the reversed arcs,
/// written after its component's heading line.
class ComponentsPrinter : public ComponentsObserver<char, int> {
public:
    explicit ComponentsPrinter(std::ostream& out) : steps_(out) {}

    void Visit(const Vertex& vertex) override;
    void Finish(const Vertex& vertex) override;
    void TreeRoot(const Vertex& vertex) override;
    void TreeReach(const Vertex& vertex, const Arc& arc) override;
    void Component(unsigned int number) override;

private:
    StepWriter steps_;
    std::vector<std::string> visited_;
    std::vector<std::string> finished_;
    char root_ = 0;
    std::vector<std::string> reached_; // "W by W,V,1" for the current tree
};

/// Steps of Kruskal's method: the gathered and the sorted order, each edge
/// examined with the set ids of its ends, and why the walk stopped.
class KruskalPrinter : public KruskalObserver<char, int> {
public:
    explicit KruskalPrinter(std::ostream& out) : steps_(out) {}

    void Gathered(const Edge* const* edges, unsigned int count) override;
    void Sorted(const Edge* const* edges, unsigned int count) override;
    void TakeEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void SkipEdge(const Edge& edge, unsigned int first, unsigned int second) override;
    void TreeComplete(int taken, int vertices) override;
    void EdgesExhausted(int taken, int vertices) override;

private:
    StepWriter steps_;
};

/// Steps of Dijkstra's method: each distance set or lowered, each round's
/// open list with the tentative distances ("-" for none) and the vertex
/// settled, and why the rounds stopped.
class DijkstraPrinter : public DijkstraObserver<char, int> {
public:
    explicit DijkstraPrinter(std::ostream& out) : steps_(out) {}

    void Improve(const Vertex& vertex, const int* old, int distance,
                 const Vertex& through) override;
    void RoundBegins() override;
    void OpenVertex(const Vertex& vertex, const int* distance) override;
    void Settle(const Vertex& vertex, int distance) override;
    void Unreachable() override;
    void AllSettled() override;

private:
    void WriteOpenList();

    StepWriter steps_;
    unsigned int round_ = 0;
    std::vector<std::string> open_; // "Q 4" or "S -" per open vertex
};

#endif
