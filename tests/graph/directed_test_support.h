// Shared pieces of the tests of the directed graph's algorithms: building a
// graph from short texts, and the printed text expected of a traversal forest
// or a list of components.
#ifndef QUORIN_TESTS_GRAPH_DIRECTED_TEST_SUPPORT_H
#define QUORIN_TESTS_GRAPH_DIRECTED_TEST_SUPPORT_H

#include "graph/std_directed_graph.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace directed_test {

using Graph = StdDirtectedGraph<char, int>;
using Vertex = Graph::Vertex;

/// Adds the vertices named by the characters of \p vertices, in that order,
/// then the arcs of \p arcs, blank-separated tail-head pairs ("PQ PR" for
/// P->Q, then P->R). Every insertion must succeed.
inline void Build(Graph& g, const std::string& vertices, const std::string& arcs) {
    for (char name : vertices) {
        ASSERT_EQ(g.InsertVertex(name), 1) << name;
    }
    std::istringstream words(arcs);
    std::string arc;
    while (words >> arc) {
        ASSERT_EQ(arc.size(), 2u) << arc;
        ASSERT_EQ(g.InsertEdge(arc[0], arc[1], 1), 1) << arc;
    }
}

/// Every vertex's Flag in list order, one digit each (e.g. "110").
inline std::string Flags(const Graph& g) {
    std::string flags;
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        flags += std::to_string(v->Flag);
    }
    return flags;
}

/// The lines a traversal prints for \p forest, the trees' names in visiting
/// order separated by '|': "PQ|T" is P and Q in tree 1, T in tree 2.
inline std::string ForestText(const std::string& forest) {
    std::string text;
    unsigned int tree = 1;
    for (char name : forest) {
        if (name == '|') {
            ++tree;
        } else {
            text += "Tree:#" + std::to_string(tree) + " visited vertex: " + name + "\n";
        }
    }
    return text;
}

/// The lines the component search prints for \p components, separated by
/// '|': "VW|P" is component 1 {V,W,<end>} and component 2 {P,<end>}.
inline std::string ComponentsText(const std::string& components) {
    if (components.empty()) {
        return "";
    }
    std::string text = "StronglyConnectedGraph#1\n{";
    unsigned int number = 1;
    for (char name : components) {
        if (name == '|') {
            text += "<end>}\nStronglyConnectedGraph#" + std::to_string(++number) + "\n{";
        } else {
            text += std::string(1, name) + ",";
        }
    }
    return text + "<end>}\n";
}

/// The two traversals, as pointers to the operations; a call through one
/// names the observer too, kSilent when nobody watches.
using Observer = TraversalObserver<char, int>;
using Traversal = int (Graph::*)(const char&, std::ostream&, Observer&);
inline Observer& kSilent = Observer::Silent();
inline const Traversal kDepthFirst = &Graph::DFSTravel;
inline const Traversal kBreadthFirst = &Graph::BFSTravel;

} // namespace directed_test

#endif
