// Breadth-first traversal forest of the directed graph, walked with a queue of
// vertices.
#include "containers/std_queue.h"
#include "graph/std_directed_graph.h"
#include "graph/traversal_forest.h"

/// Writes to \p out every vertex once, as a forest of breadth-first trees; a vertex is
/// printed when it is put into the queue. The roots are tried in the order:
/// \p start, the vertices after it, then the whole list once more from its
/// head; an unreached root grows the next tree. A vertex's unreached heads are
/// taken in out-list order. Returns the number of trees, or 0 with nothing
/// printed when no vertex is named \p start. Leaves Flag 1 on every vertex (0
/// when \p start is missing).
///
/// Costs O(V + E): each vertex is queued once and each out-list walked once.
/// Allocates one queue node per vertex, besides the queue's two sentinels.
template <class NameType, class WeightType>
int StdDirtectedGraph<NameType, WeightType>::BFSTravel(
    const NameType& start, std::ostream& out, TraversalObserver<NameType, WeightType>& observer) {
    // Vertices whose out-arcs are still to be scanned, oldest first. Each
    // enters once, since it is marked when it is queued.
    CStdQueue<Vertex*> queue;

    return GrowForest(Vertices, start, [&](Vertex* root, unsigned int tree) {
        root->Flag = 1;
        PrintVisit(out, tree, root->Data);
        observer.DiscoverVertex(*root, nullptr, tree);
        queue.EnQueue(root);
        observer.EnQueue(*root);
        observer.StepDone();
        while (!queue.IsEmpty()) {
            Vertex* tail = queue.DeQueue();
            observer.DeQueue(*tail);
            observer.StepDone();
            // The next neighbour is the head of the arc after the current
            // one. Following TailLink finds the same arc as looking the
            // current arc up again from FirstOut would, since a head occurs
            // once in an out-list, but keeps the scan linear in out(tail).
            for (Arc* arc = tail->FirstOut; arc != nullptr; arc = arc->TailLink) {
                Vertex* head = arc->HeadVex;
                if (head->Flag == 0) {
                    head->Flag = 1;
                    PrintVisit(out, tree, head->Data);
                    observer.DiscoverVertex(*head, arc, tree);
                    queue.EnQueue(head);
                    observer.EnQueue(*head);
                } else {
                    observer.PassArc(*arc);
                }
                observer.StepDone();
            }
        }
    });
}

template int StdDirtectedGraph<char, int>::BFSTravel(const char&, std::ostream&,
                                                     TraversalObserver<char, int>&);
