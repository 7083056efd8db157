// Runs the whole program in-process on a console over string streams, to
// check what only shows from inside: memory released on every way out and
// allocation failures passing out unchanged.
#include "app/console.h"
#include "app/menu.h"
#include "containers/exception_info.h"
#include "tests/support/fail_each_allocation.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ProgramResult {
    int status = -1;
    std::string output;
    bool threw = false;
    std::string error;
    long leaked = 0; // allocations the run left behind
};

// Runs the program on `input`, with key presses from `keys` (null: from the
// input, as when it is piped), with the n-th allocation failing when n > 0.
ProgramResult RunProgramOn(const std::string& input, KeySource* keys,
                           unsigned long failing_allocation = 0) {
    std::istringstream in(input);
    ReservedOutput buffer;
    std::ostream out(&buffer);
    StreamKeys piped(in);
    Console console(in, out, keys != nullptr ? *keys : piped);
    ProgramResult run;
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
    run.output = buffer.Text();
    return run;
}

ProgramResult RunProgramOn(const std::string& input, unsigned long failing_allocation = 0) {
    return RunProgramOn(input, nullptr, failing_allocation);
}

TEST(ProgramRun, EndsWithStatusZeroAndReleasesTheGraphWhenInputEndsInADialog) {
    ProgramResult run = RunProgramOn("2 ABC# A,B,1 B,C,2");
    EXPECT_EQ(run.leaked, 0);
    EXPECT_FALSE(run.threw);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(run.output.size() - 9), "Edge #2:\n");
}

TEST(ProgramRun, AllocationFailureWhileTypingAGraphPassesOutWithItsText) {
    // Typing a graph allocates only the graph's records, so every failure
    // names the graph operation that was typing it in.
    const std::vector<std::string> texts =
        alloc_failure::TextsAtEachAllocation([](unsigned long n) {
            ProgramResult run = RunProgramOn("2 AB# A,B,1", n);
            return ExceptionInfo(run.threw ? run.error.c_str() : "");
        });
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_TRUE(text == "Class StdGraph:InsertVertex:Memory Overflow" ||
                    text == "Class StdGraph:InsertEdge:Memory Overflow")
            << text;
    }
    EXPECT_EQ(texts.front(), "Class StdGraph:InsertVertex:Memory Overflow");
    EXPECT_EQ(texts.back(), "Class StdGraph:InsertEdge:Memory Overflow");
}

TEST(ProgramRun, DirectedGraphAllocationFailuresNameTheDirectedGraph) {
    const std::vector<std::string> texts =
        alloc_failure::TextsAtEachAllocation([](unsigned long n) {
            ProgramResult run = RunProgramOn("4 AB# A,B,1", n);
            return ExceptionInfo(run.threw ? run.error.c_str() : "");
        });
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Class StdDirtectedGraph:InsertVertex:Memory Overflow");
    EXPECT_EQ(texts.back(), "Class StdDirtectedGraph:InsertEdge:Memory Overflow");
}

} // namespace

namespace {

TEST(ProgramRun, KeyReadsFromAKeySourceLeaveTheStreamToTheDialogs) {
    // The menu keys and the pauses come from the key source. The B typed after
    // the start vertex stays in the stream through the pause and the next menu
    // key, and is the first vertex of the next demonstration.
    ScriptedKeys keys("3k2k0q");
    ProgramResult run = RunProgramOn("A# # AB\n# #\n", &keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("Load Demo Num:3\n"), std::string::npos);
    EXPECT_NE(run.output.find("Please input the Start Vertex:Building mini path..\n"),
              std::string::npos);
    const std::size_t kruskal = run.output.find("Quorin KRUSKAL algorithm Demo(Problem 1,3)\n");
    ASSERT_NE(kruskal, std::string::npos);
    EXPECT_EQ(run.output.substr(kruskal),
              "Quorin KRUSKAL algorithm Demo(Problem 1,3)\n"
              "========================================\n"
              "Please Input a Undirected Graph First:\n"
              "Please input the Vertexs,Input # as finished\n"
              "Vertex #0:Vertex #1:Please input the Edges,Input # as finished\n"
              "Examples\nA,B,1<Enter>\nB,C,2<Enter>\n#<Enter>\n"
              "Edge #0:Build MST...\n"
              "----------------------------\nDemo Finished\nPress any key to continue . . . \n"
              "Data Structure Quorin Demos\n"
              "Designed By Brenlo(https://brenlo.example.org)\n"
              "----------------------------------------\n"
              "Please Select Demos:\n"
              "[1].Get Strongly Spanning Graphs(Problem 1,2)\n"
              "[2].KRUSKAL algorithm Demo(Problem 1,3)\n"
              "[3].Dijkstra algorithm Demo(Problem 1,4)\n"
              "[4].DFS & BFS Demo(Problem 1,4)\n"
              "[0].Exit\n\n"
              "Load Demo Num:0\n"
              "Good Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n");
}

} // namespace

