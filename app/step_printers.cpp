/*
 * Turns the events of the graph algorithms' observers into step lines. Each printer builds its
 * text from the events it is given and hands it to a StepWriter, which wraps it to fit an
 * 80-column console after the gutter. Some printers write at once, while others keep state between
 * events and write later: TraversalPrinter mirrors its stack or queue and writes at StepDone,
 * ComponentsPrinter gathers a tree's walk until Component, KruskalPrinter holds a taken edge's
 * text until Merge, and DijkstraPrinter collects each round's open vertices until Settle or
 * Unreachable. Vertex names are single characters throughout.
 */
#include "app/step_printers.h"

#include <algorithm>
#include <ostream>

namespace {

// The widest a step line may be, gutter included, so that it fits an
// 80-column console without the terminal wrapping it; and the room behind
// the gutter.
constexpr std::size_t kWidth = 79;
// sizeof counts the gutter's terminating null, hence the minus one.
constexpr std::size_t kRoom = kWidth - (sizeof kStepGutter - 1);

// An edge as its two ends and its weight, for example A,B,3; ArcWord writes an arc the same way,
// tail first.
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

// A distance, or "none" for a vertex that has none yet: a name may be "-".
std::string Distance(const int* distance) {
    return distance != nullptr ? std::to_string(*distance) : "none";
}

// A relaxation's sum as its two terms: "1 + 2".
std::string Sum(const DijkstraObserver<char, int>::Relaxation& step) {
    return std::to_string(step.base) + " + " + std::to_string(step.weight);
}

// " (capped at 2147483647)" when a relaxation's sum stopped at a limit of
// int, else nothing.
std::string Cap(const DijkstraObserver<char, int>::Relaxation& step) {
    // Summed in long long so the exact value cannot overflow. It differs from step.sum only when
    // the sum was clamped: for example, 2147483000 + 1000 is 2147484000 against a stored
    // 2147483647.
    const long long exact = static_cast<long long>(step.base) + step.weight;
    return exact == step.sum ? "" : " (capped at " + std::to_string(step.sum) + ")";
}

// Edge words joined by blanks, the last by " and ": "A,B,1 B,C,2 and C,D,3".
// Commas would run into the words' own.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // One word stands alone, and two are joined by " and " only: A,B,1 and B,C,2 give "A,B,1
        // and B,C,2".
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : " ") + words[i];
    }
    return text;
}

} // namespace

// Continuation lines start with two blanks after the gutter, and the blank that a line breaks at
// is dropped.
void StepWriter::Line(const std::string& text) {
    std::string lead;
    std::string rest = text;
    // Each pass cuts one line off rest; fits is the room left after the lead.
    while (lead.size() + rest.size() > kRoom) {
        const std::size_t fits = kRoom - lead.size();
        // Blanks outside parentheses are the better breaks: they keep
        // "(capped at 2147483647)" whole.
        std::vector<bool> outside(rest.size(), true);
        int depth = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            depth += rest[i] == '(' ? 1 : rest[i] == ')' ? -1 : 0;
            // Depth is counted after each byte, so an opening parenthesis is itself inside and a
            // closing one outside; a blank between them is marked inside.
            outside[i] = depth <= 0;
        }
        // The last blank at or before `fits` (the line before it fits) and
        // after `after` that `good` accepts.
        auto last_blank = [&](std::size_t after, auto good) {
            // A blank at index b leaves b bytes before it, which fit when b is at most fits. b
            // stays above after, which is at least zero, so rest[b - 1] in after_mark is in range.
            for (std::size_t b = std::min(fits, rest.size() - 1); b > after; --b) {
                if (rest[b] == ' ' && good(b)) {
                    return b;
                }
            }
            return std::string::npos;
        };
        auto after_mark = [&](std::size_t b) {
            const char before = rest[b - 1];
            return outside[b] && (before == ',' || before == ':' || before == ';');
        };
        auto unbracketed = [&](std::size_t b) { return static_cast<bool>(outside[b]); };
        auto any = [](std::size_t) { return true; };
        // Where the line keeps at least half its room: after a comma, colon
        // or semicolon, else outside parentheses; then at any blank; a word
        // wider than a line stands alone.
        std::size_t at = last_blank(fits / 2, after_mark);
        if (at == std::string::npos) {
            at = last_blank(fits / 2, unbracketed);
        }
        if (at == std::string::npos) {
            at = last_blank(0, any);
        }
        if (at == std::string::npos) {
            // With no blank within the room, the first blank at or past fits cuts the line: wider
            // than the room, but as short as it can be. With no blank at all, the rest goes out
            // whole below.
            at = rest.find(' ', fits);
            if (at == std::string::npos) {
                break;
            }
        }
        out_ << kStepGutter << lead << rest.substr(0, at) << std::endl;
        rest.erase(0, at + 1);
        lead = "  ";
    }
    out_ << kStepGutter << lead << rest << std::endl;
}

