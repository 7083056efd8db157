// A last-in, first-out stack: one CDoubleLinkList holding the elements from
// bottom (first element) to top (last element), and one iterator that always
// stands on the top, or on the head sentinel when the stack is empty.
//
// Costs: Push, Pop, Top, IsEmpty and IsFull are constant time; Clear is linear.
// There is no capacity limit. Pointer elements are stored, never owned.
#ifndef QUORIN_CONTAINERS_STD_STACK_H
#define QUORIN_CONTAINERS_STD_STACK_H

#include "containers/double_link_list.h"
#include "containers/exception_info.h"

/// The operations every stack offers.
template <typename T> class CRawStack {
public:
    virtual ~CRawStack() {}
    /// Answers 1 when the stack holds no element, else 0. Constant time.
    virtual int IsEmpty() const = 0;
    /// Answers 1 when no element can be pushed, else 0. Constant time.
    virtual int IsFull() const = 0;
    /// Removes every element. Linear.
    virtual void Clear() = 0;
    /// Puts `value` on top. Constant time.
    virtual void Push(const T& value) = 0;
    /// Removes the top and answers its value. Constant time.
    virtual T Pop() = 0;
    /// Answers the top value without removing it. Constant time.
    virtual T Top() const = 0;
};

/// A stack built from a list and an iterator on its last element.
template <typename T> class CStdStack : public CRawStack<T> {
public:
    /// Makes an empty stack with the iterator on the list's head sentinel.
    CStdStack() : List(), Itr(List.GetIterator()) { Itr.MoveToHead(); }

    /// Frees the remaining elements; the list then frees its sentinels.
    ~CStdStack() override { List.Clear(); }

    CStdStack(const CStdStack&) = delete;
    CStdStack& operator=(const CStdStack&) = delete;

    /// Answers 1 when the stack holds no element, else 0. Constant time.
    int IsEmpty() const override { return List.IsEmpty() ? 1 : 0; }

    /// Always 0: the stack grows until memory runs out. Constant time.
    int IsFull() const override { return List.IsFull() ? 1 : 0; }

    /// Removes every element. The iterator goes to the head sentinel first,
    /// so it never refers to a freed node. Linear.
    void Clear() override {
        Itr.MoveToHead();
        List.Clear();
    }

    /// Puts `value` on top: inserting after the last element appends it. A
    /// failed allocation leaves the stack as it was. Constant time.
    void Push(const T& value) override { Itr.Insert(value); }

    /// Removes the top and answers its value; the element below becomes the
    /// top, since removing the last element moves the iterator back. Throws on
    /// an empty stack. Constant time.
    T Pop() override {
        if (!Itr.IsValid()) {
            throw ExceptionInfo("Class CStdStack:Pop:Stack Is Empty");
        }
        T value = Itr();
        Itr.Remove();
        return value;
    }

    /// Answers the top value. Throws on an empty stack. Constant time.
    T Top() const override {
        if (!Itr.IsValid()) {
            throw ExceptionInfo("Class CStdStack:Top:Stack Is Empty");
        }
        return Itr();
    }

private:
    // List must come first: Itr is made from it.
    CDoubleLinkList<T> List;
    CDoubleListItr<T> Itr;
};

#endif
