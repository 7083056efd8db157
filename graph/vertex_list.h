// What both graphs share: their vertex list (singly linked, in insertion
// order, names unique).
#ifndef QUORIN_GRAPH_VERTEX_LIST_H
#define QUORIN_GRAPH_VERTEX_LIST_H

#include "containers/guarded_new.h"

/// The first vertex named `name` in the list that starts at `first`, or null.
/// Costs O(V).
template <class Vertex, class NameType>
Vertex* FindInVertexList(Vertex* first, const NameType& name) {
    for (Vertex* x = first; x != nullptr; x = x->Next) {
        if (x->Data == name) {
            return x;
        }
    }
    return nullptr;
}

/// Appends a new vertex named `name`, with every other field zero, to the
/// list that starts at `first` (allocated in `slots`), counts one more in `count`, stores the new
/// vertex in `added` and returns 1. When the list has a vertex of that name,
/// returns 0 and changes nothing. Costs O(V). When memory runs out, throws
/// ExceptionInfo(`overflow`) with the list unchanged.
template <class Vertex, class NameType, class Arena>
int AppendToVertexList(Vertex*& first, int& count, const NameType& name, Arena& slots,
                       const char* overflow, Vertex*& added) {
    Vertex** link = &first;
    for (; *link != nullptr; link = &(*link)->Next) {
        if ((*link)->Data == name) {
            return 0;
        }
    }
    Vertex* vertex = GuardedNewIn<Vertex>(slots, overflow);
    vertex->Data = name;
    *link = vertex;
    ++count;
    added = vertex;
    return 1;
}

#endif
