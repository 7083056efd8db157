// The steps the algorithms report to their observers: every event, in order,
// on the worked examples and on the ways each algorithm can stop; and the
// same results and lines whether or not anybody watches.
#include "tests/graph/directed_test_support.h"
#include "tests/graph/undirected_test_support.h"

#include "graph/step_observer.h"
#include "tests/graph/step_recorders.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using undirected_test::Fill;
using undirected_test::TypedEdge;
using namespace step_recorders;

// The traversals' worked example: P, Q, R, S, T; P->Q, P->R, Q->S, R->S,
// S->P, T->P.
class TraversalSteps : public testing::Test {
protected:
    // Build names the vertices in one string and the arcs as tail-head pairs, so "TP" is the arc
    // T->P. No arc leads into T, so a walk that starts anywhere else has to open a second tree to
    // reach it.
    void SetUp() override { directed_test::Build(g, "PQRST", "PQ PR QS RS SP TP"); }

    // Runs \p op from \p start unwatched and watched: both must print the
    // same lines and give the same result. Returns the events.
    Events Watch(directed_test::Traversal op, char start) {
        // The unwatched run passes kSilent as its observer. Its result and its printed text are
        // the baseline that the watched run must match exactly.
        OutputCapture silent;
        const int unwatched = (g.*op)(start, silent.Out(), directed_test::kSilent);
        OutputCapture watched;
        TraversalRecorder recorder;
        // EXPECT rather than ASSERT is used here, so a mismatch in result or text still lets the
        // test return the events and compare them too.
        EXPECT_EQ((g.*op)(start, watched.Out(), recorder), unwatched);
        EXPECT_EQ(watched.Text(), silent.Text());
        return recorder.events;
    }

    directed_test::Graph g;
};

// T has one arc, so TP is pushed and popped first, and its pop visits P. After PQ is popped, P's
// next arc PR is pushed before Q is visited. SP and RS lead back to vertices already visited, so
// they are reported as "pass" instead of "visit". Every push, pop and pass group ends with "done".
TEST_F(TraversalSteps, DepthFirstFromTReportsEachPushPopAndVisit) {
    EXPECT_EQ(Watch(directed_test::kDepthFirst, 'T'),
              (Events{"visit T root#1", "push TP",       "done",    "pop TP",
                      "visit P by TP",  "push PQ",       "done",    "pop PQ",
                      "push PR",        "visit Q by PQ", "push QS", "done",
                      "pop QS",         "visit S by QS", "push SP", "done",
                      "pop SP",         "pass SP",       "done",    "pop PR",
                      "visit R by PR",  "push RS",       "done",    "pop RS",
                      "pass RS",        "done"}));
}

TEST_F(TraversalSteps, DepthFirstFromPStartsASecondTreeAtT) {
    // From P the first tree reaches Q, R and S, but never T. Only the end of the sequence is
    // compared, since it is all that differs from a walk started elsewhere.
    const Events events = Watch(directed_test::kDepthFirst, 'P');
    const Events tail(events.end() - 6, events.end());
    // T opens tree 2, and its only arc TP ends at P, which is already visited, so the arc is
    // passed.
    EXPECT_EQ(tail, (Events{"visit T root#2", "push TP", "done", "pop TP", "pass TP", "done"}));
}

// Each vertex is enqueued right after its visit, and each enqueue and dequeue closes its own step.
// Q and R are both found while P is being handled. RS and SP end at visited vertices and are
// passed.
TEST_F(TraversalSteps, BreadthFirstFromTReportsEachQueueStepAndVisit) {
    EXPECT_EQ(Watch(directed_test::kBreadthFirst, 'T'),
              (Events{"visit T root#1", "enqueue T", "done",    "dequeue T",     "done",
                      "visit P by TP",  "enqueue P", "done",    "dequeue P",     "done",
                      "visit Q by PQ",  "enqueue Q", "done",    "visit R by PR", "enqueue R",
                      "done",           "dequeue Q", "done",    "visit S by QS", "enqueue S",
                      "done",           "dequeue R", "done",    "pass RS",       "done",
                      "dequeue S",      "done",      "pass SP", "done"}));
}

