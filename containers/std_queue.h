// A first-in, first-out queue kept as a ring of nodes with two sentinels.
//
// Following Next from the front sentinel passes the elements from the oldest
// to the newest, reaches the rear sentinel and comes back to the front. The
// front sentinel never changes; EnQueue stores the value into the current rear
// sentinel and makes a new node the rear sentinel.
//
// Costs: EnQueue, DeQueue, First, Last, IsEmpty and IsFull are constant time;
// each EnQueue makes one node and each DeQueue destroys one, whose storage the
// queue keeps for the next EnQueue (freed by Clear). Clear is linear. There is no capacity limit
// and no stored count. Pointer elements are stored, never owned.
#ifndef QUORIN_CONTAINERS_STD_QUEUE_H
#define QUORIN_CONTAINERS_STD_QUEUE_H

#include "containers/exception_info.h"
#include "containers/guarded_new.h"
#include "containers/node_cache.h"

/// A node of the ring.
template <typename T> class QueueNode {
public:
    /// Makes a node between the given neighbours; its value is
    /// default-initialised until the node comes to hold one.
    QueueNode(QueueNode* next, QueueNode* prev) : Element(), Next(next), Prev(prev) {}

    T Element;
    /// The neighbour towards the rear.
    QueueNode* Next;
    /// The neighbour towards the front.
    QueueNode* Prev;
};

/// The operations every queue offers.
template <typename T> class CRawQueue {
public:
    virtual ~CRawQueue() {}
    /// Answers 1 when the queue holds no element, else 0. Constant time.
    virtual int IsEmpty() const = 0;
    /// Answers 1 when no element can be added, else 0. Constant time.
    virtual int IsFull() const = 0;
    /// Removes every element. Linear.
    virtual void Clear() = 0;
    /// Appends `value` at the rear. Constant time.
    virtual void EnQueue(const T& value) = 0;
    /// Removes the oldest element and answers its value. Constant time.
    virtual T DeQueue() = 0;
    /// Answers the oldest value. Constant time.
    virtual T First() const = 0;
    /// Answers the newest value. Constant time.
    virtual T Last() const = 0;
};

/// A queue on a ring of nodes between a front and a rear sentinel.
template <typename T> class CStdQueue : public CRawQueue<T> {
public:
    /// Makes an empty queue: allocates the front, then the rear sentinel, and
    /// links them into a ring of two.
    CStdQueue() : Front(nullptr), Rear(nullptr) {
        const char* const overflow = "CStdQueue:Constructor:Memory Overflow";
        Front = GuardedNew<QueueNode<T>>(overflow, nullptr, nullptr);
        // The front sentinel is ours by now: free it if the rear cannot be made.
        try {
            Rear = GuardedNew<QueueNode<T>>(overflow, Front, Front);
        } catch (...) {
            delete Front;
            throw;
        }
        Front->Next = Rear;
        Front->Prev = Rear;
    }

    /// Frees every element, then both sentinels. Linear.
    ~CStdQueue() override {
        Clear();
        delete Front;
        delete Rear;
    }

    CStdQueue(const CStdQueue&) = delete;
    CStdQueue& operator=(const CStdQueue&) = delete;

    /// Answers 1 when the front sentinel is followed by the rear one, else 0.
    /// Constant time.
    int IsEmpty() const override { return Front->Next == Rear ? 1 : 0; }

    /// Always 0: the queue grows until memory runs out. Constant time.
    int IsFull() const override { return 0; }

    /// Frees every element and links the sentinels into a ring of two again.
    /// Linear.
    void Clear() override {
        QueueNode<T>* node = Front->Next;
        while (node != Rear) {
            QueueNode<T>* next = node->Next;
            delete node;
            node = next;
        }
        Front->Next = Rear;
        Front->Prev = Rear;
        Rear->Next = Front;
        Rear->Prev = Front;
        spare_.Release();
    }

    /// Appends `value`: the rear sentinel takes the value and a new node
    /// becomes the rear sentinel. A failed allocation changes nothing.
    /// Constant time.
    void EnQueue(const T& value) override {
        QueueNode<T>* node = spare_.New("CStdQueue:EnQueue:Memory Overflow", Rear->Next, Rear);
        try {
            Rear->Element = value;
        } catch (...) {
            spare_.Delete(node);
            throw;
        }
        Rear->Next->Prev = node;
        Rear->Next = node;
        Rear = node;
    }

    /// Removes the oldest element and answers its value. Throws on an empty
    /// queue. Constant time.
    T DeQueue() override {
        if (IsEmpty()) {
            throw ExceptionInfo("CStdQueue:DeQueue:Queue is Empty");
        }
        QueueNode<T>* node = Front->Next;
        T value = node->Element;
        Front->Next = node->Next;
        node->Next->Prev = Front;
        spare_.Delete(node);
        return value;
    }

    /// Answers the oldest value. Throws on an empty queue. Constant time.
    T First() const override {
        if (IsEmpty()) {
            throw ExceptionInfo("CStdQueue:First:Queue is Empty");
        }
        return Front->Next->Element;
    }

    /// Answers the newest value. Throws on an empty queue. Constant time.
    T Last() const override {
        if (IsEmpty()) {
            throw ExceptionInfo("CStdQueue:Last:Queue is Empty");
        }
        return Rear->Prev->Element;
    }

private:
    QueueNode<T>* Front;
    QueueNode<T>* Rear;
    // Storage of dequeued nodes for the next EnQueue.
    NodeCache<QueueNode<T>> spare_;
};

#endif
