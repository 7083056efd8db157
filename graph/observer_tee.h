// Tees of the step observers, after Boost.Graph's visitor lists: a tee is an
// observer that hands every event on to several others, in the order they
// were given, so that a step printer, a picture's collector and any other
// watcher follow one run of an algorithm side by side and none of them has
// to pass events on by hand. A tee keeps plain pointers in place: making one
// allocates nothing.
#ifndef QUORIN_GRAPH_OBSERVER_TEE_H
#define QUORIN_GRAPH_OBSERVER_TEE_H

#include "graph/step_observer.h"

#include <cstddef>
#include <type_traits>

/// The most observers one tee hands events to.
inline constexpr std::size_t kTeeCapacity = 4;

/// The observers of one tee: up to kTeeCapacity, in the order given, with the
/// null ones left out, so an observer that was not made is simply not there.
template <class Observer> class TeeTargets {
public:
    template <class... Observers> explicit TeeTargets(Observers... observers) {
        static_assert(sizeof...(Observers) <= kTeeCapacity, "a tee has room for kTeeCapacity");
        static_assert((std::is_convertible_v<Observers, Observer*> && ...),
                      "a tee takes pointers to observers of its own kind");
        (Add(observers), ...);
    }

    /// Calls \p event with \p args on every observer, in order. Costs one
    /// virtual call per observer.
    template <class Event, class... Args> void Forward(Event event, const Args&... args) const {
        for (std::size_t i = 0; i < count_; ++i) {
            (targets_[i]->*event)(args...);
        }
    }

    /// What an algorithm should be given in place of \p tee: the silent
    /// observer when nobody watches, the one observer when one does, else
    /// \p tee itself; so a run with fewer than two watchers costs what it
    /// costs without a tee. O(1).
    Observer& Route(Observer& tee) const {
        if (count_ == 0) {
            return Observer::Silent();
        }
        return count_ == 1 ? *targets_[0] : tee;
    }

private:
    void Add(Observer* observer) {
        if (observer != nullptr) {
            targets_[count_++] = observer;
        }
    }

    Observer* targets_[kTeeCapacity] = {};
    std::size_t count_ = 0;
};

/// Hands every traversal event on to each of its observers.
template <class NameType, class WeightType>
class TraversalTee : public TraversalObserver<NameType, WeightType> {
public:
    /// The kind of observer the tee is and hands events to.
    using Observer = TraversalObserver<NameType, WeightType>;
    using typename Observer::Arc;
    using typename Observer::Vertex;

    /// A tee over \p observers (pointers; null ones are left out).
    template <class... Observers>
    explicit TraversalTee(Observers... observers) : targets_(observers...) {}

    /// The observer to run the traversal with (see TeeTargets::Route).
    Observer& Route() { return targets_.Route(*this); }

    void DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int tree) override {
        targets_.Forward(&Observer::DiscoverVertex, vertex, arc, tree);
    }
    void PassArc(const Arc& arc) override { targets_.Forward(&Observer::PassArc, arc); }
    void PushArc(const Arc& arc) override { targets_.Forward(&Observer::PushArc, arc); }
    void PopArc(const Arc& arc) override { targets_.Forward(&Observer::PopArc, arc); }
    void EnQueue(const Vertex& vertex) override { targets_.Forward(&Observer::EnQueue, vertex); }
    void DeQueue(const Vertex& vertex) override { targets_.Forward(&Observer::DeQueue, vertex); }
    void StepDone() override { targets_.Forward(&Observer::StepDone); }

private:
    TeeTargets<Observer> targets_;
};

/// Hands every event of the strongly connected components on to each of its
/// observers.
template <class NameType, class WeightType>
class ComponentsTee : public ComponentsObserver<NameType, WeightType> {
public:
    /// The kind of observer the tee is and hands events to.
    using Observer = ComponentsObserver<NameType, WeightType>;
    using typename Observer::Arc;
    using typename Observer::Vertex;

    /// A tee over \p observers (pointers; null ones are left out).
    template <class... Observers>
    explicit ComponentsTee(Observers... observers) : targets_(observers...) {}