// Z is not a vertex, so neither traversal reports an event. Watch still checks that both runs give
// the same result and the same lines.
TEST_F(TraversalSteps, MissingStartReportsNothing) {
    EXPECT_EQ(Watch(directed_test::kDepthFirst, 'Z'), Events{});
    EXPECT_EQ(Watch(directed_test::kBreadthFirst, 'Z'), Events{});
}

// The components' worked example of three components.
TEST(ComponentsSteps, ReportsBothPassesAndEachTreeAfterItsHeading) {
    directed_test::Graph g;
    // The arcs form three cycles: P, Q, R; S, T, U; and V, W. QS and VU are the only arcs between
    // them.
    directed_test::Build(g, "PQRSTUVW", "PQ QR RP QS ST TU US VU VW WV");
    OutputCapture silent;
    const int unwatched = g.GetStronglyConnectedGraphs(silent.Out());
    OutputCapture watched;
    ComponentsRecorder recorder;
    EXPECT_EQ(g.GetStronglyConnectedGraphs(watched.Out(), recorder), unwatched);
    EXPECT_EQ(watched.Text(), silent.Text());
    // The first pass finishes R, U, T, S, Q, P, W, V in that order. The second pass starts trees
    // in reverse finishing order (V, then P, then S) and follows arcs against their direction, so
    // V reaches W over WV. Arcs that end at already placed vertices, such as VW, QS or VU, are
    // passed.
    EXPECT_EQ(recorder.events,
              (Events{"visit P",  "visit Q",       "visit R",       "finish R",      "visit S",
                      "visit T",  "visit U",       "finish U",      "finish T",      "finish S",
                      "finish Q", "finish P",      "visit V",       "visit W",       "finish W",
                      "finish V", "root V",        "reach W by WV", "pass VW",       "component 1",
                      "root P",   "reach R by RP", "reach Q by QR", "pass PQ",       "component 2",
                      "root S",   "pass QS",       "reach U by US", "reach T by TU", "pass ST",
                      "pass VU",  "component 3"}));
}

// The component event comes between the heading line and the names, where
// the printing observer writes its lines.
TEST(ComponentsSteps, ComponentEventFollowsTheHeadingLine) {
    // Marker writes its number straight into the captured stream, so the text shows exactly where
    // Component is called among the printed lines.
    class Marker : public ComponentsObserver<char, int> {
    public:
        explicit Marker(std::ostream& out) : out_(out) {}
        void Component(unsigned int number) override { out_ << "[" << number << "]"; }

    private:
        std::ostream& out_;
    };
    directed_test::Graph g;
    // A single arc A->B makes no cycle, so each vertex forms its own component. The reverse
    // finishing order puts A first.
    directed_test::Build(g, "AB", "AB");
    OutputCapture cap;
    Marker marker(cap.Out());
    g.GetStronglyConnectedGraphs(cap.Out(), marker);
    EXPECT_EQ(cap.Text(), "StronglyConnectedGraph#1\n[1]{A,<end>}\n"
                          "StronglyConnectedGraph#2\n[2]{B,<end>}\n");
}

// Describes one Kruskal scenario: the vertex names, the weighted edges, and every event the
// recorder must hold. The label names the test instance.
struct KruskalCase {
    const char* label;
    const char* vertices;
    std::vector<TypedEdge> edges;
    Events events;
};

// This lets gtest print a failing parameter by its label instead of by its raw fields.
std::ostream& operator<<(std::ostream& out, const KruskalCase& c) {
    return out << c.label;
}

class KruskalSteps : public testing::TestWithParam<KruskalCase> {};

