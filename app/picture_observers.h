// Observers that gather what a picture needs from an algorithm's steps: the
// components, the traversal forests. A screen that draws puts one beside its
// other observers in a tee (graph/observer_tee.h).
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
    const std::vector<std::vector<char>>& Components() const { return components_; }

    void TreeRoot(const Vertex& vertex) override { current_.assign(1, vertex.Data); }
    void TreeReach(const Vertex& vertex, const Arc&) override { current_.push_back(vertex.Data); }
    void Component(unsigned int) override { components_.push_back(current_); }

private:
    std::vector<char> current_;
    std::vector<std::vector<char>> components_;
};

/// The vertices in visit order and the arcs that reached them.
class ForestCollector : public TraversalObserver<char, int> {
public:
    const std::vector<char>& Visits() const { return visits_; }
    const std::vector<std::pair<char, char>>& TreeArcs() const { return tree_arcs_; }

    void DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int) override {
        visits_.push_back(vertex.Data);
        if (arc != nullptr) {
            tree_arcs_.emplace_back(arc->TailVex->Data, vertex.Data);
        }
    }

private:
    std::vector<char> visits_;
    std::vector<std::pair<char, char>> tree_arcs_;
};

#endif
