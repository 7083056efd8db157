// Depth-first traversal forest of the directed graph, walked on an explicit
// stack of arcs.
#include "containers/std_stack.h"
#include "graph/std_directed_graph.h"
#include "graph/traversal_forest.h"

/// Writes to \p out every vertex once, in pre-order, as a forest of depth-first trees.
/// The roots are tried in the order: \p start, the vertices after it, then the
/// whole list once more from its head; an unreached root grows the next tree.
/// Out-arcs are followed in out-list order. Returns the number of trees, or 0
/// with nothing printed when no vertex is named \p start. Leaves Flag 1 on
/// every vertex (0 when \p start is missing).
///
/// Costs O(V + E): each arc is pushed and popped once, and the step to the
/// next arc of an out-list follows its TailLink instead of finding the arc
/// again from FirstOut. Allocates one stack node per push.
template <class NameType, class WeightType>
int StdDirtectedGraph<NameType, WeightType>::DFSTravel(
    const NameType& start, std::ostream& out, TraversalObserver<NameType, WeightType>& observer) {
    // Arcs still to be followed, the next one on top. A popped arc is replaced
    // by its sibling, so the stack holds at most one arc per vertex of the
    // current path.
    CStdStack<Arc*> arcs;

    return GrowForest(Vertices, start, [&](Vertex* root, unsigned int tree) {
        root->Flag = 1;
        PrintVisit(out, tree, root->Data);
        observer.DiscoverVertex(*root, nullptr, tree);
        if (root->FirstOut != nullptr) {
            arcs.Push(root->FirstOut);
            observer.PushArc(*root->FirstOut);
        }
        observer.StepDone();
        while (!arcs.IsEmpty()) {
            Arc* arc = arcs.Pop();
            observer.PopArc(*arc);
            // The sibling goes below the first arc of a newly reached
            // vertex, so that vertex is explored to the end first.
            if (arc->TailLink != nullptr) {
                arcs.Push(arc->TailLink);
                observer.PushArc(*arc->TailLink);
            }
            Vertex* head = arc->HeadVex;
            if (head->Flag == 0) {
                head->Flag = 1;
                PrintVisit(out, tree, head->Data);
                observer.DiscoverVertex(*head, arc, tree);
                if (head->FirstOut != nullptr) {
                    arcs.Push(head->FirstOut);
                    observer.PushArc(*head->FirstOut);
                }
            } else {
                observer.PassArc(*arc);
            }
            observer.StepDone();
        }
    });
}

template int StdDirtectedGraph<char, int>::DFSTravel(const char&, std::ostream&,
                                                     TraversalObserver<char, int>&);
