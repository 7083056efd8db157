/*
 * Typed tests, run once per type in ElementTypes, of CDoubleLinkList and its iterator
 * CDoubleListItr. An iterator's positions are a head sentinel, the elements in order, and a tail
 * sentinel. The helpers turn a position into an int and back (PositionOf and At), build lists with
 * Fill, and check contents in both directions with HasElements. Most tests name a start position,
 * apply one operation and compare the resulting position and contents. They check that misuse
 * throws a fixed text and changes nothing, where Remove and the searches leave the iterator, that
 * copied iterators share nodes, and that a failed allocation leaves the list as it was.
 */
#include "containers/double_link_list.h"

#include "tests/containers/container_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace container_test;

// Iterator positions: the head sentinel, the tail sentinel, or an element
// given by its index from 0.
constexpr int kHead = -1;
constexpr int kTail = -2;

/// Where `itr` stands. Probes a copy, so `itr` itself does not move.
template <typename T> int PositionOf(const CDoubleListItr<T>& itr) {
    CDoubleListItr<T> probe = itr;
    // An iterator that is not valid stands on a sentinel. Stepping forward throws only from the
    // tail sentinel, so a throw means tail and a successful step means the copy started at the
    // head.
    if (!probe.IsValid()) {
        try {
            probe++;
        } catch (const ExceptionInfo&) {
            return kTail;
        }
        return kHead;
    }
    // Steps back to the head sentinel and counts that last step too, which is why the count starts
    // at -1. From index 2 the steps reach 1, 0 and head, giving -1 + 3 = 2.
    int index = -1;
    while (probe.IsValid()) {
        probe--;
        ++index;
    }
    return index;
}

/// An iterator on `list` standing at `position`.
template <typename T> CDoubleListItr<T> At(const CDoubleLinkList<T>& list, int position) {
    // For a non-empty list GetIterator starts on the first element, as the tests check, so every
    // position is reached by an explicit move.
    CDoubleListItr<T> itr = list.GetIterator();
    if (position == kHead) {
        itr.MoveToHead();
    } else if (position == kTail) {
        itr.MoveToTail();
    } else {
        // First throws on an empty list, so an element index needs at least index + 1 elements.
        // For index 2, First and then two steps reach the third element.
        itr.First();
        for (int i = 0; i < position; ++i) {
            itr++;
        }
    }
    return itr;
}

/// Appends V(0) to V(count - 1).
template <typename T> void Fill(CDoubleLinkList<T>& list, int count) {
    CDoubleListItr<T> itr = list.GetIterator();
    // From the head sentinel each Insert lays its value after the iterator and moves onto it, so
    // on the new lists used here Fill(list, 3) gives V(0), V(1), V(2).
    itr.MoveToHead();
    for (int i = 0; i < count; ++i) {
        itr.Insert(V<T>(i));
    }
}

/// Succeeds when `list` holds V(i) for the given indices in order, walking
/// both from the head forwards and from the tail backwards, so that broken
/// Prev links are caught as well as broken Next links.
template <typename T>
::testing::AssertionResult HasElements(const CDoubleLinkList<T>& list,
                                       const std::vector<int>& indices) {
    std::vector<T> expected;
    for (int i : indices) {
        expected.push_back(V<T>(i));
    }
    std::vector<T> forward;
    // GetIterator starts on the first element, or on the head sentinel when the list is empty, so
    // this loop reads each element from first to last and reads nothing from an empty list.
    for (CDoubleListItr<T> itr = list.GetIterator(); itr.IsValid(); itr++) {
        forward.push_back(itr());
    }
    std::vector<T> backward;
    CDoubleListItr<T> itr = list.GetIterator();
    // One step back from the tail sentinel reaches the last element before the loop reads
    // anything. On an empty list it reaches no element, and the loop reads nothing.
    itr.MoveToTail();
    for (itr--; itr.IsValid(); itr--) {
        backward.push_back(itr());
    }
    // Reversing puts the backward walk in head-to-tail order, so both walks compare against the
    // same expected vector.
    std::reverse(backward.begin(), backward.end());
    if (forward != expected || backward != expected) {
        return ::testing::AssertionFailure()
               << "expected " << ::testing::PrintToString(expected) << ", forwards "
               << ::testing::PrintToString(forward) << ", backwards reversed "
               << ::testing::PrintToString(backward);
    }
    return ::testing::AssertionSuccess();
}

template <typename T> class DoubleLinkList : public ElementTest<T> {};
// TYPED_TEST_SUITE runs each test below once for every type in ElementTypes, with names taken from
// ElementTypeNames.
TYPED_TEST_SUITE(DoubleLinkList, ElementTypes, ElementTypeNames);

