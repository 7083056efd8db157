/*
 * Typed tests of CStdStack, partly run through its CRawStack base reference. They check last-in
 * first-out order, the texts thrown when popping or reading an empty stack, reuse after Clear or
 * after the stack is emptied, and that equal values stay separate elements. The allocation tests
 * expect construction and Push to fail with the texts of CDoubleLinkList's constructor and
 * DoubleListItr's Insert. They also show that the next Push reuses popped storage and that Clear
 * frees it.
 */
#include "containers/std_stack.h"

#include "tests/containers/container_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace container_test;

template <typename T> class StdStack : public ElementTest<T> {};
TYPED_TEST_SUITE(StdStack, ElementTypes, ElementTypeNames);

TYPED_TEST(StdStack, NewStackIsEmptyAndRefusesToPop) {
    using T = TypeParam;
    CStdStack<T> owned;
    CRawStack<T>& stack = owned;
    EXPECT_EQ(1, stack.IsEmpty());
    EXPECT_EQ(0, stack.IsFull());
    EXPECT_EQ("Class CStdStack:Pop:Stack Is Empty", ThrownText([&] { stack.Pop(); }));
    EXPECT_EQ("Class CStdStack:Top:Stack Is Empty", ThrownText([&] { stack.Top(); }));
    EXPECT_EQ(1, stack.IsEmpty());
}

TYPED_TEST(StdStack, PopsInReverseOrderOfPush) {
    using T = TypeParam;
    CStdStack<T> owned;
    CRawStack<T>& stack = owned;
    stack.Push(V<T>(0));
    stack.Push(V<T>(1));
    stack.Push(V<T>(2));
    EXPECT_EQ(0, stack.IsEmpty());
    // Top reads without removing, so repeated calls give the same value.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(V<T>(2), stack.Top());
    }
    EXPECT_EQ(V<T>(2), stack.Pop());
    EXPECT_EQ(V<T>(1), stack.Pop());
    EXPECT_EQ(V<T>(0), stack.Pop());
    EXPECT_EQ(1, stack.IsEmpty());
    EXPECT_EQ("Class CStdStack:Pop:Stack Is Empty", ThrownText([&] { stack.Pop(); }));
}

TYPED_TEST(StdStack, PopLeavesTheElementBelowOnTop) {
    using T = TypeParam;
    CStdStack<T> stack;
    stack.Push(V<T>(0));
    stack.Push(V<T>(1));
    EXPECT_EQ(V<T>(1), stack.Pop());
    stack.Push(V<T>(2));
    EXPECT_EQ(V<T>(2), stack.Top());
    EXPECT_EQ(V<T>(2), stack.Pop());
    // After the Pops, the element below, V(0), is on top again.
    EXPECT_EQ(V<T>(0), stack.Top());
    EXPECT_EQ(V<T>(0), stack.Pop());

    // Emptied by Pop, the stack works as a new one.
    stack.Push(V<T>(4));
    EXPECT_EQ(0, stack.IsEmpty());
    EXPECT_EQ(V<T>(4), stack.Top());
    EXPECT_EQ(V<T>(4), stack.Pop());
    EXPECT_EQ(1, stack.IsEmpty());
}

TYPED_TEST(StdStack, ClearedStackIsReusedAsNew) {
    using T = TypeParam;
    CStdStack<T> stack;
    for (int i = 0; i < 3; ++i) {
        stack.Push(V<T>(i));
    }
    stack.Clear();
    EXPECT_EQ(1, stack.IsEmpty());
    EXPECT_EQ("Class CStdStack:Top:Stack Is Empty", ThrownText([&] { stack.Top(); }));

    stack.Push(V<T>(6));
    EXPECT_EQ(V<T>(6), stack.Top());
    EXPECT_EQ(V<T>(6), stack.Pop());
    EXPECT_EQ(1, stack.IsEmpty());
}

// A push after a pop takes the popped node's storage and allocates nothing;
// the popped element itself is destroyed at once; Clear frees the storage.
TYPED_TEST(StdStack, PushAfterPopReusesTheNodeAndClearFreesIt) {
    using T = TypeParam;
    Counted::Reset();
    {
        CStdStack<T> stack;
        const long empty = alloc_failure::Outstanding();
        // The live Counted objects held by the empty stack are the baseline for the check below,
        // which runs only when T is Counted.
        const int sentinels = Counted::Constructed - Counted::Destroyed;
        stack.Push(V<T>(0));
        stack.Push(V<T>(1));
        const long two = alloc_failure::Outstanding();
        EXPECT_EQ(V<T>(1), stack.Pop());
        if constexpr (std::is_same_v<T, Counted>) {
            EXPECT_EQ(Counted::Constructed - Counted::Destroyed, sentinels + 1); // only V(0) lives
        }
        stack.Push(V<T>(2));
        // There is no new allocation: Push took the storage freed by the Pop.
        EXPECT_EQ(alloc_failure::Outstanding(), two);
        EXPECT_EQ(V<T>(2), stack.Pop());
        EXPECT_EQ(V<T>(0), stack.Pop());
        EXPECT_EQ(1, stack.IsEmpty());
        stack.Clear();
        // Clear brings the outstanding allocations back to the empty stack's level.
        EXPECT_EQ(alloc_failure::Outstanding(), empty);
        stack.Push(V<T>(3));
        EXPECT_EQ(V<T>(3), stack.Top());
    }
    EXPECT_EQ(Counted::Constructed, Counted::Destroyed);
}

TYPED_TEST(StdStack, EqualValuesAreSeparateElements) {
    using T = TypeParam;
    CStdStack<T> stack;
    stack.Push(V<T>(0));
    stack.Push(V<T>(0));
    EXPECT_EQ(V<T>(0), stack.Pop());
    // Two equal values are two elements, so the first Pop leaves the stack non-empty.
    EXPECT_EQ(0, stack.IsEmpty());
    EXPECT_EQ(V<T>(0), stack.Pop());
    EXPECT_EQ(1, stack.IsEmpty());
}

TYPED_TEST(StdStack, ConstructorFailsAtEitherSentinelWithoutLeak) {
    using T = TypeParam;
    const int failures = FailEachAllocation(
        "Class CDoubleLinkList:Constructor:Memory Overflow", [] { CStdStack<T> stack; }, [] {});
    EXPECT_EQ(2, failures);
}

TYPED_TEST(StdStack, FailedPushChangesNothing) {
    using T = TypeParam;
    CStdStack<T> stack;
    stack.Push(V<T>(0));
    stack.Push(V<T>(1));

    const int failures = FailEachAllocation(
        "Class DoubleListItr:Insert:Memory Overflow", [&] { stack.Push(V<T>(2)); },
        [&] { EXPECT_EQ(V<T>(1), stack.Top()); });
    EXPECT_EQ(1, failures);
    EXPECT_EQ(V<T>(2), stack.Pop());
    EXPECT_EQ(V<T>(1), stack.Pop());
    EXPECT_EQ(V<T>(0), stack.Pop());
    EXPECT_EQ(1, stack.IsEmpty());
}

} // namespace
