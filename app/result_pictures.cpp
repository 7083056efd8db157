#include "app/result_pictures.h"

#include "graph/sort_edges.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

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

// `items` joined by ", ", the first kMostListed of them; the others are
// counted: "A, B and 5 more".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kMostListed; ++i) {
        text += (i == 0 ? "" : ", ") + items[i];
    }
    if (items.size() > kMostListed) {
        text += " and " + std::to_string(items.size() - kMostListed) + " more";
    }
    return text;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The edges of `graph` in the order in which Kruskal's method examines
// them: gathered as it gathers them (vertex by vertex, each edge where it is
// met first) and put in order by its own sort, so that ties fall as they
// fell in the run.
std::vector<const UndirectedGraph::Edge*> KruskalOrder(const UndirectedGraph& graph) {
    std::vector<UndirectedGraph::Edge*> edges;
    std::unordered_set<const UndirectedGraph::Edge*> met;
    for (const auto* v = graph.Vertices; v != nullptr; v = v->Next) {
        for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (met.insert(e).second) {
                // The sort moves the references only; no record is changed.
                edges.push_back(const_cast<UndirectedGraph::Edge*>(e));
            }
        }
    }
    SortEdges(static_cast<unsigned int>(edges.size()), edges.data());
    return {edges.begin(), edges.end()};
}

} // namespace

DotPicture KruskalPicture(const UndirectedGraph& graph, const UndirectedGraph& tree) {
    DotPicture picture;
    picture.nodes = NodesOf(graph);
    picture.edges = EdgesOf(graph);
    const auto in_tree = [&tree](char a, char b) {
        return tree.GetEdge(tree.FindVertex(a), tree.FindVertex(b)) != nullptr;
    };
    for (DotPicture::Edge& edge : picture.edges) {
        edge.in_result = in_tree(edge.first, edge.second);
    }
    std::vector<std::string> taken;
    long long total = 0;
    for (const auto* e : KruskalOrder(graph)) {
        if (in_tree(e->IVex->Data, e->JVex->Data)) {
            taken.push_back(ShownName(e->IVex->Data) + "-" + ShownName(e->JVex->Data) + " " +
                            std::to_string(e->Weight));
            total += e->Weight;
        }
    }
    // Every edge taken joins two trees, so the forest has one tree per
    // vertex less one per edge.
    const std::size_t trees = picture.nodes.size() - taken.size();
    picture.heading =
        trees > 1 ? "Minimum spanning forest (Kruskal)" : "Minimum spanning tree (Kruskal)";
    if (picture.nodes.empty()) {
        picture.facts = {"no vertices"};
    } else {
        if (trees > 1) {
            picture.facts.push_back(Counted(trees, "tree", "trees"));
        }
        picture.facts.push_back(taken.empty() ? "no edges" : Listed(taken));
        picture.facts.push_back("total weight " + std::to_string(total));
    }
    picture.legend = {{DotPicture::Key::kResultEdge, "tree edge"},
                      {DotPicture::Key::kOtherEdge, "other edge"}};
    return picture;
}

DotPicture DijkstraPicture(const UndirectedGraph& graph, char start,
                           const UndirectedGraph& distances, const DirectedGraph& path_tree) {
    DotPicture picture;
    const std::string from = ShownName(start);
    picture.heading = "Shortest paths from " + from + " (Dijkstra)";
    picture.nodes = NodesOf(graph);
    picture.edges = EdgesOf(graph);
    std::vector<std::string> reached;
    std::vector<std::string> unreached;
    for (DotPicture::Node& node : picture.nodes) {
        long long distance;
        if (!DistanceOf(distances, start, node.name, distance)) {
            node.note = "\u221e";
            node.unreached = true;
            unreached.push_back(ShownName(node.name));
            continue;
        }
        node.note = std::to_string(distance);
        node.marked = node.name == start;
        if (!node.marked) {
            reached.push_back(ShownName(node.name) + " " + node.note);
        }
    }
    if (!reached.empty()) {
        picture.facts.push_back("distances " + Listed(reached));
    }
    if (!unreached.empty()) {
        picture.facts.push_back("no path to " + Listed(unreached));
    }
    if (picture.facts.empty()) {
        picture.facts.push_back("no other vertex");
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
        // The edge is drawn from the predecessor, whichever end was typed
        // first, with an arrow towards the vertex it leads to.
        for (DotPicture::Edge& edge : picture.edges) {
            if (Joins(edge, predecessor, v->Data)) {
                edge.first = predecessor;
                edge.second = v->Data;
                edge.in_result = true;
                edge.arrow = true;
            }
        }
    }
    picture.legend = {{DotPicture::Key::kResultEdge, "shortest-path edge"},
                      {DotPicture::Key::kOtherEdge, "other edge"},
                      {DotPicture::Key::kMarkedVertex, "start vertex"}};
    if (!unreached.empty()) {
        picture.legend.push_back({DotPicture::Key::kUnreachedVertex, "no path (\u221e)"});
    }
    picture.legend.push_back(
        {DotPicture::Key::kWords, "under each name: its distance from " + from});
    return picture;
}

