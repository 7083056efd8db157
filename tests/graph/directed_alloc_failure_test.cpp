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

// Checks that `thrown` is `sentinels` times `constructor` (every container
// makes its sentinels first), then `insert` at least once and at most
// `inserts` times: each insertion allocates a node unless it reuses the
// storage of one removed before.
void ExpectTexts(const std::vector<std::string>& thrown, int sentinels, const char* constructor,
                 int inserts, const char* insert) {
    ASSERT_GT(thrown.size(), static_cast<std::size_t>(sentinels));
    EXPECT_LE(thrown.size(), static_cast<std::size_t>(sentinels + inserts));
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        EXPECT_EQ(thrown[i], i < static_cast<std::size_t>(sentinels) ? constructor : insert) << i;
    }
}

// The stack's list makes its two sentinels, then the 6 pushes (one per arc)
// allocate a node each, unless they reuse a popped one.
TEST(DirectedAllocFailure, DepthFirst) {
    Graph g;
    Build(g, "PQRST", "PQ PR QS RS SP TP");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.DFSTravel('T', out); }, ForestText("TPQSR"));
    ExpectTexts(thrown, 2, kListConstructor, 6, kInsert);
}

// The queue makes its two sentinels, then each of the 5 vertices is queued,
// in a new node or a dequeued one's.
TEST(DirectedAllocFailure, BreadthFirst) {
    Graph g;
    Build(g, "PQRST", "PQ PR QS RS SP TP");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.BFSTravel('T', out); }, ForestText("TPQRS"));
    ExpectTexts(thrown, 2, kQueueConstructor, 5, kEnQueue);
}

// Four lists make two sentinels each; then 8 path pushes, 8 finishing
// appends, 8 name appends and 10 arc pushes in each pass, some of them into
// the storage of removed nodes.
TEST(DirectedAllocFailure, StronglyConnected) {
    Graph g;
    Build(g, "PQRSTUVW", "PQ QR RP QS ST TU US VU VW WV");
    const auto thrown =
        FailEachAllocation([&](std::ostream& out) { g.GetStronglyConnectedGraphs(out); },
                           ComponentsText("VW|PRQ|SUT"));
    ExpectTexts(thrown, 8, kListConstructor, 44, kInsert);
}

} // namespace