TEST_P(KruskalSteps, ReportsOrdersEachEdgeExaminedAndTheStop) {
    const KruskalCase& c = GetParam();
    // Each run gets its own graph and its own tree, filled identically, so both runs start from
    // the same state.
    undirected_test::Graph silentGraph;
    undirected_test::Graph watchedGraph;
    Fill(silentGraph, c.vertices, c.edges);
    Fill(watchedGraph, c.vertices, c.edges);
    undirected_test::Graph silentTree;
    undirected_test::Graph watchedTree;
    OutputCapture silent;
    OutputCapture watched;
    KruskalRecorder recorder;
    const int unwatched = silentGraph.GetMiniSpanningTree(silentTree, silent.Out());
    EXPECT_EQ(watchedGraph.GetMiniSpanningTree(watchedTree, watched.Out(), recorder), unwatched);
    EXPECT_EQ(watched.Text(), silent.Text());
    // The trees are compared through Describe's text, as are the printed lines.
    EXPECT_EQ(undirected_test::Describe(watchedTree), undirected_test::Describe(silentTree));
    EXPECT_EQ(recorder.events, c.events);
}

// In the worked example, the two numbers after an edge are the indices of its ends. QR 1/2 merges
// 2 into 1, then PQ 0/1 merges 1 into 0, so PR 0/0 joins a vertex to itself and is skipped. RS
// gives the third edge, and 3 edges for 4 vertices is reported as complete. In every case here the
// larger index merges into the smaller. TwoParts runs out with 2 of 3 needed edges, and NoEdges
// reports empty lists before running out at 0/1.
INSTANTIATE_TEST_SUITE_P(
    Examples, KruskalSteps,
    testing::Values(
        KruskalCase{"WorkedExample",
                    "PQRS",
                    {{'P', 'Q', 1}, {'Q', 'R', 1}, {'P', 'R', 1}, {'R', 'S', 2}},
                    {"gathered PQ=1 PR=1 QR=1 RS=2", "sorted QR=1 PQ=1 PR=1 RS=2", "take QR=1 1/2",
                     "merge 2 into 1", "take PQ=1 0/1", "merge 1 into 0", "skip PR=1 0/0",
                     "take RS=2 0/3", "merge 3 into 0", "complete 3/4"}},
        KruskalCase{"TwoParts",
                    "ABCD",
                    {{'D', 'C', 2}, {'A', 'B', 1}},
                    {"gathered AB=1 DC=2", "sorted AB=1 DC=2", "take AB=1 0/1", "merge 1 into 0",
                     "take DC=2 3/2", "merge 3 into 2", "exhausted 2/4"}},
        KruskalCase{"NoEdges", "A", {}, {"gathered", "sorted", "exhausted 0/1"}}),
    [](const testing::TestParamInfo<KruskalCase>& info) { return info.param.label; });

// A graph with no vertices returns 0 before gathering anything, so not even "gathered" is
// reported.
TEST(KruskalSteps, EmptyGraphReportsNothing) {
    undirected_test::Graph g;
    undirected_test::Graph tree;
    KruskalRecorder recorder;
    OutputCapture cap;
    EXPECT_EQ(g.GetMiniSpanningTree(tree, cap.Out(), recorder), 0);
    EXPECT_EQ(recorder.events, Events{});
}

// Same as KruskalCase, plus the vertex the shortest paths start from.
struct DijkstraCase {
    const char* label;
    const char* vertices;
    std::vector<TypedEdge> edges;
    char start;
    Events events;
};

std::ostream& operator<<(std::ostream& out, const DijkstraCase& c) {
    return out << c.label;
}

class DijkstraSteps : public testing::TestWithParam<DijkstraCase> {};

