#include "app/step_printers.h"

#include <ostream>

namespace {

// The widest a step line may be, gutter included, so that it fits an
// 80-column console without the terminal wrapping it.
constexpr std::size_t kWidth = 79;

std::string EdgeWord(const StdEdge<char, int>& edge) {
    return std::string{edge.IVex->Data, ',', edge.JVex->Data, ','} + std::to_string(edge.Weight);
}

std::string ArcWord(const StdVector<char, int>& arc) {
    return std::string{arc.TailVex->Data, ',', arc.HeadVex->Data, ','} + std::to_string(arc.Weight);
}

std::vector<std::string> EdgeWords(const StdEdge<char, int>* const* edges, unsigned int count) {
    std::vector<std::string> words;
    for (unsigned int i = 0; i < count; ++i) {
        words.push_back(EdgeWord(*edges[i]));
    }
    return words;
}

// "1 edge", "2 edges".
std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

void StepWriter::Line(const std::string& text) {
    out_ << kStepGutter << text << std::endl;
}

void StepWriter::List(const std::string& label, const std::vector<std::string>& items,
                      const std::string& separator) {
    const std::string indent(label.size() + 1, ' ');
    std::string line = label + " ";
    if (items.empty()) {
        Line(line + "none");
        return;
    }
    const std::size_t room = kWidth - (sizeof kStepGutter - 1);
    bool first = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string item = items[i] + (i + 1 < items.size() ? separator : "");
        // Trailing blanks of a separator do not count against the width.
        const std::size_t shown = item.find_last_not_of(' ') + 1;
        if (!first && line.size() + shown > room) {
            Line(line.substr(0, line.find_last_not_of(' ') + 1));
            line = indent;
        }
        line += item;
        first = false;
    }
    Line(line);
}

void TraversalPrinter::DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int) {
    step_ = arc == nullptr ? std::string("root ") + vertex.Data : "by " + ArcWord(*arc);
}

void TraversalPrinter::PassArc(const Arc& arc) {
    step_ = ArcWord(arc) + " leads to " + arc.HeadVex->Data + ", visited";
}

void TraversalPrinter::PushArc(const Arc& arc) {
    arcs_.push_back(ArcWord(arc));
}

void TraversalPrinter::PopArc(const Arc&) {
    arcs_.pop_back();
}

void TraversalPrinter::EnQueue(const Vertex& vertex) {
    vertices_.push_back(vertex.Data);
}

void TraversalPrinter::DeQueue(const Vertex& vertex) {
    vertices_.pop_front();
    step_ = std::string("take ") + vertex.Data;
}

void TraversalPrinter::StepDone() {
    std::vector<std::string> contents;
    if (container_ == kStack) {
        contents.assign(arcs_.rbegin(), arcs_.rend());
    } else {
        for (char name : vertices_) {
            contents.emplace_back(1, name);
        }
    }
    if (contents.empty()) {
        contents.emplace_back("empty");
    }
    steps_.List(step_ + (container_ == kStack ? "; stack:" : "; queue:"), contents);
}

void ComponentsPrinter::Visit(const Vertex& vertex) {
    visited_.emplace_back(1, vertex.Data);
}

void ComponentsPrinter::Finish(const Vertex& vertex) {
    finished_.emplace_back(1, vertex.Data);
}

void ComponentsPrinter::TreeRoot(const Vertex& vertex) {
    root_ = vertex.Data;
    reached_.clear();
}

void ComponentsPrinter::TreeReach(const Vertex& vertex, const Arc& arc) {
    reached_.push_back(vertex.Data + (" by " + ArcWord(arc)));
}

void ComponentsPrinter::Component(unsigned int number) {
    if (number == 1) {
        steps_.List("first pass, visiting order:", visited_);
        steps_.List("first pass, finishing order:", finished_);
    }
    const std::string tree =
        "tree " + std::to_string(number) + " on reversed arcs from " + root_ + ":";
    if (reached_.empty()) {
        steps_.Line(tree + " no other vertex");
    } else {
        steps_.List(tree, reached_, "; ");
    }
}

void KruskalPrinter::Gathered(const Edge* const* edges, unsigned int count) {
    steps_.List("gathered:", EdgeWords(edges, count));
}

void KruskalPrinter::Sorted(const Edge* const* edges, unsigned int count) {
    steps_.List("sorted:", EdgeWords(edges, count));
}

void KruskalPrinter::TakeEdge(const Edge& edge, unsigned int first, unsigned int second) {
    steps_.Line(EdgeWord(edge) + ": sets " + std::to_string(first) + " and " +
                std::to_string(second) + ", taken");
}

void KruskalPrinter::SkipEdge(const Edge& edge, unsigned int first, unsigned int second) {
    steps_.Line(EdgeWord(edge) + ": sets " + std::to_string(first) + " and " +
                std::to_string(second) + ", skipped");
}

void KruskalPrinter::TreeComplete(int taken, int vertices) {
    steps_.Line("stop: the tree is complete, " + Count(taken, "edge", "edges") + " join " +
                Count(vertices, "vertex", "vertices"));
}

void KruskalPrinter::EdgesExhausted(int taken, int vertices) {
    steps_.Line("stop: no edge left, " + Count(taken, "edge", "edges") + " taken, " +
                Count(vertices - taken, "tree", "trees") + " over " +
                Count(vertices, "vertex", "vertices"));
}

void DijkstraPrinter::Improve(const Vertex& vertex, const int* old, int distance,
                              const Vertex& through) {
    steps_.Line(vertex.Data + (" " + (old != nullptr ? std::to_string(*old) : "-")) + " -> " +
                std::to_string(distance) + " through " + through.Data);
}

void DijkstraPrinter::RoundBegins() {
    ++round_;
    open_.clear();
}

void DijkstraPrinter::OpenVertex(const Vertex& vertex, const int* distance) {
    open_.push_back(vertex.Data + (" " + (distance != nullptr ? std::to_string(*distance) : "-")));
}

void DijkstraPrinter::WriteOpenList() {
    steps_.List("round " + std::to_string(round_) + ", open:", open_, ", ");
}

void DijkstraPrinter::Settle(const Vertex& vertex, int distance) {
    WriteOpenList();
    steps_.Line(std::string("settle ") + vertex.Data + " at " + std::to_string(distance));
}

void DijkstraPrinter::Unreachable() {
    WriteOpenList();
    steps_.Line("stop: no open vertex has a distance, no path reaches them");
}

void DijkstraPrinter::AllSettled() {
    steps_.Line("stop: no vertex is left open");
}
