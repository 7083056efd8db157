#include "app/result_pictures.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The vertices of `graph` in list order, with no notes.
template <class Graph> std::vector<DotPicture::Node> NodesOf(const Graph& graph) {
    std::vector<DotPicture::Node> nodes;
    for (const auto* v = graph.Vertices; v != nullptr; v = v->Next) {
        nodes.push_back({v->Data, ""});
    }
    return nodes;
}

// Every edge of an undirected graph once, met from its IVex: vertex by
// vertex, each incidence list in order.
std::vector<DotPicture::Edge> EdgesOf(const UndirectedGraph& graph) {
    std::vector<DotPicture::Edge> edges;
    for (const auto* v = graph.Vertices; v != nullptr; v = v->Next) {
        for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (e->IVex == v) {
                edges.push_back({e->IVex->Data, e->JVex->Data, e->Weight, false});
            }
        }
    }
    return edges;
}

// Every arc of a directed graph: vertex by vertex, each out-list in order.
std::vector<DotPicture::Edge> ArcsOf(const DirectedGraph& graph) {
    std::vector<DotPicture::Edge> arcs;
    for (const auto* v = graph.Vertices; v != nullptr; v = v->Next) {
        for (const auto* a = v->FirstOut; a != nullptr; a = a->TailLink) {
            arcs.push_back({a->TailVex->Data, a->HeadVex->Data, a->Weight, false});
        }
    }
    return arcs;
}

bool Joins(const DotPicture::Edge& edge, char a, char b) {
    return (edge.first == a && edge.second == b) || (edge.first == b && edge.second == a);
}

// The distance of `name` from `start` as `distances` holds it, or false.
bool DistanceOf(const UndirectedGraph& distances, char start, char name, long long& distance) {
    if (name == start) {
        distance = 0;
        return true;
    }
    const auto* edge = distances.GetEdge(distances.FindVertex(start), distances.FindVertex(name));
    if (edge == nullptr) {
        return false;
    }
    distance = edge->Weight;
    return true;
}

} // namespace

DotPicture KruskalPicture(const UndirectedGraph& graph, const UndirectedGraph& tree) {
    DotPicture picture;
    picture.title = "Minimum spanning tree (Kruskal)";
    picture.nodes = NodesOf(graph);
    picture.edges = EdgesOf(graph);
    for (DotPicture::Edge& edge : picture.edges) {
        edge.in_result =
            tree.GetEdge(tree.FindVertex(edge.first), tree.FindVertex(edge.second)) != nullptr;
    }
    return picture;
}

DotPicture DijkstraPicture(const UndirectedGraph& graph, char start,
                           const UndirectedGraph& distances, const DirectedGraph& path_tree) {
    DotPicture picture;
    picture.title = std::string("Shortest paths from ") + ShownName(start) + " (Dijkstra)";
    picture.nodes = NodesOf(graph);
    picture.edges = EdgesOf(graph);
    for (DotPicture::Node& node : picture.nodes) {
        long long distance;
        node.note =
            DistanceOf(distances, start, node.name, distance) ? std::to_string(distance) : "\u221e";
    }
    // The path tree holds an arc for every improvement; a vertex's
    // predecessor is the tail of its last in-arc that accounts for its
    // distance (sums held at the int limits, as the algorithm holds them).
    for (const auto* v = path_tree.Vertices; v != nullptr; v = v->Next) {
        long long target;
        if (v->Data == start || !DistanceOf(distances, start, v->Data, target)) {
            continue;
        }
        char predecessor = 0;
        bool found = false;
        for (const auto* a = v->FirstIn; a != nullptr; a = a->HeadLink) {
            long long through;
            if (DistanceOf(distances, start, a->TailVex->Data, through)) {
                const long long sum =
                    std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, through + a->Weight));
                if (sum == target) {
                    predecessor = a->TailVex->Data;
                    found = true;
                }
            }
        }
        if (!found) {
            continue;
        }
        for (DotPicture::Edge& edge : picture.edges) {
            if (Joins(edge, predecessor, v->Data)) {
                edge.in_result = true;
            }
        }
    }
    return picture;
}

DotPicture ComponentsPicture(const DirectedGraph& graph,
                             const std::vector<std::vector<char>>& components) {
    DotPicture picture;
    picture.directed = true;
    picture.title = "Strongly connected components (Kosaraju)";
    picture.nodes = NodesOf(graph);
    picture.edges = ArcsOf(graph);
    std::vector<int> component_of(256, -1);
    for (std::size_t i = 0; i < components.size(); ++i) {
        picture.clusters.push_back(
            {"StronglyConnectedGraph#" + std::to_string(i + 1), components[i]});
        for (char name : components[i]) {
            component_of[static_cast<unsigned char>(name)] = static_cast<int>(i);
        }
    }
    for (DotPicture::Edge& arc : picture.edges) {
        const int tail = component_of[static_cast<unsigned char>(arc.first)];
        arc.in_result = tail >= 0 && tail == component_of[static_cast<unsigned char>(arc.second)];
    }
    return picture;
}

DotPicture TraversalPicture(const DirectedGraph& graph, const std::string& title,
                            const std::vector<char>& visits,
                            const std::vector<std::pair<char, char>>& tree_arcs) {
    DotPicture picture;
    picture.directed = true;
    picture.title = title;
    picture.nodes = NodesOf(graph);
    picture.edges = ArcsOf(graph);
    for (DotPicture::Node& node : picture.nodes) {
        const auto at = std::find(visits.begin(), visits.end(), node.name);
        if (at != visits.end()) {
            node.note = std::to_string(at - visits.begin() + 1);
        }
    }
    for (DotPicture::Edge& arc : picture.edges) {
        arc.in_result = std::find(tree_arcs.begin(), tree_arcs.end(),
                                  std::make_pair(arc.first, arc.second)) != tree_arcs.end();
    }
    return picture;
}