TYPED_TEST(DoubleLinkList, NewListIsEmptyWithIteratorAtHead) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    const CRawList<T>& raw = list;
    // The emptiness checks go through the CRawList base reference, so the list's answers are taken
    // through its base type.
    EXPECT_TRUE(raw.IsEmpty());
    EXPECT_FALSE(raw.IsFull());

    CDoubleListItr<T> itr = list.GetIterator();
    EXPECT_EQ(kHead, PositionOf(itr));
    // On an empty list every query answers 0, and none moves the iterator off the head sentinel.
    EXPECT_EQ(0, itr.IsValid());
    EXPECT_EQ(0, itr.Count());
    EXPECT_EQ(0, itr.Contains(V<T>(0)));
    EXPECT_EQ(0, itr.Find(V<T>(0)));
    EXPECT_EQ(kHead, PositionOf(itr));

    // With no elements, one step from the head lands on the tail sentinel. A second step throws
    // and leaves the iterator there.
    itr++;
    EXPECT_EQ(kTail, PositionOf(itr));
    EXPECT_EQ("Class DoubleListItr:perator++:Illegal Current Node", ThrownText([&] { itr++; }));
    EXPECT_EQ(kTail, PositionOf(itr));
}

TYPED_TEST(DoubleLinkList, InsertLaysValuesDownInCallOrder) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    CDoubleListItr<T> itr = list.GetIterator();
    // Inserting through the CRawListItr base reference tests the base-type interface. The new
    // iterator of an empty list stands on the head sentinel, so V(0) becomes the first element.
    CRawListItr<T>& raw = itr;
    raw.Insert(V<T>(0));
    raw.Insert(V<T>(1));
    raw.Insert(V<T>(2));

    EXPECT_TRUE(HasElements(list, {0, 1, 2}));
    // Each Insert moved the iterator onto the new value, so after three inserts it stands on the
    // last one, index 2. A new iterator still starts at index 0.
    EXPECT_EQ(2, PositionOf(itr));
    EXPECT_EQ(V<T>(2), raw());
    EXPECT_EQ(3, itr.Count());
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(0, PositionOf(list.GetIterator()));

    // From the head sentinel the value becomes the new first element.
    raw.MoveToHead();
    raw.Insert(V<T>(3));
    EXPECT_TRUE(HasElements(list, {3, 0, 1, 2}));
    EXPECT_EQ(0, PositionOf(itr));
}

// One misuse: on a list filled with Size elements and an iterator at Start (an index, kHead or
// kTail), Op must throw Text.
template <typename T> struct MisuseCase {
    const char* Name;
    int Size;
    int Start;
    void (*Op)(CDoubleListItr<T>&);
    const char* Text;
};

TYPED_TEST(DoubleLinkList, MisuseThrowsAndChangesNothing) {
    using T = TypeParam;
    using Itr = CDoubleListItr<T>;
    const MisuseCase<T> cases[] = {
        {"First on empty", 0, kHead, [](Itr& i) { i.First(); },
         "Class DoubleListItr:First:Empty List"},
        {"Last on empty", 0, kHead, [](Itr& i) { i.Last(); },
         "Class DoubleListItr:Last:Empty List"},
        {"Last on empty from tail", 0, kTail, [](Itr& i) { i.Last(); },
         "Class DoubleListItr:Last:Empty List"},
        {"read at head of empty", 0, kHead, [](Itr& i) { (void)i(); },
         "Class DoubleListItr:operator():Illegal Current Node"},
        {"read at head", 3, kHead, [](Itr& i) { (void)i(); },
         "Class DoubleListItr:operator():Illegal Current Node"},
        {"read at tail", 3, kTail, [](Itr& i) { (void)i(); },
         "Class DoubleListItr:operator():Illegal Current Node"},
        {"Insert at tail", 3, kTail, [](Itr& i) { i.Insert(V<T>(9)); },
         "Class DoubleListItr:Insert:Illegal Current Node"},
        {"Insert at tail of empty", 0, kTail, [](Itr& i) { i.Insert(V<T>(9)); },
         "Class DoubleListItr:Insert:Illegal Current Node"},
        {"Remove at tail", 3, kTail, [](Itr& i) { i.Remove(); },
         "Class DoubleListItr:Remove:Illegal Current Node"},
        {"FindNext at tail", 3, kTail, [](Itr& i) { i.FindNext(V<T>(0)); },
         "Class DoubleListItr:FindNext:Illegal Current Node"},
        {"postfix ++ at tail", 3, kTail, [](Itr& i) { i++; },
         "Class DoubleListItr:perator++:Illegal Current Node"},
        {"prefix ++ at tail", 0, kTail, [](Itr& i) { ++i; },
         "Class DoubleListItr:perator++:Illegal Current Node"},
        {"postfix -- at head", 3, kHead, [](Itr& i) { i--; },
         "Class DoubleListItr:operator--:Illegal Current Node"},
        {"prefix -- at head", 0, kHead, [](Itr& i) { --i; },
         "Class DoubleListItr:operator--:Illegal Current Node"},
    };
    // Each case gets a fresh list. The failing call must leave the position, the count and, for
    // the three-element lists, the contents as they were.
    for (const MisuseCase<T>& c : cases) {
        SCOPED_TRACE(c.Name);
        CDoubleLinkList<T> list;
        Fill(list, c.Size);
        Itr itr = At(list, c.Start);
        EXPECT_EQ(c.Text, ThrownText([&] { c.Op(itr); }));
        EXPECT_EQ(c.Start, PositionOf(itr));
        EXPECT_EQ(c.Size, itr.Count());
        if (c.Size == 3) {
            EXPECT_TRUE(HasElements(list, {0, 1, 2}));
        }
    }
}