void StepWriter::List(const std::string& label, const std::vector<std::string>& items,
                      const std::string& separator) {
    // Continuation lines line up under the first item when the label and its blank take at most
    // half the room; otherwise they indent by two.
    const std::string indent(label.size() + 1 <= kRoom / 2 ? label.size() + 1 : 2, ' ');
    std::string line = label + " ";
    if (items.empty()) {
        // Goes through Line, so even this can wrap.
        Line(line + "none");
        return;
    }
    bool first = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string item = items[i] + (i + 1 < items.size() ? separator : "");
        // Trailing blanks of a separator do not count against the width.
        const std::size_t shown = item.find_last_not_of(' ') + 1;
        // The first item always goes on the label's line, however wide. A later item that would
        // pass the room starts a new line, and the line left behind loses the separator's trailing
        // blanks.
        if (!first && line.size() + shown > kRoom) {
            out_ << kStepGutter << line.substr(0, line.find_last_not_of(' ') + 1) << std::endl;
            line = indent;
        }
        line += item;
        first = false;
    }
    // The last line is written as it stands, without wrapping.
    out_ << kStepGutter << line << std::endl;
}

void TraversalPrinter::DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int) {
    // step_ holds the head of the next step line, set by whichever of these events came last
    // before StepDone.
    step_ = arc == nullptr ? std::string("root ") + vertex.Data : "by " + ArcWord(*arc);
}

void TraversalPrinter::PassArc(const Arc& arc) {
    step_ = ArcWord(arc) + " leads to " + arc.HeadVex->Data + ", visited";
}

void TraversalPrinter::PushArc(const Arc& arc) {
    arcs_.push_back(ArcWord(arc));
}

// Removes the last word pushed, which matches the arc when pops come in stack order.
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
        // A stack is shown top first, so the pushed words are listed in reverse; a queue is shown
        // front first.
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
    // A new tree clears the previous walk. Its vertices are marked components_ + 1 because
    // components_ still holds the number of the last tree reported; Component gives this tree its
    // number only when it ends.
    root_ = vertex.Data;
    reached_ = false;
    walk_.clear();
    component_[static_cast<unsigned char>(vertex.Data)] = components_ + 1;
}

void ComponentsPrinter::TreeReach(const Vertex& vertex, const Arc& arc) {
    reached_ = true;
    walk_.push_back(vertex.Data + (" by " + ArcWord(arc)));
    component_[static_cast<unsigned char>(vertex.Data)] = components_ + 1;
}

void ComponentsPrinter::TreePass(const Arc& arc) {
    // An arc back into the current tree says nothing new; one into an
    // earlier component shows why the tree stops there.
    const char tail = arc.TailVex->Data;
    const unsigned int earlier = component_[static_cast<unsigned char>(tail)];
    // Zero marks a vertex in no tree yet, components_ + 1 marks the current tree, and anything
    // from 1 to components_ marks an earlier one.
    if (earlier != 0 && earlier <= components_) {
        walk_.push_back(ArcWord(arc) + " leads to " + tail + ", in component " +
                        std::to_string(earlier) + " already");
    }
}

void ComponentsPrinter::Component(unsigned int number) {
    components_ = number;
    // The first pass's two orders and the second pass's rule are written once, before the first
    // tree.
    if (number == 1) {
        steps_.List("first pass over the whole graph, visiting order:", visited_);
        steps_.List("first pass over the whole graph, finishing order:", finished_);
        steps_.Line("second pass on reversed arcs, from the end of the finishing order: each "
                    "vertex not in a component yet starts a tree");
    }
    if (!reached_) {
        walk_.emplace_back("no other vertex");
    }
    // Entries hold blanks and commas of their own, hence the semicolons between them.
    steps_.List("tree " + std::to_string(number) + " from " + root_ + ":", walk_, "; ");
}

void KruskalPrinter::Gathered(const Edge* const* edges, unsigned int count) {
    steps_.List("gathered:", EdgeWords(edges, count));
}

void KruskalPrinter::Sorted(const Edge* const* edges, unsigned int count) {
    steps_.List("sorted:", EdgeWords(edges, count));
    // Adjacent equal weights after the sort are enough to show a tie, and the note is written
    // once.
    for (unsigned int i = 1; i < count; ++i) {
        if (edges[i]->Weight == edges[i - 1]->Weight) {
            steps_.Line("note: the sort is a quicksort, so edges of equal weight stand in the "
                        "order it leaves them, not in the order typed");
            break;
        }
    }
    // Entry j of the set is the j-th vertex of the list, and starts in set j.
    std::vector<std::string> sets;
    for (const auto* v = graph_.Vertices; v != nullptr; v = v->Next) {
        // Vertices A, B, C, for example, give "A 0, B 1, C 2", numbered by position from zero.
        sets.push_back(v->Data + (" " + std::to_string(sets.size())));
    }
    steps_.List("sets:", sets, ", ");
}

