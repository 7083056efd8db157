// A doubly linked list with two sentinel nodes, and the iterator through which
// every element-level operation goes.
//
// The list itself only knows how to start empty, be cleared and hand out
// iterators; inserting, removing, searching, stepping and reading are done by
// an iterator that holds a current position. That position is the head
// sentinel (before the first element), an element, or the tail sentinel (after
// the last element).
//
// Costs: inserting, removing, stepping and repositioning are constant time;
// Find, FindNext, Contains, Count and Clear walk the list. No element count is
// stored, so Count walks the whole list on every call.
//
// The list owns its nodes but never what a pointer element points to; pointer
// elements are compared by address.
#ifndef QUORIN_CONTAINERS_DOUBLE_LINK_LIST_H
#define QUORIN_CONTAINERS_DOUBLE_LINK_LIST_H

#include "containers/exception_info.h"
#include "containers/guarded_new.h"
#include "containers/node_cache.h"

/// A node holding one value.
template <typename T> class CBaseNode {
public:
    /// Makes a node whose value is default-initialised; used for sentinels.
    CBaseNode() : Element() {}
    /// Makes a node holding a copy of `value`.
    explicit CBaseNode(const T& value) : Element(value) {}
    virtual ~CBaseNode() {}

    T Element;
};

/// A node linked to its neighbours on both sides.
template <typename T> class CDoubleLinkNode : public CBaseNode<T> {
public:
    /// Makes a sentinel: no neighbours, its value never read.
    CDoubleLinkNode() : CBaseNode<T>(), Prev(nullptr), Next(nullptr) {}
    /// Makes an element node holding `value` between `prev` and `next`.
    CDoubleLinkNode(const T& value, CDoubleLinkNode* prev, CDoubleLinkNode* next)
        : CBaseNode<T>(value), Prev(prev), Next(next) {}
    ~CDoubleLinkNode() override {}

    /// The neighbour towards the head.
    CDoubleLinkNode* Prev;
    /// The neighbour towards the tail.
    CDoubleLinkNode* Next;
};

/// The head sentinel, which also keeps the storage of removed nodes for the
/// next insertions into its list.
template <typename T> class CDoubleLinkHead : public CDoubleLinkNode<T> {
public:
    NodeCache<CDoubleLinkNode<T>> Spare;
};

/// The operations every list offers.
template <typename T> class CRawList {
public:
    virtual ~CRawList() {}
    /// True when the list holds no element. Constant time.
    virtual bool IsEmpty() const = 0;
    /// True when no element can be added. Constant time.
    virtual bool IsFull() const = 0;
    /// Frees every element. Linear in the number of elements.
    virtual void Clear() = 0;
};

/// The operations every list iterator offers.
template <typename T> class CRawListItr {
public:
    virtual ~CRawListItr() {}
    /// Links a new element holding `value` after the current position and
    /// moves onto it. Constant time.
    virtual void Insert(const T& value) = 0;
    /// Removes the current element; answers 1, or -1 before the first element.
    /// Constant time.
    virtual int Remove() = 0;
    /// Moves to the first element equal to `value`; answers 1, or 0 and stays.
    /// Linear.
    virtual int Find(const T& value) = 0;
    /// Moves to the first element equal to `value` from the current one on;
    /// answers 1, or 0 and stays. Linear.
    virtual int FindNext(const T& value) = 0;
    /// Answers 1 when some element equals `value`, else 0. Linear.
    virtual int Contains(const T& value) const = 0;
    /// Answers 1 when the current position is an element, else 0. Constant
    /// time.
    virtual int IsValid() const = 0;
    /// The current element, writable. Constant time.
    virtual T& operator()() const = 0;
    /// Moves before the first element. Constant time.
    virtual void MoveToHead() = 0;
    /// Moves to the first element. Constant time.
    virtual void First() = 0;
    /// Steps one position towards the tail. Constant time.
    virtual void operator++(int) = 0;
    /// Steps one position towards the tail. Constant time.
    virtual void operator++() = 0;

protected:
    CRawListItr() = default;
    CRawListItr(const CRawListItr&) = default;
    CRawListItr& operator=(const CRawListItr&) = default;
};

template <typename T> class CDoubleListItr;

