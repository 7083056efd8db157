// The peer that quorin-demos is timed against: the same four demonstrations
// on the Boost Graph Library, reading the same piped sessions.
//
// It reads the menu key, the vertex names up to '#', the edge words up to a
// word that begins with '#' (with the dialog's rules for their shape and
// weight, and its refusals of unknown names and of edges that exist), and the
// start vertex where the demonstration has one. Then it runs Boost's
// strong_components, kruskal_minimum_spanning_tree, dijkstra_shortest_paths,
// or depth-first and breadth-first visits, and prints the results in the
// program's own line formats, so that the two outputs can be compared. It
// prints none of the dialog's prompts and flushes only at exit.
#include "app/dialogs.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>
#include <boost/graph/strong_components.hpp>

#include <algorithm>
#include <bitset>
#include <climits>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using WeightProperty = boost::property<boost::edge_weight_t, int>;
using Directed = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using Undirected = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                         boost::no_property, WeightProperty>;

struct EdgeInput {
    int tail;
    int head;
    int weight;
};

// What the dialog collected: names in the order typed, and accepted edges.
struct GraphInput {
    std::vector<char> names;
    int index[256];
    std::vector<EdgeInput> edges;
};

bool ReadGraph(GraphInput& input, bool directed) {
    for (int& i : input.index) {
        i = -1;
    }
    char c;
    while (std::cin >> c && c != '#') {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (input.index[byte] < 0) {
            input.index[byte] = static_cast<int>(input.names.size());
            input.names.push_back(c);
        }
    }
    if (input.names.empty()) {
        return false;
    }
    std::vector<std::bitset<256>> joined(input.names.size());
    std::string word;
    while (std::cin >> word && word[0] != '#') {
        // The same reading of an edge word as the program's dialog.
        EdgeWord edge;
        if (!ParseEdgeWord(word, edge)) {
            continue;
        }
        const int u = input.index[static_cast<unsigned char>(edge.first)];
        const int v = input.index[static_cast<unsigned char>(edge.second)];
        if (u < 0 || v < 0 || joined[u][v] || (!directed && u == v)) {
            continue;
        }
        joined[u][v] = true;
        if (!directed) {
            joined[v][u] = true;
        }
        input.edges.push_back({u, v, edge.weight});
    }
    return true;
}

int ReadStart(const GraphInput& input) {
    char c;
    while (std::cin >> c) {
        if (input.index[static_cast<unsigned char>(c)] >= 0) {
            return input.index[static_cast<unsigned char>(c)];
        }
    }
    return -1;
}

Directed MakeDirected(const GraphInput& input) {
    Directed g(input.names.size());
    for (const EdgeInput& e : input.edges) {
        boost::add_edge(e.tail, e.head, g);
    }
    return g;
}

Undirected MakeUndirected(const GraphInput& input) {
    Undirected g(input.names.size());
    for (const EdgeInput& e : input.edges) {
        boost::add_edge(e.tail, e.head, WeightProperty(e.weight), g);
    }
    return g;
}

void StrongComponents(const GraphInput& input) {
    const Directed g = MakeDirected(input);
    std::vector<int> component(boost::num_vertices(g));
    const int count = boost::strong_components(g, component.data());
    std::vector<std::string> members(count);
    for (std::size_t v = 0; v < component.size(); ++v) {
        members[component[v]] += input.names[v];
        members[component[v]] += ',';
    }
    for (int c = 0; c < count; ++c) {
        std::cout << "StronglyConnectedGraph#" << c + 1 << '\n' << '{' << members[c] << "<end>}\n";
    }
    std::cout << "Total:" << count << '\n';
}

void Kruskal(const GraphInput& input) {
    const Undirected g = MakeUndirected(input);
    std::vector<Undirected::edge_descriptor> tree;
    boost::kruskal_minimum_spanning_tree(g, std::back_inserter(tree));
    const auto weight = boost::get(boost::edge_weight, g);
    for (const auto& e : tree) {
        std::cout << "Find a Link: " << input.names[boost::source(e, g)] << " with "
                  << input.names[boost::target(e, g)] << " Cost:" << weight[e] << '\n';
    }
}

void Dijkstra(const GraphInput& input, int start) {
    const Undirected g = MakeUndirected(input);
    std::vector<int> distance(boost::num_vertices(g));
    boost::dijkstra_shortest_paths(g, start, boost::distance_map(distance.data()));
    const char s = input.names[start];
    for (std::size_t v = 0; v < distance.size(); ++v) {
        if (static_cast<int>(v) == start) {
            continue;
        }
        if (distance[v] == std::numeric_limits<int>::max()) {
            std::cout << "There is no path between " << s << " and " << input.names[v] << '\n';
        } else {
            std::cout << s << "To" << input.names[v] << " costs" << distance[v] << '\n';
        }
    }
}

// Prints each vertex when it is discovered, with the number of its tree;
// Base is Boost's default depth-first or breadth-first visitor.
template <class Base> class VisitPrinter : public Base {
public:
    VisitPrinter(const GraphInput& input, const unsigned int& tree) : input_(input), tree_(tree) {}
    template <class Vertex, class Graph> void discover_vertex(Vertex v, const Graph&) const {
        std::cout << "Tree:#" << tree_ << " visited vertex: " << input_.names[v] << '\n';
    }

private:
    const GraphInput& input_;
    const unsigned int& tree_;
};

// Grows one tree from each unreached root, with the roots taken from the
// start vertex to the end of the list and then from its head, as the program
// does.
template <class Grow> void Forest(std::size_t count, int start, Grow grow) {
    for (std::size_t k = 0; k < count; ++k) {
        grow((start + k) % count);
    }
}

void Traversal(const GraphInput& input, int start) {
    const Directed g = MakeDirected(input);
    const std::size_t n = boost::num_vertices(g);
    unsigned int tree = 1;
    const VisitPrinter<boost::default_dfs_visitor> dfs(input, tree);
    const VisitPrinter<boost::default_bfs_visitor> bfs(input, tree);
    std::vector<boost::default_color_type> color(n, boost::white_color);
    const auto colors =
        boost::make_iterator_property_map(color.begin(), boost::get(boost::vertex_index, g));

    std::cout << "DFS Traveling..\n";
    Forest(n, start, [&](std::size_t root) {
        if (color[root] == boost::white_color) {
            boost::depth_first_visit(g, root, dfs, colors);
            ++tree;
        }
    });
    std::cout << "\nBFS Traveling..\n";
    tree = 1;
    std::fill(color.begin(), color.end(), boost::white_color);
    boost::queue<Directed::vertex_descriptor> queue;
    Forest(n, start, [&](std::size_t root) {
        if (color[root] == boost::white_color) {
            boost::breadth_first_visit(g, root, queue, bfs, colors);
            ++tree;
        }
    });
    std::cout << '\n';
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    char key;
    if (!(std::cin >> key) || key < '1' || key > '4') {
        return 0;
    }
    GraphInput input;
    if (!ReadGraph(input, key == '1' || key == '4')) {
        return 0;
    }
    switch (key) {
    case '1':
        StrongComponents(input);
        break;
    case '2':
        Kruskal(input);
        break;
    case '3':
        Dijkstra(input, ReadStart(input));
        break;
    default:
        Traversal(input, ReadStart(input));
        break;
    }
    return 0;
}