TYPED_TEST(DoubleLinkList, RemoveMovesToSuccessorOrBackFromLast) {
    using T = TypeParam;
    // At is where Remove is called, and Result is its return value: 1 when an element goes, -1 at
    // the head sentinel. Left holds the indices that remain, and End is where the iterator stands
    // afterwards.
    const struct {
        const char* Name;
        int Size;
        int At;
        int Result;
        std::vector<int> Left;
        int End;
    } cases[] = {
        {"first of three", 3, 0, 1, {1, 2}, 0},
        {"middle of three", 3, 1, 1, {0, 2}, 1},
        {"last of three", 3, 2, 1, {0, 1}, 1},
        {"only element", 1, 0, 1, {}, kHead},
        {"head of three", 3, kHead, -1, {0, 1, 2}, kHead},
        {"head of empty", 0, kHead, -1, {}, kHead},
    };
    // Removing the first or a middle element moves onto its successor, which then sits at the
    // removed index. Removing the last element moves back to its predecessor. Removing the only
    // element leaves the iterator on the head sentinel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CDoubleLinkList<T> list;
        Fill(list, c.Size);
        CDoubleListItr<T> itr = At(list, c.At);
        EXPECT_EQ(c.Result, itr.Remove());
        EXPECT_TRUE(HasElements(list, c.Left));
        EXPECT_EQ(c.End, PositionOf(itr));
    }
}

// Picks which of the three search calls a case makes.
enum class Search { Find, FindNext, Contains };

TYPED_TEST(DoubleLinkList, SearchesMoveOnlyOnAMatch) {
    using T = TypeParam;
    // Searched list: V(0), V(1), V(2), V(0); V(3) is missing.
    const struct {
        const char* Name;
        int Start;
        Search Kind;
        int Value;
        int Result;
        int End;
    } cases[] = {
        {"Find from tail", kTail, Search::Find, 1, 1, 1},
        {"Find takes the first match", 3, Search::Find, 0, 1, 0},
        {"Find of a missing value", 2, Search::Find, 3, 0, 2},
        {"Find of a missing value from tail", kTail, Search::Find, 3, 0, kTail},
        {"FindNext from head starts at first", kHead, Search::FindNext, 0, 1, 0},
        {"FindNext finds the element it stands on", 1, Search::FindNext, 1, 1, 1},
        {"FindNext skips earlier matches", 1, Search::FindNext, 0, 1, 3},
        {"FindNext does not look back", 2, Search::FindNext, 1, 0, 2},
        {"FindNext of a missing value", kHead, Search::FindNext, 3, 0, kHead},
        {"Contains from head", kHead, Search::Contains, 2, 1, kHead},
        {"Contains from tail", kTail, Search::Contains, 0, 1, kTail},
        {"Contains of a missing value", 1, Search::Contains, 3, 0, 1},
    };
    CDoubleLinkList<T> list;
    Fill(list, 3);
    // Last then Insert appends a second V(0) after V(2). The list becomes V(0), V(1), V(2), V(0),
    // so a match can be either the first V(0) or the later one.
    CDoubleListItr<T> filler = list.GetIterator();
    filler.Last();
    filler.Insert(V<T>(0));

    // Find looks from the first element whatever the start, so Find of V(0) from index 3 lands on
    // index 0. FindNext looks from the current element forwards, and from the head it starts at
    // the first element. Contains answers without moving. A miss moves none of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CDoubleListItr<T> itr = At(list, c.Start);
        // A repeated search answers the same and stays: FindNext includes the
        // element it stands on.
        for (int round = 0; round < 2; ++round) {
            // -9 matches no expected Result, so a Kind left out of the switch fails the check.
            int result = -9;
            switch (c.Kind) {
            case Search::Find:
                result = itr.Find(V<T>(c.Value));
                break;
            case Search::FindNext:
                result = itr.FindNext(V<T>(c.Value));
                break;
            case Search::Contains:
                result = itr.Contains(V<T>(c.Value));
                break;
            }
            EXPECT_EQ(c.Result, result);
            EXPECT_EQ(c.End, PositionOf(itr));
        }
    }
    // None of the searches changed the list.
    EXPECT_TRUE(HasElements(list, {0, 1, 2, 0}));
}

