/*
 * Typed tests of CStdQueue, mostly run through its CRawQueue base reference. They check first-in
 * first-out order, the texts thrown by reads of an empty queue, reuse after Clear or after the
 * queue is emptied, and what happens when an allocation fails. One test tracks outstanding
 * allocations and Counted lifetimes. It shows that the next EnQueue reuses a dequeued node's
 * storage and that Clear frees it. A last untyped test passes 10000 unsigned ints through the
 * queue and checks their order.
 */
#include "containers/std_queue.h"

#include "tests/containers/container_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace container_test;

template <typename T> class StdQueue : public ElementTest<T> {};
TYPED_TEST_SUITE(StdQueue, ElementTypes, ElementTypeNames);

TYPED_TEST(StdQueue, NewQueueIsEmptyAndRefusesToRead) {
    using T = TypeParam;
    CStdQueue<T> owned;
    CRawQueue<T>& queue = owned;
    EXPECT_EQ(1, queue.IsEmpty());
    EXPECT_EQ(0, queue.IsFull());

    // Each read of an empty queue must throw its own text and leave the queue empty.
    const struct {
        T (*Op)(CRawQueue<T>&);
        const char* Text;
    } cases[] = {
        {[](CRawQueue<T>& q) { return q.DeQueue(); }, "CStdQueue:DeQueue:Queue is Empty"},
        {[](CRawQueue<T>& q) { return q.First(); }, "CStdQueue:First:Queue is Empty"},
        {[](CRawQueue<T>& q) { return q.Last(); }, "CStdQueue:Last:Queue is Empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Text, ThrownText([&] { c.Op(queue); }));
        EXPECT_EQ(1, queue.IsEmpty());
    }
}

TYPED_TEST(StdQueue, SingleElementIsFirstAndLast) {
    using T = TypeParam;
    CStdQueue<T> queue;
    queue.EnQueue(V<T>(0));
    EXPECT_EQ(0, queue.IsEmpty());
    // With one element, First and Last give the same value.
    EXPECT_EQ(V<T>(0), queue.First());
    EXPECT_EQ(V<T>(0), queue.Last());
    EXPECT_EQ(V<T>(0), queue.DeQueue());
    EXPECT_EQ(1, queue.IsEmpty());
}

TYPED_TEST(StdQueue, DeQueuesInOrderOfEnQueue) {
    using T = TypeParam;
    CStdQueue<T> owned;
    CRawQueue<T>& queue = owned;
    for (int i = 0; i < 3; ++i) {
        queue.EnQueue(V<T>(i));
    }
    EXPECT_EQ(V<T>(0), queue.First());
    EXPECT_EQ(V<T>(2), queue.Last());
    EXPECT_EQ(V<T>(0), queue.DeQueue());
    EXPECT_EQ(V<T>(1), queue.DeQueue());
    EXPECT_EQ(V<T>(2), queue.DeQueue());
    EXPECT_EQ(1, queue.IsEmpty());
    EXPECT_EQ("CStdQueue:DeQueue:Queue is Empty", ThrownText([&] { queue.DeQueue(); }));
}

TYPED_TEST(StdQueue, InterleavedUseKeepsOrder) {
    using T = TypeParam;
    CStdQueue<T> queue;
    queue.EnQueue(V<T>(0));
    queue.EnQueue(V<T>(1));
    EXPECT_EQ(V<T>(0), queue.DeQueue());
    // V(2) enters behind V(1), which becomes First once V(0) has left.
    queue.EnQueue(V<T>(2));
    EXPECT_EQ(V<T>(1), queue.First());
    EXPECT_EQ(V<T>(2), queue.Last());
    EXPECT_EQ(V<T>(1), queue.DeQueue());
    EXPECT_EQ(V<T>(2), queue.DeQueue());
    EXPECT_EQ(1, queue.IsEmpty());
}

TYPED_TEST(StdQueue, ClearedQueueIsReusedAsNew) {
    using T = TypeParam;
    CStdQueue<T> queue;
    for (int i = 0; i < 3; ++i) {
        queue.EnQueue(V<T>(i));
    }
    queue.Clear();
    // After Clear the queue refuses reads like a new one, and it then takes and returns elements
    // in order.
    EXPECT_EQ(1, queue.IsEmpty());
    EXPECT_EQ("CStdQueue:Last:Queue is Empty", ThrownText([&] { queue.Last(); }));

    queue.EnQueue(V<T>(6));
    queue.EnQueue(V<T>(7));
    EXPECT_EQ(V<T>(6), queue.First());
    EXPECT_EQ(V<T>(7), queue.Last());
    EXPECT_EQ(V<T>(6), queue.DeQueue());
    EXPECT_EQ(V<T>(7), queue.DeQueue());
    EXPECT_EQ(1, queue.IsEmpty());
}

TYPED_TEST(StdQueue, ConstructorFailsAtEitherSentinelWithoutLeak) {
    using T = TypeParam;
    const int failures = FailEachAllocation(
        "CStdQueue:Constructor:Memory Overflow", [] { CStdQueue<T> queue; }, [] {});
    // Two failing allocations are expected, one for each sentinel the test name refers to.
    EXPECT_EQ(2, failures);
}

TYPED_TEST(StdQueue, FailedEnQueueChangesNothing) {
    using T = TypeParam;
    CStdQueue<T> queue;
    queue.EnQueue(V<T>(0));
    queue.EnQueue(V<T>(1));

    // A failed EnQueue must leave First and Last as V(0) and V(1). One failure means EnQueue has a
    // single allocation that can fail, and the final successful call adds V(2) at the back.
    const int failures = FailEachAllocation(
        "CStdQueue:EnQueue:Memory Overflow", [&] { queue.EnQueue(V<T>(2)); },
        [&] {
            EXPECT_EQ(V<T>(0), queue.First());
            EXPECT_EQ(V<T>(1), queue.Last());
        });
    EXPECT_EQ(1, failures);
    EXPECT_EQ(V<T>(2), queue.Last());
    EXPECT_EQ(V<T>(0), queue.DeQueue());
    EXPECT_EQ(V<T>(1), queue.DeQueue());
    EXPECT_EQ(V<T>(2), queue.DeQueue());
    EXPECT_EQ(1, queue.IsEmpty());
}

// An EnQueue after a DeQueue takes the dequeued node's storage and allocates
// nothing; the dequeued element itself is destroyed at once; Clear frees the
// storage.
TYPED_TEST(StdQueue, EnQueueAfterDeQueueReusesTheNodeAndClearFreesIt) {
    using T = TypeParam;
    Counted::Reset();
    {
        CStdQueue<T> queue;
        const long empty = alloc_failure::Outstanding();
        // The live Counted objects held by the empty queue itself are the baseline for the check
        // below, which runs only when T is Counted.
        const int sentinels = Counted::Constructed - Counted::Destroyed;
        queue.EnQueue(V<T>(0));
        queue.EnQueue(V<T>(1));
        const long two = alloc_failure::Outstanding();
        EXPECT_EQ(V<T>(0), queue.DeQueue());
        if constexpr (std::is_same_v<T, Counted>) {
            EXPECT_EQ(Counted::Constructed - Counted::Destroyed, sentinels + 1); // only V(1) lives
        }
        queue.EnQueue(V<T>(2));
        // The allocation count did not grow, so EnQueue took the storage freed by the DeQueue.
        EXPECT_EQ(alloc_failure::Outstanding(), two);
        EXPECT_EQ(V<T>(1), queue.DeQueue());
        EXPECT_EQ(V<T>(2), queue.DeQueue());
        EXPECT_EQ(1, queue.IsEmpty());
        queue.Clear();
        // Clear brings the outstanding allocations back to the empty queue's level.
        EXPECT_EQ(alloc_failure::Outstanding(), empty);
        queue.EnQueue(V<T>(3));
        EXPECT_EQ(V<T>(3), queue.First());
    }
    // Once the queue is destroyed, every Counted that was made has also been destroyed.
    EXPECT_EQ(Counted::Constructed, Counted::Destroyed);
}

TEST(StdQueueGrowth, ManyElementsComeOutInOrder) {
    constexpr unsigned int kCount = 10000;
    CStdQueue<unsigned int> queue;
    for (unsigned int i = 0; i < kCount; ++i) {
        queue.EnQueue(i);
    }
    EXPECT_EQ(kCount - 1, queue.Last());
    // Counting misplaced values gives one check instead of up to 10000 failures if the order
    // breaks.
    unsigned int misplaced = 0;
    for (unsigned int i = 0; i < kCount; ++i) {
        misplaced += queue.DeQueue() != i ? 1 : 0;
    }
    EXPECT_EQ(0u, misplaced);
    EXPECT_EQ(1, queue.IsEmpty());
}

} // namespace
