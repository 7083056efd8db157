// Observers that gather what a picture needs from an algorithm's steps (the
// components, the traversal forests) and hand every event on to another
// observer, so that --dot and --steps can watch the same run.
#ifndef QUORIN_APP_PICTURE_OBSERVERS_H
#define QUORIN_APP_PICTURE_OBSERVERS_H

#include "app/app_graphs.h"
#include "graph/step_observer.h"

#include <utility>
#include <vector>

/// The components in the order found, each in the order its names are
/// printed.
class ComponentsCollector : public ComponentsObserver<char, int> {
public:
    explicit ComponentsCollector(ComponentsObserver<char, int>& next) : next_(next) {}

    const std::vector<std::vector<char>>& Components() const { return components_; }

    void Visit(const Vertex& vertex) override { next_.Visit(vertex); }
    void Finish(const Vertex& vertex) override { next_.Finish(vertex); }
    void TreeRoot(const Vertex& vertex) override {
        current_.assign(1, vertex.Data);
        next_.TreeRoot(vertex);
    }
    void TreeReach(const Vertex& vertex, const Arc& arc) override {
        current_.push_back(vertex.Data);
        next_.TreeReach(vertex, arc);
    }
    void Component(unsigned int number) override {
        components_.push_back(current_);
        next_.Component(number);
    }

private:
    ComponentsObserver<char, int>& next_;
    std::vector<char> current_;
    std::vector<std::vector<char>> components_;
};

/// The vertices in visit order and the arcs that reached them.
class ForestCollector : public TraversalObserver<char, int> {
public:
    explicit ForestCollector(TraversalObserver<char, int>& next) : next_(next) {}

    const std::vector<char>& Visits() const { return visits_; }
    const std::vector<std::pair<char, char>>& TreeArcs() const { return tree_arcs_; }

    void DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int tree) override {
        visits_.push_back(vertex.Data);
        if (arc != nullptr) {
            tree_arcs_.emplace_back(arc->TailVex->Data, vertex.Data);
        }
        next_.DiscoverVertex(vertex, arc, tree);
    }
    void PassArc(const Arc& arc) override { next_.PassArc(arc); }
    void PushArc(const Arc& arc) override { next_.PushArc(arc); }
    void PopArc(const Arc& arc) override { next_.PopArc(arc); }
    void EnQueue(const Vertex& vertex) override { next_.EnQueue(vertex); }
    void DeQueue(const Vertex& vertex) override { next_.DeQueue(vertex); }
    void StepDone() override { next_.StepDone(); }

private:
    TraversalObserver<char, int>& next_;
    std::vector<char> visits_;
    std::vector<std::pair<char, char>> tree_arcs_;
};

#endif
