// Observers through which the algorithms report their steps, in the manner of
// event visitors: an algorithm calls one method per event, and every method
// does nothing unless a derived observer overrides it. The algorithms take an
// observer as their last parameter, the silent one by default, so nobody has
// to watch; an event hands over only what the algorithm holds at that moment,
// so watching adds no lookups or scans of its own.
#ifndef QUORIN_GRAPH_STEP_OBSERVER_H
#define QUORIN_GRAPH_STEP_OBSERVER_H

template <class NameType, class WeightType> struct StdVertex;
template <class NameType, class WeightType> struct StdEdge;
template <class NameType, class WeightType> struct StdDirtectedVertex;
template <class NameType, class WeightType> struct StdVector;

/// Steps of the depth-first and the breadth-first traversal (DFSTravel,
/// BFSTravel). A step is the visit of a root, or one arc taken off the stack,
/// or one vertex taken off the queue, or one arc scanned from it; StepDone
/// closes every step, so the container's contents can be shown after it.
template <class NameType, class WeightType> class TraversalObserver {
public:
    using Vertex = StdDirtectedVertex<NameType, WeightType>;
    using Arc = StdVector<NameType, WeightType>;

    virtual ~TraversalObserver() = default;

    /// \p vertex was reached and its line written: through \p arc, or as the
    /// root of tree number \p tree when \p arc is null.
    virtual void DiscoverVertex(const Vertex& /*vertex*/, const Arc* /*arc*/,
                                unsigned int /*tree*/) {}
    /// \p arc leads to a vertex that was reached before; it is passed over.
    virtual void PassArc(const Arc& /*arc*/) {}
    /// Depth-first only: \p arc was pushed on, or popped off, the arc stack.
    virtual void PushArc(const Arc& /*arc*/) {}
    virtual void PopArc(const Arc& /*arc*/) {}
    /// Breadth-first only: \p vertex was put into, or taken out of, the queue.
    virtual void EnQueue(const Vertex& /*vertex*/) {}
    virtual void DeQueue(const Vertex& /*vertex*/) {}
    /// The current step is complete.
    virtual void StepDone() {}

    /// An observer that watches nothing; the algorithms' default.
    static TraversalObserver& Silent() {
        static TraversalObserver silent;
        return silent;
    }
};

/// Steps of the strongly connected components (GetStronglyConnectedGraphs).
template <class NameType, class WeightType> class ComponentsObserver {
public:
    using Vertex = StdDirtectedVertex<NameType, WeightType>;
    using Arc = StdVector<NameType, WeightType>;

    virtual ~ComponentsObserver() = default;

    /// First pass, on out-arcs: \p vertex is reached, in visiting order.
    virtual void Visit(const Vertex& /*vertex*/) {}
    /// First pass: \p vertex is finished, in finishing order.
    virtual void Finish(const Vertex& /*vertex*/) {}
    /// Second pass, on in-arcs: \p vertex starts a new tree.
    virtual void TreeRoot(const Vertex& /*vertex*/) {}
    /// Second pass: \p vertex joins the current tree through the in-arc \p arc.
    virtual void TreeReach(const Vertex& /*vertex*/, const Arc& /*arc*/) {}
    /// Second pass: the in-arc \p arc leads back to its tail, which is in a
    /// component already (the current tree's or an earlier one); it is passed
    /// over.
    virtual void TreePass(const Arc& /*arc*/) {}
    /// The current tree is component number \p number; called after its
    /// heading line is written and before its names. Step lines can follow
    /// the heading, where a line has just ended: the algorithm may start on a
    /// line that a prompt left open.
    virtual void Component(unsigned int /*number*/) {}

    /// An observer that watches nothing; the algorithm's default.
    static ComponentsObserver& Silent() {
        static ComponentsObserver silent;
        return silent;
    }
};

/// Steps of Kruskal's spanning tree (GetMiniSpanningTree).
template <class NameType, class WeightType> class KruskalObserver {
public:
    using Edge = StdEdge<NameType, WeightType>;

    virtual ~KruskalObserver() = default;

    /// The \p count edges as gathered, then as sorted.
    virtual void Gathered(const Edge* const* /*edges*/, unsigned int /*count*/) {}
    virtual void Sorted(const Edge* const* /*edges*/, unsigned int /*count*/) {}
    /// \p edge joins the sets \p first and \p second (of its first and its
    /// second end): it is about to be taken, or it is skipped (equal sets).
    virtual void TakeEdge(const Edge& /*edge*/, unsigned int /*first*/, unsigned int /*second*/) {}
    virtual void SkipEdge(const Edge& /*edge*/, unsigned int /*first*/, unsigned int /*second*/) {}
    /// The edge just taken merged its ends' sets: the members of set
    /// \p joining now have the id \p kept, the smaller of the two.
    virtual void Merge(unsigned int /*joining*/, unsigned int /*kept*/) {}
    /// The walk stops: \p taken edges join all \p vertices vertices.
    virtual void TreeComplete(int /*taken*/, int /*vertices*/) {}
    /// The walk stops: every edge was examined and \p taken were taken.
    virtual void EdgesExhausted(int /*taken*/, int /*vertices*/) {}

    /// An observer that watches nothing; the algorithm's default.
    static KruskalObserver& Silent() {
        static KruskalObserver silent;
        return silent;
    }
};

/// Steps of Dijkstra's shortest paths (GetMiniPathTree).
template <class NameType, class WeightType> class DijkstraObserver {
public:
    using Vertex = StdVertex<NameType, WeightType>;

    virtual ~DijkstraObserver() = default;

    /// One edge tried: \p vertex can be reached from \p through, whose
    /// distance is \p base, over an edge of weight \p weight, at the distance
    /// \p sum: base + weight, held at the limits of WeightType. Before the
    /// rounds \p through is the start vertex and \p base 0.
    struct Relaxation {
        const Vertex& vertex;
        const Vertex& through;
        WeightType base;
        WeightType weight;
        WeightType sum;
    };

    /// The distance of \p step's vertex is set (\p old null) or lowered from
    /// *\p old to \p step's sum.
    virtual void Improve(const Relaxation& /*step*/, const WeightType* /*old*/) {}
    /// \p step's sum is not lower than the \p current distance of its vertex,
    /// which keeps that distance.
    virtual void Keep(const Relaxation& /*step*/, WeightType /*current*/) {}
    /// A round begins; OpenVertex follows for every open vertex in list
    /// order, with its tentative distance or null when it has none.
    virtual void RoundBegins() {}
    virtual void OpenVertex(const Vertex& /*vertex*/, const WeightType* /*distance*/) {}
    /// \p vertex is settled at \p distance.
    virtual void Settle(const Vertex& /*vertex*/, WeightType /*distance*/) {}
    /// The rounds stop: no open vertex has a distance.
    virtual void Unreachable() {}
    /// The rounds stop: no vertex is left open.
    virtual void AllSettled() {}

    /// An observer that watches nothing; the algorithm's default.
    static DijkstraObserver& Silent() {
        static DijkstraObserver silent;
        return silent;
    }
};

#endif
