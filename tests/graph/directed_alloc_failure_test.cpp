// The directed graph's algorithms with each of their allocations failing in
// turn: the failing container's text passes out, the lines printed so far
// stay, and nothing is leaked.
#include "tests/graph/directed_test_support.h"

#include "containers/exception_info.h"
#include "tests/support/fail_each_allocation.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace directed_test;

const char kListConstructor[] = "Class CDoubleLinkList:Constructor:Memory Overflow";
const char kInsert[] = "Class DoubleListItr:Insert:Memory Overflow";
const char kQueueConstructor[] = "CStdQueue:Constructor:Memory Overflow";
const char kEnQueue[] = "CStdQueue:EnQueue:Memory Overflow";

// Runs `run` with each of its allocations failing in turn (see
// TextsAtEachAllocation) and answers the texts thrown. Every failed run must
// have printed a beginning of what the complete run prints, which must equal
// `complete`.
std::vector<std::string> FailEachAllocation(const std::function<void(std::ostream&)>& run,
                                            const std::string& complete) {
    return alloc_failure::TextsAtEachAllocation([&](unsigned long n) {
        OutputCapture cap;
        const ExceptionInfo thrown = alloc_failure::ThrownWhenFailingAt(n, [&] { run(cap.Out()); });
        if (thrown.Message[0] == '\0') {
            EXPECT_EQ(cap.Text(), complete);
        } else {
            EXPECT_EQ(complete.compare(0, cap.Text().size(), cap.Text()), 0)
                << "allocation " << n << " printed: " << cap.Text();
        }
        return thrown;
    });
}

// `count` copies of `text` after `head`.
std::vector<std::string> Texts(std::vector<std::string> head, int count, const char* text) {
    head.insert(head.end(), count, text);
    return head;
}

// The stack's list makes its two sentinels, then each of the 6 pushes (one per
// arc) allocates a node.
TEST(DirectedAllocFailure, DepthFirst) {
    Graph g;
    Build(g, "PQRST", "PQ PR QS RS SP TP");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.DFSTravel('T', out); }, ForestText("TPQSR"));
    EXPECT_EQ(thrown, Texts({kListConstructor, kListConstructor}, 6, kInsert));
}

// The queue makes its two sentinels, then each of the 5 vertices is queued.
TEST(DirectedAllocFailure, BreadthFirst) {
    Graph g;
    Build(g, "PQRST", "PQ PR QS RS SP TP");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.BFSTravel('T', out); }, ForestText("TPQRS"));
    EXPECT_EQ(thrown, Texts({kQueueConstructor, kQueueConstructor}, 5, kEnQueue));
}

// Four lists make two sentinels each; then 8 path pushes, 8 finishing
// appends, 8 name appends and 10 arc pushes in each pass.
TEST(DirectedAllocFailure, StronglyConnected) {
    Graph g;
    Build(g, "PQRSTUVW", "PQ QR RP QS ST TU US VU VW WV");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.GetStronglyConnectedGraphs(out); },
                           ComponentsText("VW|PRQ|SUT"));
    EXPECT_EQ(thrown, Texts(std::vector<std::string>(8, kListConstructor), 44, kInsert));
}

} // namespace