/// A doubly linked list between a head and a tail sentinel.
///
/// Both sentinels live as long as the list and never move; the elements lie
/// between them, and the list owns every node.
template <typename T> class CDoubleLinkList : public CRawList<T> {
public:
    /// Makes an empty list: allocates the head, then the tail sentinel.
    CDoubleLinkList() : Head(nullptr), Tail(nullptr) {
        const char* const overflow = "Class CDoubleLinkList:Constructor:Memory Overflow";
        Head = GuardedNew<CDoubleLinkHead<T>>(overflow);
        // The head sentinel is ours by now: free it if the tail cannot be made.
        try {
            Tail = GuardedNew<CDoubleLinkNode<T>>(overflow);
        } catch (...) {
            delete Head;
            throw;
        }
        Head->Next = Tail;
        Tail->Prev = Head;
    }

    /// Frees every element, then both sentinels. Linear.
    ~CDoubleLinkList() override {
        Clear();
        delete Head;
        delete Tail;
    }

    CDoubleLinkList(const CDoubleLinkList&) = delete;
    CDoubleLinkList& operator=(const CDoubleLinkList&) = delete;

    /// True when the head sentinel is followed by the tail sentinel. Constant
    /// time.
    bool IsEmpty() const override { return Head->Next == Tail; }

    /// Always false: the list grows until memory runs out. Constant time.
    bool IsFull() const override { return false; }

    /// Frees every element and links the sentinels as in a new list; the
    /// storage of removed nodes is freed too. Iterators standing on a freed
    /// element must be repositioned. Linear.
    void Clear() override {
        while (Head->Next != Tail) {
            CDoubleLinkNode<T>* next = Head->Next->Next;
            delete Head->Next;
            Head->Next = next;
        }
        Tail->Prev = Head;
        static_cast<CDoubleLinkHead<T>*>(Head)->Spare.Release();
    }

    /// An iterator on the first element, or before it when the list is empty.
    /// It may write the elements even when taken from a const list, since it
    /// refers to the nodes, not to the list object. Constant time.
    CDoubleListItr<T> GetIterator() const {
        return CDoubleListItr<T>(Head, Tail, IsEmpty() ? Head : Head->Next);
    }

private:
    CDoubleLinkNode<T>* Head;
    CDoubleLinkNode<T>* Tail;
};

