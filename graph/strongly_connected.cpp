// Strongly connected components of the directed graph by Kosaraju's two
// passes, both walked on explicit stacks.
#include "containers/double_link_list.h"
#include "containers/std_stack.h"
#include "graph/print_list.h"
#include "graph/std_directed_graph.h"

#include <ostream>

/// Prints each strongly connected component as "StronglyConnectedGraph#<n>"
/// and its names as PrintList writes them, and returns the number of
/// components; 0 with nothing printed for a graph without vertices. The first
/// pass walks out-arcs and records the vertices in finishing order; the second
/// walks in-arcs from the vertices taken from the last finished to the first,
/// so where an arc joins two components the tail's one is printed first.
/// Within a component the starting vertex comes first, the others in the
/// order the in-arc walk reaches them. Leaves Flag 2 on every vertex.
///
/// Costs O(V + E): each pass pushes and pops every arc once, stepping along
/// TailLink and HeadLink instead of finding an arc again from its list's
/// head. Allocates the sentinels of four lists and one node per push or
/// append: 8 + 3V + 2E allocations in all.
template <class NameType, class WeightType>
int StdDirtectedGraph<NameType, WeightType>::GetStronglyConnectedGraphs(
    std::ostream& out, ComponentsObserver<NameType, WeightType>& observer) {
    // Arcs still to be followed, the next one on top; empty between the
    // passes. A popped arc is replaced by its sibling, so it holds at most one
    // arc per vertex of the current path.
    CStdStack<Arc*> arcs;
    // First pass: the vertices of the current path, deepest on top.
    CStdStack<Vertex*> path;
    // Vertices in the order they finished; appended at finishedEnd.
    CDoubleLinkList<Vertex*> finished;
    CDoubleListItr<Vertex*> finishedEnd = finished.GetIterator();
    // Names of the component being collected; appended at namesEnd.
    CDoubleLinkList<NameType> names;
    CDoubleListItr<NameType> namesEnd = names.GetIterator();
    unsigned int components = 0;

    // Flag: 0 not reached by the first pass, 1 reached by it, 2 placed in a
    // component by the second pass.
    for (Vertex* v = Vertices; v != nullptr; v = v->Next) {
        v->Flag = 0;
    }
    if (Vertices == nullptr) {
        return 0;
    }

    for (Vertex* root = Vertices; root != nullptr; root = root->Next) {
        if (root->Flag != 0) {
            continue;
        }
        root->Flag = 1;
        observer.Visit(*root);
        path.Push(root);
        if (root->FirstOut != nullptr) {
            arcs.Push(root->FirstOut);
        }
        while (!arcs.IsEmpty()) {
            Arc* arc = arcs.Pop();
            // The tail of every arc on the stack is on the path, so this stops
            // at the popped arc's tail; the vertices above it have no arc left.
            while (path.Top() != arc->TailVex) {
                finishedEnd.Insert(path.Pop());
                observer.Finish(*finishedEnd());
            }
            if (arc->TailLink != nullptr) {
                arcs.Push(arc->TailLink);
            }
            Vertex* head = arc->HeadVex;
            if (head->Flag == 0) {
                path.Push(head);
                head->Flag = 1;
                observer.Visit(*head);
                if (head->FirstOut != nullptr) {
                    arcs.Push(head->FirstOut);
                }
            }
        }
        while (!path.IsEmpty()) {
            finishedEnd.Insert(path.Pop());
            observer.Finish(*finishedEnd());
        }
    }

    // Every vertex finished once, so the list is not empty: start at its last
    // element and step back until the head sentinel.
    CDoubleListItr<Vertex*> itr = finished.GetIterator();
    for (itr.Last(); itr.IsValid(); --itr) {
        Vertex* root = itr();
        if (root->Flag == 2) {
            continue;
        }
        root->Flag = 2;
        observer.TreeRoot(*root);
        namesEnd.Insert(root->Data);
        if (root->FirstIn != nullptr) {
            arcs.Push(root->FirstIn);
        }
        while (!arcs.IsEmpty()) {
            Arc* arc = arcs.Pop();
            // The sibling goes below the first in-arc of a newly reached
            // vertex, so the walk goes deep first.
            if (arc->HeadLink != nullptr) {
                arcs.Push(arc->HeadLink);
            }
            Vertex* tail = arc->TailVex;
            if (tail->Flag != 2) {
                namesEnd.Insert(tail->Data);
                tail->Flag = 2;
                observer.TreeReach(*tail, *arc);
                if (tail->FirstIn != nullptr) {
                    arcs.Push(tail->FirstIn);
                }
            } else {
                observer.TreePass(*arc);
            }
        }
        ++components;
        out << "StronglyConnectedGraph#" << components << std::endl;
        observer.Component(components);
        PrintList(names, out) << std::endl;
        names.Clear();
        namesEnd.MoveToHead();
    }
    return static_cast<int>(components);
}

template int
StdDirtectedGraph<char, int>::GetStronglyConnectedGraphs(std::ostream&,
                                                         ComponentsObserver<char, int>&);
