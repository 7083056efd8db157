// Observers for the tests that write every event they are given as a short
// word ("visit P by TP", "push PQ", "done"), so that a test can compare the
// whole sequence of events at once.
#ifndef QUORIN_TESTS_GRAPH_STEP_RECORDERS_H
#define QUORIN_TESTS_GRAPH_STEP_RECORDERS_H

#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"
#include "graph/step_observer.h"

#include <string>
#include <vector>

namespace step_recorders {

using Events = std::vector<std::string>;

// The tail's name comes before the head's, so the arc P->Q gives "PQ".
inline std::string ArcText(const StdVector<char, int>& arc) {
    return std::string{arc.TailVex->Data, arc.HeadVex->Data};
}

// Gives the two ends in stored order, then the weight, for example "DC=2". This keeps the edge as
// given, not in alphabetical order.
inline std::string EdgeText(const StdEdge<char, int>& edge) {
    return std::string{edge.IVex->Data, edge.JVex->Data} + "=" + std::to_string(edge.Weight);
}

// Records depth-first and breadth-first steps. A depth-first step is a push, pop or pass; a
// breadth-first step is an enqueue or dequeue. Each step, with the visits it causes, is closed by
// "done".
class TraversalRecorder : public TraversalObserver<char, int> {
public:
    Events events;

    // A null arc marks the root of a new tree, so the tree number is written in place of the arc,
    // for example "visit T root#2".
    void DiscoverVertex(const Vertex& v, const Arc* arc, unsigned int tree) override {
        events.push_back(
            std::string("visit ") + v.Data +
            (arc == nullptr ? " root#" + std::to_string(tree) : " by " + ArcText(*arc)));
    }
    void PassArc(const Arc& arc) override { events.push_back("pass " + ArcText(arc)); }
    void PushArc(const Arc& arc) override { events.push_back("push " + ArcText(arc)); }
    void PopArc(const Arc& arc) override { events.push_back("pop " + ArcText(arc)); }
    void EnQueue(const Vertex& v) override { events.push_back(std::string("enqueue ") + v.Data); }
    void DeQueue(const Vertex& v) override { events.push_back(std::string("dequeue ") + v.Data); }
    void StepDone() override { events.push_back("done"); }
};

// Records both passes of the strongly connected search. The first pass gives visit and finish
// events; the second gives root, reach and pass events, and each tree ends with its component
// number.
class ComponentsRecorder : public ComponentsObserver<char, int> {
public:
    Events events;

    void Visit(const Vertex& v) override { events.push_back(std::string("visit ") + v.Data); }
    void Finish(const Vertex& v) override { events.push_back(std::string("finish ") + v.Data); }
    void TreeRoot(const Vertex& v) override { events.push_back(std::string("root ") + v.Data); }
    // The arc is written tail first, as stored, even though the second pass reaches v against the
    // arc's direction, for example "reach W by WV".
    void TreeReach(const Vertex& v, const Arc& arc) override {
        events.push_back(std::string("reach ") + v.Data + " by " + ArcText(arc));
    }
    void TreePass(const Arc& arc) override { events.push_back("pass " + ArcText(arc)); }
    void Component(unsigned int number) override {
        events.push_back("component " + std::to_string(number));
    }
};

class KruskalRecorder : public KruskalObserver<char, int> {
public:
    Events events;

    // Gathered and Sorted get an array of count edge pointers. With count zero, List returns an
    // empty string, so the event is just "gathered" or "sorted".
    void Gathered(const Edge* const* edges, unsigned int count) override {
        events.push_back("gathered" + List(edges, count));
    }
    void Sorted(const Edge* const* edges, unsigned int count) override {
        events.push_back("sorted" + List(edges, count));
    }
    // The two numbers are written as a/b in the order they are given, for example "take QR=1 1/2".
    void TakeEdge(const Edge& e, unsigned int a, unsigned int b) override {
        events.push_back("take " + EdgeText(e) + " " + std::to_string(a) + "/" + std::to_string(b));
    }
    void SkipEdge(const Edge& e, unsigned int a, unsigned int b) override {
        events.push_back("skip " + EdgeText(e) + " " + std::to_string(a) + "/" + std::to_string(b));
    }
    // Written as "merge 2 into 1": the first number is the one joining, the second the one kept.
    void Merge(unsigned int joining, unsigned int kept) override {
        events.push_back("merge " + std::to_string(joining) + " into " + std::to_string(kept));
    }
    // The count of edges taken is written against the vertex count, for example "complete 3/4" or
    // "exhausted 2/4".
    void TreeComplete(int taken, int vertices) override {
        events.push_back("complete " + std::to_string(taken) + "/" + std::to_string(vertices));
    }
    void EdgesExhausted(int taken, int vertices) override {
        events.push_back("exhausted " + std::to_string(taken) + "/" + std::to_string(vertices));
    }

private:
    // Each edge is preceded by a space, so the list attaches directly to the event word.
    static std::string List(const Edge* const* edges, unsigned int count) {
        std::string text;
        for (unsigned int i = 0; i < count; ++i) {
            text += " " + EdgeText(*edges[i]);
        }
        return text;
    }
};

class DijkstraRecorder : public DijkstraObserver<char, int> {
public:
    Events events;

    // "improve Q 4 3 R 1+2": Q's distance 4 becomes 3 through R, at 1, over
    // an edge of weight 2; "keep S 4 10 T 3+7": the sum 10 keeps S at 4.
    void Improve(const Relaxation& step, const int* old) override {
        // A null old distance means the vertex had none yet, and it is written as "-".
        events.push_back(std::string("improve ") + step.vertex.Data + " " +
                         (old != nullptr ? std::to_string(*old) : "-") + " " + Step(step));
    }
    void Keep(const Relaxation& step, int current) override {
        events.push_back(std::string("keep ") + step.vertex.Data + " " + std::to_string(current) +
                         " " + Step(step));
    }
    void RoundBegins() override { events.push_back("round"); }
    // A null distance is written as "-", which is how an open vertex that nothing has reached yet
    // appears.
    void OpenVertex(const Vertex& v, const int* distance) override {
        events.push_back(std::string("open ") + v.Data + " " +
                         (distance != nullptr ? std::to_string(*distance) : "-"));
    }
    void Settle(const Vertex& v, int distance) override {
        events.push_back(std::string("settle ") + v.Data + " " + std::to_string(distance));
    }
    void Unreachable() override { events.push_back("unreachable"); }
    void AllSettled() override { events.push_back("all settled"); }

private:
    // The sum is written as received rather than recomputed. It can therefore differ from
    // base+weight when it is held at the int limit, as in "2147483647 B 2147483000+1000".
    static std::string Step(const Relaxation& step) {
        return std::to_string(step.sum) + " " + step.through.Data + " " +
               std::to_string(step.base) + "+" + std::to_string(step.weight);
    }
};

} // namespace step_recorders

#endif