void KruskalPrinter::TakeEdge(const Edge& edge, unsigned int first, unsigned int second) {
    // The line is kept and written by Merge, which adds the set that joins; the weight counts
    // toward the total at once.
    taken_ = EdgeWord(edge) + ": sets " + std::to_string(first) + " and " + std::to_string(second) +
             ", taken";
    total_ += edge.Weight;
}

void KruskalPrinter::Merge(unsigned int joining, unsigned int kept) {
    steps_.Line(taken_ + "; set " + std::to_string(joining) + " joins set " + std::to_string(kept));
}

void KruskalPrinter::SkipEdge(const Edge& edge, unsigned int first, unsigned int second) {
    steps_.Line(EdgeWord(edge) + ": sets " + std::to_string(first) + " and " +
                std::to_string(second) + ", skipped: " + edge.IVex->Data + " and " +
                edge.JVex->Data + " are joined already, it would close a cycle");
}

void KruskalPrinter::TreeComplete(int taken, int vertices) {
    steps_.Line("stop: the tree is complete, " + Count(taken, "edge", "edges") +
                (taken == 1 ? " joins " : " join ") + Count(vertices, "vertex", "vertices") +
                ", total weight " + std::to_string(total_));
}

void KruskalPrinter::EdgesExhausted(int taken, int vertices) {
    // Each taken edge joins two trees, so vertices - taken is how many remain: 5 vertices with 3
    // edges taken leave 2 trees.
    steps_.Line("stop: no edge left, " + Count(taken, "edge", "edges") + " taken, " +
                Count(vertices - taken, "tree", "trees") + " over " +
                Count(vertices, "vertex", "vertices") + ", total weight " + std::to_string(total_));
}

void DijkstraPrinter::Improve(const Relaxation& step, const int* old) {
    // For a vertex first reached this gives, for example, "C none -> 7 through A (3 + 4)", plus
    // the cap note when the sum was clamped.
    steps_.Line(step.vertex.Data + (" " + Distance(old)) + " -> " + std::to_string(step.sum) +
                " through " + step.through.Data + " (" + Sum(step) + ")" + Cap(step));
}

void DijkstraPrinter::Keep(const Relaxation& step, int current) {
    steps_.Line(step.vertex.Data + (" " + std::to_string(current)) + " kept: through " +
                step.through.Data + " " + Sum(step) + " = " + std::to_string(step.sum) + Cap(step) +
                " is not lower");
}

void DijkstraPrinter::RoundBegins() {
    // Negative weights are looked for only in the first round, so the note appears once for the
    // whole run.
    if (round_ == 0) {
        // Every edge once, from its end typed first, in vertex-list order.
        std::vector<std::string> negative;
        for (const auto* v = graph_.Vertices; v != nullptr; v = v->Next) {
            for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
                if (e->IVex == v && e->Weight < 0) {
                    negative.push_back(EdgeWord(*e));
                }
            }
        }
        if (!negative.empty()) {
            steps_.Line(std::string("note: negative weight") + (negative.size() > 1 ? "s" : "") +
                        " on " + Joined(negative) +
                        ": a settled vertex is never looked at again, so a cost below may not "
                        "be the shortest");
        }
    }
    ++round_;
    // OpenVertex refills open_ for this round before Settle or Unreachable writes it.
    open_.clear();
}

void DijkstraPrinter::OpenVertex(const Vertex& vertex, const int* distance) {
    // An unreached vertex keeps distance 0 with reached false, so it never joins a tie in Settle.
    open_.push_back({vertex.Data, distance != nullptr, distance != nullptr ? *distance : 0});
}

void DijkstraPrinter::WriteOpenList() {
    std::vector<std::string> open;
    for (const Open& entry : open_) {
        open.push_back(entry.name + (" " + Distance(entry.reached ? &entry.distance : nullptr)));
    }
    steps_.List("round " + std::to_string(round_) + ", open:", open, ", ");
}

void DijkstraPrinter::Settle(const Vertex& vertex, int distance) {
    // The round's open list goes out before the vertex chosen from it.
    WriteOpenList();
    // Among open vertices at the same distance the first in the vertex list
    // is settled; the open list keeps that order.
    std::vector<std::string> tied;
    for (const Open& entry : open_) {
        if (entry.reached && entry.distance == distance) {
            tied.emplace_back(1, entry.name);
        }
    }
    std::string why;
    // Only a real tie is explained: with B and C both open at 3 and B settled, the line reads
    // "settle B at 3 (first in the vertex list of B, C at 3)".
    if (tied.size() > 1) {
        why = " (first in the vertex list of " + tied[0];
        for (std::size_t i = 1; i < tied.size(); ++i) {
            why += ", " + tied[i];
        }
        why += " at " + std::to_string(distance) + ")";
    }
    steps_.Line(std::string("settle ") + vertex.Data + " at " + std::to_string(distance) + why);
}

void DijkstraPrinter::Unreachable() {
    // The open vertices left are shown before the stop line.
    WriteOpenList();
    steps_.Line("stop: no open vertex has a distance, no path reaches them");
}

void DijkstraPrinter::AllSettled() {
    steps_.Line("stop: no vertex is left open");
}
