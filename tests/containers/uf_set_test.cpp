/*
 * Checks a union-find set built over a list of characters: each name starts in a set numbered by
 * its position, and Find answers kMissing for a name that is not listed. Union merges two sets
 * under the smaller number and relabels every member. Fill and Names build the list and read it
 * back, and FindAll gathers the Find answers for a whole string so that one comparison checks a
 * full state. Other cases cover a repeated name, an empty list and a failed constructor
 * allocation.
 */
#include "containers/uf_set.h"

#include "tests/containers/container_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace container_test;

// The all-ones unsigned value, which Find answers for a name that is not in the set.
constexpr unsigned int kMissing = static_cast<unsigned int>(-1);

/// Appends the characters of `names` to `list` in order.
void Fill(CDoubleLinkList<char>& list, const char* names) {
    CDoubleListItr<char> itr = list.GetIterator();
    itr.MoveToHead();
    for (const char* name = names; *name != '\0'; ++name) {
        itr.Insert(*name);
    }
}

// Reads the list back from head to tail, so a test can check that building the set left it
// unchanged.
std::string Names(const CDoubleLinkList<char>& list) {
    std::string names;
    for (CDoubleListItr<char> itr = list.GetIterator(); itr.IsValid(); itr++) {
        names += itr();
    }
    return names;
}

/// The Find answers for each character of `names`, for one comparison.
std::vector<unsigned int> FindAll(const CStdUFSet& set, const char* names) {
    std::vector<unsigned int> ids;
    for (const char* name = names; *name != '\0'; ++name) {
        ids.push_back(set.Find(*name));
    }
    return ids;
}

TEST(UFSet, EveryNameStartsInASetNumberedByItsPosition) {
    CDoubleLinkList<char> names;
    Fill(names, "PQR");
    const CStdUFSet set(names);
    // S was never inserted, so its answer is kMissing.
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 2, kMissing}), FindAll(set, "PQRS"));
    EXPECT_EQ("PQR", Names(names));
}

// Union R,Q puts R into set 1. A self-union, or one naming the missing S, changes nothing. P,R
// then moves both Q and R into set 0.
TEST(UFSet, UnionKeepsTheSmallerIdAndIgnoresMissingNames) {
    const struct {
        char First;
        char Second;
        std::vector<unsigned int> Ids; // for P, Q, R, S
    } steps[] = {
        {'R', 'Q', {0, 1, 1, kMissing}}, {'Q', 'Q', {0, 1, 1, kMissing}},
        {'Q', 'S', {0, 1, 1, kMissing}}, {'S', 'P', {0, 1, 1, kMissing}},
        {'P', 'R', {0, 0, 0, kMissing}},
    };
    CDoubleLinkList<char> names;
    Fill(names, "PQR");
    CStdUFSet set(names);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("Union ") + step.First + step.Second);
        set.Union(step.First, step.Second);
        EXPECT_EQ(step.Ids, FindAll(set, "PQRS"));
    }
}

TEST(UFSet, UnionRelabelsEveryMemberOfTheMergedSet) {
    CDoubleLinkList<char> names;
    Fill(names, "PQRST");
    CStdUFSet set(names);
    set.Union('S', 'T');
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 2, 3, 3}), FindAll(set, "PQRST"));
    set.Union('Q', 'T');
    // Q,T joins set 1 with set 3, which holds S and T, so S is relabelled to 1 as well as T.
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 2, 1, 1}), FindAll(set, "PQRST"));
}

TEST(UFSet, RepeatedNameAnswersForItsFirstEntry) {
    CDoubleLinkList<char> names;
    Fill(names, "PQP");
    CStdUFSet set(names);
    // The second P, at position 2, is never answered; P keeps the id 0.
    EXPECT_EQ(0u, set.Find('P'));
    set.Union('Q', 'P');
    EXPECT_EQ(0u, set.Find('Q'));
}

TEST(UFSet, EmptyListMakesAnEmptySetWithoutArray) {
    CDoubleLinkList<char> names;
    const long before = alloc_failure::Outstanding();
    CStdUFSet set(names);
    // The allocation count is unchanged, so an empty list builds no array.
    EXPECT_EQ(before, alloc_failure::Outstanding());
    EXPECT_EQ(kMissing, set.Find('P'));
    EXPECT_EQ(kMissing, set.Find('\0'));
    set.Union('P', 'Q');
    EXPECT_EQ(kMissing, set.Find('P'));
}

TEST(UFSet, ConstructorFailureLeavesTheListAndLeaksNothing) {
    CDoubleLinkList<char> names;
    Fill(names, "PQR");
    const int failures = FailEachAllocation(
        "Class CStdUFSet:Constructor:Memory Overflow", [&] { CStdUFSet set(names); },
        [&] { EXPECT_EQ("PQR", Names(names)); });
    // Only one allocation can fail, the array with the text above.
    EXPECT_EQ(1, failures);
    const CStdUFSet set(names);
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 2}), FindAll(set, "PQR"));
}

} // namespace
