// Helpers shared by the tests of the algorithms on the undirected graph: build
// a graph from names and edge triples, and write a graph out as text so that a
// whole result can be compared at once.
#ifndef QUORIN_TESTS_GRAPH_UNDIRECTED_TEST_SUPPORT_H
#define QUORIN_TESTS_GRAPH_UNDIRECTED_TEST_SUPPORT_H

#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include "containers/exception_info.h"
#include "tests/support/fail_each_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace undirected_test {

using Graph = StdGraph<char, int>;
using Vertex = Graph::Vertex;
using Edge = Graph::Edge;
using Digraph = StdDirtectedGraph<char, int>;

/// An edge as typed: first name, second name, weight.
struct TypedEdge {
    char first;
    char second;
    int weight;
};

/// Adds the vertices \p names in order, then the edges in order; each must be
/// new.
inline void Fill(Graph& g, const std::string& names, const std::vector<TypedEdge>& edges) {
    for (char name : names) {
        ASSERT_EQ(g.InsertVertex(name), 1) << name;
    }
    for (const TypedEdge& e : edges) {
        ASSERT_EQ(g.InsertEdge(e.first, e.second, e.weight), 1) << e.first << "-" << e.second;
    }
}

/// Counts, then each vertex in list order with its incidence list as IVex and
/// JVex names and weight, e.g. "3/1 A:AB=1 B:AB=1 D:".
inline std::string Describe(const Graph& g) {
    std::string text = std::to_string(g.VertexCount) + "/" + std::to_string(g.EdgeCount);
    for (const Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        text += std::string(" ") + v->Data + ":";
        for (const Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            text += std::string(e == v->FirstEdge ? "" : ",") + e->IVex->Data + e->JVex->Data +
                    "=" + std::to_string(e->Weight);
        }
    }
    return text;
}

/// Counts, then each vertex in list order with its out-list after '>' and its
/// in-list after '<', arcs as tail and head names and weight, e.g.
/// "2/1 A>AB=4< B><AB=4".
inline std::string Describe(const Digraph& g) {
    using Arc = Digraph::Arc;
    auto arcText = [](const Arc* a) {
        return std::string{a->TailVex->Data, a->HeadVex->Data} + "=" + std::to_string(a->Weight);
    };
    std::string text = std::to_string(g.VertexCount) + "/" + std::to_string(g.EdgeCount);
    for (const Digraph::Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        text += std::string(" ") + v->Data + ">";
        for (const Arc* a = v->FirstOut; a != nullptr; a = a->TailLink) {
            text += (a == v->FirstOut ? "" : ",") + arcText(a);
        }
        text += "<";
        for (const Arc* a = v->FirstIn; a != nullptr; a = a->HeadLink) {
            text += (a == v->FirstIn ? "" : ",") + arcText(a);
        }
    }
    return text;
}

/// Every edge of \p g once, met from its IVex, in vertex-list order.
inline std::vector<Edge*> EdgesOf(Graph& g) {
    std::vector<Edge*> edges;
    for (Vertex* v = g.Vertices; v != nullptr; v = v->Next) {
        for (Edge* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
            if (e->IVex == v) {
                edges.push_back(e);
            }
        }
    }
    return edges;
}

using alloc_failure::TextsAtEachAllocation;
using alloc_failure::ThrownWhenFailingAt;

/// \p count copies of \p text, to write expected allocation sequences.
inline std::vector<std::string> Times(int count, const std::string& text) {
    return std::vector<std::string>(count, text);
}

/// The concatenation of \p parts.
inline std::vector<std::string> Concat(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace undirected_test

#endif
