// The tees of the step observers: every event of a run reaches every observer
// of the tee, in the order the observers were given, null ones left out; and
// what an algorithm is handed when fewer than two observers watch.
#include "tests/graph/directed_test_support.h"
#include "tests/graph/undirected_test_support.h"

#include "graph/observer_tee.h"
#include "tests/graph/step_recorders.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace step_recorders;

// Runs \p run once with a lone recorder, then with a tee of two recorders and
// a null between them: both must see exactly the lone recorder's events.
// Returns those events.
template <class Recorder, class Tee>
Events ExpectEveryEventForwarded(const std::function<void(typename Tee::Observer&)>& run) {
    Recorder alone;
    run(alone);
    Recorder first;
    Recorder second;
    Tee tee(&first, static_cast<Recorder*>(nullptr), &second);
    run(tee);
    EXPECT_EQ(first.events, alone.events);
    EXPECT_EQ(second.events, alone.events);
    return alone.events;
}

// Whether some event of \p events starts with each of \p kinds: the runs of a
// test together must raise every kind of event the tee forwards.
void ExpectKinds(const Events& events, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) {
        bool seen = false;
        for (const std::string& event : events) {
            seen = seen || event.compare(0, kind.size(), kind) == 0;
        }
        EXPECT_TRUE(seen) << kind;
    }
}

TEST(ObserverTee, TraversalTeeForwardsEveryEventOfBothWalks) {
    directed_test::Graph g;
    directed_test::Build(g, "PQRST", "PQ PR QS RS SP TP");
    Events all;
    for (directed_test::Traversal op : {directed_test::kDepthFirst, directed_test::kBreadthFirst}) {
        const Events events = ExpectEveryEventForwarded<TraversalRecorder, TraversalTee<char, int>>(
            [&](TraversalObserver<char, int>& observer) {
                OutputCapture cap;
                (g.*op)('P', cap.Out(), observer);
            });
        all.insert(all.end(), events.begin(), events.end());
    }
    ExpectKinds(all, {"visit", "pass", "push", "pop", "enqueue", "dequeue", "done"});
}

TEST(ObserverTee, ComponentsTeeForwardsEveryEvent) {
    directed_test::Graph g;
    directed_test::Build(g, "PQRSTUVW", "PQ QR RP QS ST TU US VU VW WV");
    const Events events = ExpectEveryEventForwarded<ComponentsRecorder, ComponentsTee<char, int>>(
        [&](ComponentsObserver<char, int>& observer) {
            OutputCapture cap;
            g.GetStronglyConnectedGraphs(cap.Out(), observer);
        });
    ExpectKinds(events, {"visit", "finish", "root", "reach", "pass", "component"});
}

TEST(ObserverTee, KruskalTeeForwardsEveryEvent) {
    Events all;
    // A connected graph stops at the complete tree, a forest at the last edge.
    for (const char* vertices : {"PQRS", "PQRST"}) {
        undirected_test::Graph g;
        undirected_test::Fill(g, vertices,
                              {{'P', 'Q', 1}, {'Q', 'R', 1}, {'P', 'R', 1}, {'R', 'S', 2}});
        const Events events = ExpectEveryEventForwarded<KruskalRecorder, KruskalTee<char, int>>(
            [&](KruskalObserver<char, int>& observer) {
                undirected_test::Graph tree;
                OutputCapture cap;
                g.GetMiniSpanningTree(tree, cap.Out(), observer);
            });
        all.insert(all.end(), events.begin(), events.end());
    }
    ExpectKinds(all, {"gathered", "sorted", "take", "skip", "merge", "complete", "exhausted"});
}

TEST(ObserverTee, DijkstraTeeForwardsEveryEvent) {
    Events all;
    // Without D every vertex is settled; with D, D is never reached. Through
    // R, Q's sum equals its distance, which it keeps.
    for (const char* vertices : {"PQR", "PQRD"}) {
        const char start = 'P';
        undirected_test::Graph g;
        undirected_test::Fill(g, vertices, {{'P', 'Q', 4}, {'P', 'R', 1}, {'R', 'Q', 3}});
        const Events events = ExpectEveryEventForwarded<DijkstraRecorder, DijkstraTee<char, int>>(
            [&](DijkstraObserver<char, int>& observer) {
                undirected_test::Graph distances;
                undirected_test::Digraph tree;
                g.GetMiniPathTree(start, distances, tree, observer);
            });
        all.insert(all.end(), events.begin(), events.end());
    }
    ExpectKinds(all, {"improve", "keep", "round", "open", "settle", "unreachable", "all settled"});
}

// Writes "<tag> sorted" and "<tag> stop" into a log shared with others.
class TaggedObserver : public KruskalObserver<char, int> {
public:
    TaggedObserver(Events& log, const char* tag) : log_(log), tag_(tag) {}
    void Sorted(const Edge* const*, unsigned int) override { log_.push_back(tag_ + " sorted"); }
    void TreeComplete(int, int) override { log_.push_back(tag_ + " stop"); }

private:
    Events& log_;
    std::string tag_;
};

TEST(ObserverTee, EachEventReachesTheObserversInTheOrderGiven) {
    undirected_test::Graph g;
    undirected_test::Fill(g, "AB", {{'A', 'B', 1}});
    Events log;
    TaggedObserver printer(log, "printer");
    TaggedObserver collector(log, "collector");
    TaggedObserver trace(log, "trace");
    KruskalTee<char, int> tee(&printer, &collector, &trace);
    undirected_test::Graph tree;
    OutputCapture cap;
    g.GetMiniSpanningTree(tree, cap.Out(), tee.Route());
    EXPECT_EQ(log, (Events{"printer sorted", "collector sorted", "trace sorted", "printer stop",
                           "collector stop", "trace stop"}));
}

// A run with fewer than two watchers goes without the tee: with none the
// algorithm gets the silent observer, with one that observer itself.
TEST(ObserverTee, RouteSkipsTheTeeForFewerThanTwoObservers) {
    DijkstraRecorder only;
    DijkstraRecorder other;
    DijkstraRecorder* none = nullptr;

    DijkstraTee<char, int> empty;
    EXPECT_EQ(&empty.Route(), (&DijkstraObserver<char, int>::Silent()));
    DijkstraTee<char, int> unmade(none, none);
    EXPECT_EQ(&unmade.Route(), (&DijkstraObserver<char, int>::Silent()));
    DijkstraTee<char, int> single(none, &only);
    EXPECT_EQ(&single.Route(), &only);
    DijkstraTee<char, int> both(&only, &other);
    EXPECT_EQ(&both.Route(), &both);
}

} // namespace