/// A position in a CDoubleLinkList: a small value of three pointers, copied
/// freely, usable while its list exists.
///
/// Every operation checks before it changes anything, so a throw leaves the
/// list and the iterator as they were.
template <typename T> class CDoubleListItr : public CRawListItr<T> {
public:
    CDoubleListItr(const CDoubleListItr&) = default;
    CDoubleListItr& operator=(const CDoubleListItr&) = default;
    ~CDoubleListItr() override {}

    /// Links a new element holding `value` after the current position and
    /// moves onto it; from the head sentinel the value becomes the first
    /// element. Throws at the tail sentinel. Constant time.
    void Insert(const T& value) override {
        if (Current == Tail) {
            throw ExceptionInfo("Class DoubleListItr:Insert:Illegal Current Node");
        }
        CDoubleLinkNode<T>* node = Spare().New("Class DoubleListItr:Insert:Memory Overflow", value,
                                               Current, Current->Next);
        Current->Next->Prev = node;
        Current->Next = node;
        Current = node;
    }

    /// Frees the current element (its node's storage is kept by the list for
    /// the next insertion) and answers 1; answers -1 at the head
    /// sentinel. Moves on to the successor, or back to the predecessor when the
    /// last element was removed, so a stack's iterator stays on its top.
    /// Throws at the tail sentinel. Constant time.
    int Remove() override {
        if (Current == Tail) {
            throw ExceptionInfo("Class DoubleListItr:Remove:Illegal Current Node");
        }
        if (Current == Head) {
            return -1;
        }
        CDoubleLinkNode<T>* node = Current;
        node->Next->Prev = node->Prev;
        node->Prev->Next = node->Next;
        CDoubleLinkNode<T>* position = node->Next != Tail ? node->Next : node->Prev;
        Spare().Delete(node);
        Current = position;
        return 1;
    }

    /// Moves to the first element equal to `value` and answers 1, or answers 0
    /// and stays. Ignores the current position, so it works from anywhere.
    /// Linear.
    int Find(const T& value) override {
        CDoubleLinkNode<T>* node = Search(Head->Next, value);
        if (node == nullptr) {
            return 0;
        }
        Current = node;
        return 1;
    }

    /// Like Find, but starts at the current element itself (at the first one
    /// from the head sentinel), so a match under the iterator is found again.
    /// Throws at the tail sentinel. Linear.
    int FindNext(const T& value) override {
        if (Current == Tail) {
            throw ExceptionInfo("Class DoubleListItr:FindNext:Illegal Current Node");
        }
        CDoubleLinkNode<T>* node = Search(Current == Head ? Head->Next : Current, value);
        if (node == nullptr) {
            return 0;
        }
        Current = node;
        return 1;
    }

    /// Answers 1 when some element equals `value`, else 0; never moves.
    /// Linear.
    int Contains(const T& value) const override { return Search(Head->Next, value) ? 1 : 0; }

    /// Answers 1 when the position is an element, 0 at either sentinel.
    /// Constant time.
    int IsValid() const override { return Current != Head && Current != Tail ? 1 : 0; }

    /// The current element, writable. Throws at either sentinel. Constant time.
    T& operator()() const override {
        if (!IsValid()) {
            throw ExceptionInfo("Class DoubleListItr:operator():Illegal Current Node");
        }
        return Current->Element;
    }

    /// Moves to the head sentinel. Constant time.
    void MoveToHead() override { Current = Head; }

    /// Moves to the first element. Throws on an empty list. Constant time.
    void First() override {
        if (Head->Next == Tail) {
            throw ExceptionInfo("Class DoubleListItr:First:Empty List");
        }
        Current = Head->Next;
    }

    /// Steps towards the tail; from the head sentinel of an empty list this
    /// reaches the tail sentinel. Throws at the tail sentinel. Constant time.
    void operator++(int) override { StepForward(); }

    /// Steps towards the tail, as the postfix form. Constant time.
    void operator++() override { StepForward(); }

    /// Moves to the tail sentinel. Constant time.
    virtual void MoveToTail() { Current = Tail; }

    /// Answers the number of elements by walking all of them. Linear.
    virtual int Count() const {
        int count = 0;
        for (CDoubleLinkNode<T>* node = Head->Next; node != Tail; node = node->Next) {
            ++count;
        }
        return count;
    }

    /// Moves to the last element. Throws on an empty list. Constant time.
    virtual void Last() {
        if (Head->Next == Tail) {
            throw ExceptionInfo("Class DoubleListItr:Last:Empty List");
        }
        Current = Tail->Prev;
    }

    /// Steps towards the head; from the tail sentinel this reaches the last
    /// element. Throws at the head sentinel. Constant time.
    virtual void operator--(int) { StepBack(); }

    /// Steps towards the head, as the postfix form. Constant time.
    virtual void operator--() { StepBack(); }

private:
    friend class CDoubleLinkList<T>;

    CDoubleListItr(CDoubleLinkNode<T>* head, CDoubleLinkNode<T>* tail, CDoubleLinkNode<T>* current)
        : Head(head), Tail(tail), Current(current) {}

    /// The first element from `from` on that equals `value`, or null.
    CDoubleLinkNode<T>* Search(CDoubleLinkNode<T>* from, const T& value) const {
        for (CDoubleLinkNode<T>* node = from; node != Tail; node = node->Next) {
            if (node->Element == value) {
                return node;
            }
        }
        return nullptr;
    }

    // The storage of removed nodes, kept by the list's head sentinel.
    NodeCache<CDoubleLinkNode<T>>& Spare() const {
        return static_cast<CDoubleLinkHead<T>*>(Head)->Spare;
    }

    void StepForward() {
        if (Current == Tail) {
            throw ExceptionInfo("Class DoubleListItr:perator++:Illegal Current Node");
        }
        Current = Current->Next;
    }

    void StepBack() {
        if (Current == Head) {
            throw ExceptionInfo("Class DoubleListItr:operator--:Illegal Current Node");
        }
        Current = Current->Prev;
    }

    CDoubleLinkNode<T>* Head;
    CDoubleLinkNode<T>* Tail;
    CDoubleLinkNode<T>* Current;
};

#endif