    /// The observer to run the algorithm with (see TeeTargets::Route).
    Observer& Route() { return targets_.Route(*this); }

    void Visit(const Vertex& vertex) override { targets_.Forward(&Observer::Visit, vertex); }
    void Finish(const Vertex& vertex) override { targets_.Forward(&Observer::Finish, vertex); }
    void TreeRoot(const Vertex& vertex) override { targets_.Forward(&Observer::TreeRoot, vertex); }
    void TreeReach(const Vertex& vertex, const Arc& arc) override {
        targets_.Forward(&Observer::TreeReach, vertex, arc);
    }
    void TreePass(const Arc& arc) override { targets_.Forward(&Observer::TreePass, arc); }
    void Component(unsigned int number) override { targets_.Forward(&Observer::Component, number); }

private:
    TeeTargets<Observer> targets_;
};

/// Hands every event of Kruskal's method on to each of its observers.
template <class NameType, class WeightType>
class KruskalTee : public KruskalObserver<NameType, WeightType> {
public:
    /// The kind of observer the tee is and hands events to.
    using Observer = KruskalObserver<NameType, WeightType>;
    using typename Observer::Edge;

    /// A tee over \p observers (pointers; null ones are left out).
    template <class... Observers>
    explicit KruskalTee(Observers... observers) : targets_(observers...) {}

    /// The observer to run the algorithm with (see TeeTargets::Route).
    Observer& Route() { return targets_.Route(*this); }

    void Gathered(const Edge* const* edges, unsigned int count) override {
        targets_.Forward(&Observer::Gathered, edges, count);
    }
    void Sorted(const Edge* const* edges, unsigned int count) override {
        targets_.Forward(&Observer::Sorted, edges, count);
    }
    void TakeEdge(const Edge& edge, unsigned int first, unsigned int second) override {
        targets_.Forward(&Observer::TakeEdge, edge, first, second);
    }
    void SkipEdge(const Edge& edge, unsigned int first, unsigned int second) override {
        targets_.Forward(&Observer::SkipEdge, edge, first, second);
    }
    void Merge(unsigned int joining, unsigned int kept) override {
        targets_.Forward(&Observer::Merge, joining, kept);
    }
    void TreeComplete(int taken, int vertices) override {
        targets_.Forward(&Observer::TreeComplete, taken, vertices);
    }
    void EdgesExhausted(int taken, int vertices) override {
        targets_.Forward(&Observer::EdgesExhausted, taken, vertices);
    }

private:
    TeeTargets<Observer> targets_;
};

/// Hands every event of Dijkstra's method on to each of its observers.
template <class NameType, class WeightType>
class DijkstraTee : public DijkstraObserver<NameType, WeightType> {
public:
    /// The kind of observer the tee is and hands events to.
    using Observer = DijkstraObserver<NameType, WeightType>;
    using typename Observer::Relaxation;
    using typename Observer::Vertex;

    /// A tee over \p observers (pointers; null ones are left out).
    template <class... Observers>
    explicit DijkstraTee(Observers... observers) : targets_(observers...) {}

    /// The observer to run the algorithm with (see TeeTargets::Route).
    Observer& Route() { return targets_.Route(*this); }

    void Improve(const Relaxation& step, const WeightType* old) override {
        targets_.Forward(&Observer::Improve, step, old);
    }
    void Keep(const Relaxation& step, WeightType current) override {
        targets_.Forward(&Observer::Keep, step, current);
    }
    void RoundBegins() override { targets_.Forward(&Observer::RoundBegins); }
    void OpenVertex(const Vertex& vertex, const WeightType* distance) override {
        targets_.Forward(&Observer::OpenVertex, vertex, distance);
    }
    void Settle(const Vertex& vertex, WeightType distance) override {
        targets_.Forward(&Observer::Settle, vertex, distance);
    }
    void Unreachable() override { targets_.Forward(&Observer::Unreachable); }
    void AllSettled() override { targets_.Forward(&Observer::AllSettled); }

private:
    TeeTargets<Observer> targets_;
};

#endif