DotPicture ComponentsPicture(const DirectedGraph& graph,
                             const std::vector<std::vector<char>>& components) {
    DotPicture picture;
    picture.directed = true;
    picture.weighted = false; // the components do not depend on the weights
    picture.heading = "Strongly connected components (Kosaraju)";
    // The nodes component by component, so that the boxes stand from left to
    // right in the order found where the arcs leave the choice open.
    for (const std::vector<char>& names : components) {
        for (char name : names) {
            picture.nodes.push_back({name, ""});
        }
    }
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
    // Each component's names in braces, kMostListed names in all; a component
    // cut short and the components left out are counted.
    std::string listed;
    std::size_t shown = 0;
    std::size_t component = 0;
    for (; component < components.size() && shown < kMostListed; ++component) {
        const std::vector<char>& names = components[component];
        listed += std::string(component == 0 ? "" : ", ") + "{";
        std::size_t i = 0;
        for (; i < names.size() && shown < kMostListed; ++i, ++shown) {
            listed += (i == 0 ? "" : ", ") + ShownName(names[i]);
        }
        if (i < names.size()) {
            listed += " and " + std::to_string(names.size() - i) + " more";
        }
        listed += "}";
    }
    if (component < components.size()) {
        listed +=
            " and " + Counted(components.size() - component, "more component", "more components");
    }
    picture.facts = {components.empty() ? "no vertices" : listed};
    picture.legend = {{DotPicture::Key::kResultEdge, "arc within a component"},
                      {DotPicture::Key::kOtherEdge, "arc between components"},
                      {DotPicture::Key::kCluster, "component"}};
    return picture;
}

DotPicture TraversalPicture(const DirectedGraph& graph, const std::string& heading,
                            const std::vector<char>& visits,
                            const std::vector<std::pair<char, char>>& tree_arcs) {
    DotPicture picture;
    picture.directed = true;
    picture.weighted = false; // the walks do not look at the weights
    picture.forest = true;
    picture.heading = heading;
    // Each vertex's place in the visit order, from 0; the unvisited last.
    std::vector<std::size_t> place(256, visits.size());
    for (std::size_t i = 0; i < visits.size(); ++i) {
        place[static_cast<unsigned char>(visits[i])] = i;
    }
    const auto place_of = [&place](char name) { return place[static_cast<unsigned char>(name)]; };
    // The nodes in visit order, so that the trees and their branches stand
    // from left to right as they were grown.
    picture.nodes = NodesOf(graph);
    std::stable_sort(picture.nodes.begin(), picture.nodes.end(),
                     [&place_of](const DotPicture::Node& a, const DotPicture::Node& b) {
                         return place_of(a.name) < place_of(b.name);
                     });
    std::vector<bool> reached_by_arc(256, false);
    for (const auto& arc : tree_arcs) {
        reached_by_arc[static_cast<unsigned char>(arc.second)] = true;
    }
    std::vector<std::string> roots;
    std::vector<std::string> order;
    for (DotPicture::Node& node : picture.nodes) {
        if (place_of(node.name) == visits.size()) {
            continue;
        }
        node.note = "#" + std::to_string(place_of(node.name) + 1);
        node.marked = !reached_by_arc[static_cast<unsigned char>(node.name)];
        if (node.marked) {
            roots.push_back(ShownName(node.name));
        }
        order.push_back(ShownName(node.name));
    }
    picture.edges = ArcsOf(graph);
    for (DotPicture::Edge& arc : picture.edges) {
        arc.in_result = std::find(tree_arcs.begin(), tree_arcs.end(),
                                  std::make_pair(arc.first, arc.second)) != tree_arcs.end();
    }
    if (order.empty()) {
        picture.facts = {"nothing visited"};
    } else {
        picture.facts = {Counted(roots.size(), "tree", "trees") +
                             (roots.size() == 1 ? ", root " : ", roots ") + Listed(roots),
                         "visit order " + Listed(order)};
    }
    picture.legend = {{DotPicture::Key::kResultEdge, "tree arc"},
                      {DotPicture::Key::kOtherEdge, "other arc"},
                      {DotPicture::Key::kMarkedVertex, "root of a tree"},
                      {DotPicture::Key::kWords, "under each name: its place in the visit order"}};
    return picture;
}
