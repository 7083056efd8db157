#include "app/dot_picture.h"
#include "app/result_pictures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Dot(const DotPicture& picture) {
    std::ostringstream out;
    WriteDot(out, picture);
    return out.str();
}

TEST(DotPicture, NamesAreShownPrintableOrEscaped) {
    const struct {
        char name;
        const char* shown;
    } cases[] = {{'A', "A"},        {'~', "~"},        {'!', "!"},  {'\x01', "\\x01"},
                 {'\x7f', "\\x7f"}, {'\xff', "\\xff"}, {'"', "\""}, {'\\', "\\"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShownName(c.name), c.shown) << static_cast<int>(c.name);
    }
}

TEST(DotPicture, WritesNodesClustersAndEdgesWithTheirStyles) {
    DotPicture picture;
    picture.directed = true;
    picture.title = "T \"q\"";
    picture.nodes = {{'A', "1"}, {'"', ""}, {'\\', "\u221e"}};
    picture.clusters = {{"C#1", {'A', '"'}}};
    picture.edges = {{'A', '"', 3, true}, {'\\', 'A', -2, false}};
    EXPECT_EQ(Dot(picture), "digraph quorin {\n"
                            "  label=\"T \\\"q\\\"\";\n"
                            "  labelloc=t;\n"
                            "  node [shape=circle, fontname=\"monospace\"];\n"
                            "  edge [fontname=\"monospace\"];\n"
                            "  v41 [label=\"A\\n1\"];\n"
                            "  v22 [label=\"\\\"\"];\n"
                            "  v5c [label=\"\\\\\\n\u221e\"];\n"
                            "  subgraph cluster_1 {\n"
                            "    label=\"C#1\";\n"
                            "    v41;\n"
                            "    v22;\n"
                            "  }\n"
                            "  v41 -> v22 [label=\"3\", style=bold];\n"
                            "  v5c -> v41 [label=\"-2\", style=dashed];\n"
                            "}\n");
}

TEST(ResultPictures, KruskalBoldsTheTreeEdgesOnly) {
    UndirectedGraph graph;
    UndirectedGraph tree;
    for (char name : std::string("PQRS")) {
        graph.InsertVertex(name);
    }
    graph.InsertEdge('P', 'Q', 1);
    graph.InsertEdge('Q', 'R', 1);
    graph.InsertEdge('P', 'R', 1);
    graph.InsertEdge('R', 'S', 2);
    std::ostringstream steps;
    graph.GetMiniSpanningTree(tree, steps);
    const DotPicture picture = KruskalPicture(graph, tree);
    std::string styles;
    for (const DotPicture::Edge& edge : picture.edges) {
        styles += std::string{edge.first, edge.second} + (edge.in_result ? "+ " : "- ");
    }
    EXPECT_EQ(styles, "PQ+ PR- QR+ RS+ ");
    EXPECT_FALSE(picture.directed);
}

TEST(ResultPictures, DijkstraShowsDistancesAndPredecessorEdges) {
    UndirectedGraph graph;
    for (char name : std::string("PQRSTU")) {
        graph.InsertVertex(name);
    }
    graph.InsertEdge('P', 'Q', 4);
    graph.InsertEdge('P', 'R', 1);
    graph.InsertEdge('R', 'Q', 2);
    graph.InsertEdge('Q', 'S', 1);
    graph.InsertEdge('R', 'S', 5);
    graph.InsertEdge('P', 'T', 3);
    UndirectedGraph distances;
    DirectedGraph path_tree;
    graph.GetMiniPathTree('P', distances, path_tree);
    const DotPicture picture = DijkstraPicture(graph, 'P', distances, path_tree);
    std::string notes;
    for (const DotPicture::Node& node : picture.nodes) {
        notes += std::string(1, node.name) + "=" + node.note + " ";
    }
    EXPECT_EQ(notes, "P=0 Q=3 R=1 S=4 T=3 U=\u221e ");
    std::string bold;
    for (const DotPicture::Edge& edge : picture.edges) {
        if (edge.in_result) {
            bold += std::string{edge.first, edge.second} + " ";
        }
    }
    EXPECT_EQ(bold, "PR PT QS RQ ");
}

} // namespace