TYPED_TEST(DoubleLinkList, StepsBackFromTheLastElementToHead) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    Fill(list, 3);
    CDoubleListItr<T> itr = list.GetIterator();

    // Last moves straight to the final element, here index 2.
    itr.Last();
    EXPECT_EQ(2, PositionOf(itr));
    EXPECT_EQ(V<T>(2), itr());
    --itr;
    EXPECT_EQ(1, PositionOf(itr));
    itr--;
    EXPECT_EQ(0, PositionOf(itr));
    // Stepping back from index 0 reaches the head sentinel. One more step throws and leaves the
    // iterator there.
    itr--;
    EXPECT_EQ(kHead, PositionOf(itr));
    EXPECT_EQ("Class DoubleListItr:operator--:Illegal Current Node", ThrownText([&] { itr--; }));
    EXPECT_EQ(kHead, PositionOf(itr));

    // Forward from the head sentinel and back from the tail sentinel.
    ++itr;
    EXPECT_EQ(0, PositionOf(itr));
    itr.MoveToTail();
    itr--;
    EXPECT_EQ(2, PositionOf(itr));
}

TYPED_TEST(DoubleLinkList, ClearedListIsReusedAsNew) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    Fill(list, 3);
    // This iterator, made before Clear, is used afterwards: Count and Last show that it sees the
    // emptied list.
    CDoubleListItr<T> itr = At(list, 1);

    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(HasElements(list, {}));
    EXPECT_EQ(kHead, PositionOf(list.GetIterator()));
    EXPECT_EQ(0, itr.Count());
    EXPECT_EQ("Class DoubleListItr:Last:Empty List", ThrownText([&] { itr.Last(); }));

    // After MoveToHead, Insert fills the cleared list as if it were new. Last from the head then
    // reaches its only element, index 0.
    itr.MoveToHead();
    itr.Insert(V<T>(4));
    EXPECT_TRUE(HasElements(list, {4}));
    itr.MoveToHead();
    itr.Last();
    EXPECT_EQ(0, PositionOf(itr));
    EXPECT_EQ(V<T>(4), itr());
}

TYPED_TEST(DoubleLinkList, IteratorsAreValuesSharingTheNodes) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    Fill(list, 2);
    // GetIterator is called on a const reference, yet the iterator it returns still writes through
    // first() below.
    const CDoubleLinkList<T>& readOnly = list;
    CDoubleListItr<T> first = readOnly.GetIterator();
    // The copy moves on its own: stepping second leaves first at index 0.
    CDoubleListItr<T> second = first;

    second++;
    EXPECT_EQ(0, PositionOf(first));
    EXPECT_EQ(1, PositionOf(second));

    // A write through one iterator is seen through the other.
    first() = V<T>(5);
    // second stands on V(1), so V(6) goes after it, giving V(5), V(1), V(6). Both first and a new
    // iterator see both writes.
    second.Insert(V<T>(6));
    EXPECT_TRUE(HasElements(list, {5, 1, 6}));
    EXPECT_EQ(1, first.Contains(V<T>(6)));
    EXPECT_EQ(V<T>(5), list.GetIterator()());
}

TYPED_TEST(DoubleLinkList, ConstructorFailsAtEitherSentinelWithoutLeak) {
    using T = TypeParam;
    const int failures = FailEachAllocation(
        "Class CDoubleLinkList:Constructor:Memory Overflow", [] { CDoubleLinkList<T> list; },
        [] {});
    // Two failing allocations are expected, one for each sentinel the test name refers to.
    EXPECT_EQ(2, failures);
}

TYPED_TEST(DoubleLinkList, FailedInsertChangesNothing) {
    using T = TypeParam;
    CDoubleLinkList<T> list;
    Fill(list, 3);
    CDoubleListItr<T> itr = At(list, 1);

    // The Insert at index 1 goes after V(1). Each failure must leave the list and the iterator's
    // position as they were.
    const int failures = FailEachAllocation(
        "Class DoubleListItr:Insert:Memory Overflow", [&] { itr.Insert(V<T>(3)); },
        [&] {
            EXPECT_TRUE(HasElements(list, {0, 1, 2}));
            EXPECT_EQ(1, PositionOf(itr));
        });
    // One failure means Insert has a single allocation that can fail. The final successful call
    // puts V(3) at index 2 and moves the iterator onto it.
    EXPECT_EQ(1, failures);
    EXPECT_TRUE(HasElements(list, {0, 1, 3, 2}));
    EXPECT_EQ(2, PositionOf(itr));
}

} // namespace