namespace {

struct DemoRun {
    const char* name;
    const char* input;
};

// Names the case in test output (printing the record itself would show its
// padding bytes).
void PrintTo(const DemoRun& demo, std::ostream* out) {
    *out << demo.name;
}

class ProgramOutOfMemory : public testing::TestWithParam<DemoRun> {};

// Fails the 1st allocation of a whole run, then the 2nd, and so on until the
// run completes: each time a "Memory Overflow" text passes out of the
// program, what was printed is the start of a full run's output, and nothing
// is left allocated.
TEST_P(ProgramOutOfMemory, EveryAllocationFailurePassesOutAndLeaksNothing) {
    const DemoRun& demo = GetParam();
    const ProgramResult full = RunProgramOn(demo.input);
    ASSERT_FALSE(full.threw) << full.error;
    const std::vector<std::string> texts =
        alloc_failure::TextsAtEachAllocation([&](unsigned long n) {
            ProgramResult run = RunProgramOn(demo.input, n);
            EXPECT_EQ(run.leaked, 0) << "allocation " << n;
            if (run.threw) {
                EXPECT_EQ(full.output.compare(0, run.output.size(), run.output), 0)
                    << "allocation " << n;
            } else {
                EXPECT_EQ(run.output, full.output);
            }
            return ExceptionInfo(run.threw ? run.error.c_str() : "");
        });
    for (const std::string& text : texts) {
        EXPECT_TRUE(alloc_failure::IsOverflowText(text)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ProgramOutOfMemory,
    testing::Values(
        DemoRun{"StronglyConnected",
                "1 PQRSTUVW# P,Q,1 Q,R,1 R,P,1 Q,S,1 S,T,1 T,U,1 U,S,1 V,U,1 V,W,1 W,V,1 # k 0 k"},
        DemoRun{"Kruskal", "2 PQRS# P,Q,1 Q,R,1 P,R,1 R,S,2 # k 0 k"},
        DemoRun{"Dijkstra", "3 PQRST# P,Q,4 P,R,1 R,Q,2 Q,S,1 R,S,5 P,T,3 # P k 0 k"},
        DemoRun{"Traversal", "4 PQRST# P,Q,1 P,R,1 Q,S,1 R,S,1 S,P,1 T,P,1 # T k 0 k"}),
    [](const testing::TestParamInfo<DemoRun>& info) { return std::string(info.param.name); });

// A session of demonstration `key` on the complete graph of `count` names
// (every ordered pair for a directed graph, every pair once otherwise), with
// weights from 1 up, and `start` where the demonstration asks for a start.
std::string CompleteGraphSession(char key, int count, bool directed, const char* start) {
    std::string names;
    for (char c = '!'; static_cast<int>(names.size()) < count; ++c) {
        if (c != '#') {
            names += c;
        }
    }
    std::string session = std::string(1, key) + " " + names + "#\n";
    int weight = 0;
    for (int u = 0; u < count; ++u) {
        for (int v = directed ? 0 : u + 1; v < count; ++v) {
            session += std::string{names[u], ',', names[v], ','} + std::to_string(++weight) + "\n";
        }
    }
    return session + "# " + start + " k 0 k";
}

const char* LargeDirectedSession() {
    static const std::string session = CompleteGraphSession('1', 48, true, "");
    return session.c_str();
}

const char* LargeUndirectedSession() {
    static const std::string session = CompleteGraphSession('2', 70, false, "");
    return session.c_str();
}

// Graphs past the records' small blocks (2,304 arcs; 2,415 edges): the
// records and the index's rows move to large blocks, and every allocation on
// the way (small blocks, rows made alone, the large block, the algorithm's
// own) fails in turn as in the worked examples.
INSTANTIATE_TEST_SUITE_P(LargeGraphs, ProgramOutOfMemory,
                         testing::Values(DemoRun{"StronglyConnected", LargeDirectedSession()},
                                         DemoRun{"Kruskal", LargeUndirectedSession()}),
                         [](const testing::TestParamInfo<DemoRun>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
