// Runs the whole program in-process on swapped standard stream buffers, under
// the rules for piped input, to check what only shows from inside: memory
// released on every way out and allocation failures passing out unchanged.
#include "app/console.h"
#include "app/menu.h"
#include "containers/exception_info.h"
#include "tests/support/alloc_failure.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProgramResult {
    int status = -1;
    std::string output;
    bool threw = false;
    std::string error;
    long leaked = 0; // allocations the run left behind
};

// Runs the program on `input`, with the n-th allocation failing when n > 0.
ProgramResult RunProgramOn(const std::string& input, unsigned long failing_allocation = 0) {
    std::istringstream in(input);
    ProgramResult run;
    {
        StdinFrom from(in.rdbuf());
        StdoutCapture out;
        Console console = Console::Piped();
        ExceptionInfo caught("");
        const long before = alloc_failure::Outstanding();
        {
            alloc_failure::ScopedFailAt fail(failing_allocation);
            try {
                run.status = RunProgram(console);
            } catch (const ExceptionInfo& error) {
                run.threw = true;
                caught = error;
            }
        }
        run.leaked = alloc_failure::Outstanding() - before;
        run.error = caught.Message;
        run.output = out.Text();
    }
    return run;
}

TEST(ProgramRun, EndsWithStatusZeroAndReleasesTheGraphWhenInputEndsInADialog) {
    ProgramResult run = RunProgramOn("2 ABC# A,B,1 B,C,2");
    EXPECT_EQ(run.leaked, 0);
    EXPECT_FALSE(run.threw);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(run.output.size() - 9), "Edge #2:\n");
}

TEST(ProgramRun, AllocationFailureWhileTypingAGraphPassesOutWithItsText) {
    // The graph allocates its two vertices and its edge; nothing else in this
    // run allocates once the streams are in place.
    const std::vector<std::string> expected = {
        "Class StdGraph:InsertVertex:Memory Overflow",
        "Class StdGraph:InsertVertex:Memory Overflow",
        "Class StdGraph:InsertEdge:Memory Overflow",
    };
    std::vector<std::string> seen;
    for (unsigned long n = 1;; ++n) {
        ProgramResult run = RunProgramOn("2 AB# A,B,1", n);
        EXPECT_EQ(run.leaked, 0) << "allocation " << n;
        if (!run.threw) {
            EXPECT_FALSE(alloc_failure::Fired());
            break;
        }
        seen.push_back(run.error);
        ASSERT_LT(n, 100u);
    }
    EXPECT_EQ(seen, expected);
}

TEST(ProgramRun, DirectedGraphAllocationFailuresNameTheDirectedGraph) {
    ProgramResult vertex = RunProgramOn("4 AB# A,B,1", 1);
    ProgramResult arc = RunProgramOn("4 AB# A,B,1", 3);
    EXPECT_EQ(vertex.error, "Class StdDirtectedGraph:InsertVertex:Memory Overflow");
    EXPECT_EQ(arc.error, "Class StdDirtectedGraph:InsertEdge:Memory Overflow");
}

} // namespace