TEST_P(DijkstraSteps, ReportsEachRoundSettleImprovementAndTheStop) {
    const DijkstraCase& c = GetParam();
    undirected_test::Graph g;
    Fill(g, c.vertices, c.edges);
    undirected_test::Graph silentDistances;
    undirected_test::Digraph silentTree;
    // The run without an observer fills a distances graph and a directed tree, which are later
    // compared against those of the watched run.
    const int unwatched = g.GetMiniPathTree(c.start, silentDistances, silentTree);
    undirected_test::Graph distances;
    undirected_test::Digraph tree;
    DijkstraRecorder recorder;
    EXPECT_EQ(g.GetMiniPathTree(c.start, distances, tree, recorder), unwatched);
    EXPECT_EQ(undirected_test::Describe(distances), undirected_test::Describe(silentDistances));
    EXPECT_EQ(undirected_test::Describe(tree), undirected_test::Describe(silentTree));
    EXPECT_EQ(recorder.events, c.events);
}

// The start's own edges are relaxed before the first round. Each round then lists the open
// vertices ("-" for no distance yet), settles the smallest, and relaxes its edges. In round 2, Q
// and T tie at 3, and Q is settled because it comes first in the open list. When only vertices
// without a distance remain open, as D in NoPathLeft, the stop is "unreachable". A lone start
// settles with no round at all, and a missing start reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Examples, DijkstraSteps,
    testing::Values(
        DijkstraCase{"WorkedExample",
                     "PQRST",
                     {{'P', 'Q', 4},
                      {'P', 'R', 1},
                      {'R', 'Q', 2},
                      {'Q', 'S', 1},
                      {'R', 'S', 5},
                      {'P', 'T', 3}},
                     'P',
                     {"improve Q - 4 P 0+4",
                      "improve R - 1 P 0+1",
                      "improve T - 3 P 0+3",
                      "round",
                      "open Q 4",
                      "open R 1",
                      "open S -",
                      "open T 3",
                      "settle R 1",
                      "improve Q 4 3 R 1+2",
                      "improve S - 6 R 1+5",
                      "round",
                      "open Q 3",
                      "open S 6",
                      "open T 3",
                      "settle Q 3",
                      "improve S 6 4 Q 3+1",
                      "round",
                      "open S 4",
                      "open T 3",
                      "settle T 3",
                      "round",
                      "open S 4",
                      "settle S 4",
                      "all settled"}},
        // Through R, B's sum equals its distance and C's is higher: both keep
        // theirs, in the order of the open list.
        DijkstraCase{"RelaxationsThatChangeNothing",
                     "ABCR",
                     {{'A', 'B', 3}, {'A', 'C', 4}, {'A', 'R', 1}, {'R', 'B', 2}, {'R', 'C', 9}},
                     'A',
                     {"improve B - 3 A 0+3", "improve C - 4 A 0+4", "improve R - 1 A 0+1", "round",
                      "open B 3", "open C 4", "open R 1", "settle R 1", "keep B 3 3 R 1+2",
                      "keep C 4 10 R 1+9", "round", "open B 3", "open C 4", "settle B 3", "round",
                      "open C 4", "settle C 4", "all settled"}},
        // A sum beyond the range of int is held at its limit, and then
        // compares as the longest distance there is.
        DijkstraCase{"SumsHeldAtTheLimit",
                     "ABC",
                     {{'A', 'B', 2147483000}, {'B', 'C', 1000}},
                     'A',
                     {"improve B - 2147483000 A 0+2147483000", "round", "open B 2147483000",
                      "open C -", "settle B 2147483000", "improve C - 2147483647 B 2147483000+1000",
                      "round", "open C 2147483647", "settle C 2147483647", "all settled"}},
        DijkstraCase{"NoPathLeft",
                     "ABD",
                     {{'A', 'B', 3}},
                     'B',
                     {"improve A - 3 B 0+3", "round", "open A 3", "open D -", "settle A 3", "round",
                      "open D -", "unreachable"}},
        DijkstraCase{"SingleVertex", "A", {}, 'A', {"all settled"}},
        DijkstraCase{"MissingStart", "A", {}, 'Z', {}}),
    [](const testing::TestParamInfo<DijkstraCase>& info) { return info.param.label; });

} // namespace
