// The one loop of the allocation-failure tests: run a piece of code with its
// first allocation failing, then its second, and so on until it completes, and
// check after every run that nothing it allocated was left behind.
#ifndef QUORIN_TESTS_SUPPORT_FAIL_EACH_ALLOCATION_H
#define QUORIN_TESTS_SUPPORT_FAIL_EACH_ALLOCATION_H

#include "containers/exception_info.h"
#include "tests/support/alloc_failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alloc_failure {

/// Runs \p code with the \p n-th allocation from now failing and answers the
/// ExceptionInfo that passed out, or one with an empty text when none did. The
/// answer is a plain value, so reading it allocates nothing.
template <class Code> ExceptionInfo ThrownWhenFailingAt(unsigned long n, Code code) {
    ScopedFailAt fail(n);
    try {
        code();
    } catch (const ExceptionInfo& error) {
        return error;
    }
    return ExceptionInfo("");
}

/// Calls \p attempt(n) for n = 1, 2, ... until it returns an empty text, that
/// is until the run under test completes; \p attempt builds its inputs, arms
/// the n-th allocation of the run through ThrownWhenFailingAt, checks what it
/// must, and returns what was thrown. Checks after every attempt that a text
/// passed out exactly when the failure fired and that Outstanding() is back
/// to its value before the attempt; after the attempt that completes only
/// when \p completed_run_releases (an operation on an object that outlives
/// the attempt keeps what it allocated). Answers the texts in order, one per
/// allocation of the run; expects at least one.
template <class Attempt>
std::vector<std::string> TextsAtEachAllocation(Attempt attempt,
                                               bool completed_run_releases = true) {
    std::vector<std::string> texts;
    for (unsigned long n = 1; n <= 100000; ++n) {
        const long before = Outstanding();
        const ExceptionInfo thrown = attempt(n);
        const bool completed = thrown.Message[0] == '\0';
        if (!completed || completed_run_releases) {
            EXPECT_EQ(Outstanding(), before) << "leak when allocation " << n << " fails";
        }
        EXPECT_EQ(!completed, Fired()) << n;
        if (completed) {
            // valgrind replaces the test binary's allocator unless run with
            // --soname-synonyms=somalloc=nouserintercepts.
            EXPECT_FALSE(texts.empty()) << "allocation failures are not being injected";
            return texts;
        }
        texts.push_back(thrown.Message);
    }
    ADD_FAILURE() << "the run never completed";
    return texts;
}

/// Whether \p text is the text of an allocation failure: it ends in "Memory
/// Overflow".
inline bool IsOverflowText(const std::string& text) {
    const std::string overflow = ":Memory Overflow";
    return text.size() > overflow.size() &&
           text.compare(text.size() - overflow.size(), overflow.size(), overflow) == 0;
}

/// For i = 0 .. count - 1, runs `insert(graph, i)` with its first allocation
/// failing. An insertion that meets the failure must throw exactly \p text,
/// leave nothing allocated and `describe(graph)` as it was, and succeed when
/// retried; every insertion is made on \p twin without failures too, and
/// the two must then be described alike. Expects at least one failure: the
/// records' blocks fill up within \p count insertions.
template <class Graph, class Insert, class Describe>
void ExpectFailedInsertionsChangeNothing(Graph& graph, Graph& twin, const char* text, int count,
                                         Insert insert, Describe describe) {
    SCOPED_TRACE(text);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const std::string before = describe(graph);
        const long outstanding = Outstanding();
        const ExceptionInfo thrown =
            ThrownWhenFailingAt(1, [&] { EXPECT_EQ(insert(graph, i), 1); });
        if (Fired()) {
            ++failures;
            EXPECT_STREQ(thrown.Message, text) << i;
            EXPECT_EQ(Outstanding(), outstanding) << i;
            EXPECT_EQ(describe(graph), before) << i;
            EXPECT_EQ(insert(graph, i), 1) << i;
        } else {
            EXPECT_STREQ(thrown.Message, "") << i;
        }
        EXPECT_EQ(insert(twin, i), 1) << i;
        EXPECT_EQ(describe(graph), describe(twin)) << i;
    }
    EXPECT_GT(failures, 0);
}

} // namespace alloc_failure

#endif
