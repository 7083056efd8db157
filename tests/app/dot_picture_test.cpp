/*
 * Tests the Graphviz text that WriteDot makes from a DotPicture, and the pictures that
 * KruskalPicture, DijkstraPicture, ComponentsPicture and TraversalPicture build from graph
 * results. The first tests fill a DotPicture by hand and check one of three things: the whole
 * output, one line found by LineStarting, or the caption cut out by Caption. The later tests build
 * graphs with Type or InsertVertex and InsertEdge, run the algorithm, and read the picture back
 * through Marks, Notes, Meanings and Sentence. Those helpers flatten edges, nodes and legend into
 * short strings. Every test builds its own graphs, so no test depends on another running first.
 */
#include "app/dot_picture.h"
#include "app/result_pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Renders the picture afresh on each call, so a test can change the picture and render it again,
// as the splines test does.
std::string Dot(const DotPicture& picture) {
    std::ostringstream out;
    WriteDot(out, picture);
    return out.str();
}

// The line of `dot` that begins with `start` (without its end of line), or
// "" when there is none.
std::string LineStarting(const std::string& dot, const std::string& start) {
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        // compare over start.size() bytes fails for a line shorter than start, so a short line
        // never matches a longer prefix; an empty start would match the first line.
        if (line.compare(0, start.size(), start) == 0) {
            return line;
        }
    }
    // An empty result lets a test assert that a setting is absent from the output.
    return "";
}

// The picture's graph label: what stands between "label=<" and ">;".
std::string Caption(const DotPicture& picture) {
    const std::string line = LineStarting(Dot(picture), "  label=<");
    // The prefix "  label=<" is 9 bytes and the closing ">;" is 2 more, so 11 bytes frame the
    // caption; a 20-byte line gives substr(9, 9). Anything shorter than 11, including the empty
    // not-found line, gives "".
    return line.size() < 11 ? "" : line.substr(9, line.size() - 11);
}

// Printable cases such as 'A', '~', '!', the quote and the backslash come back as themselves,
// unescaped. Control bytes, 0x7f and high bytes come back as \x and two lowercase hex digits. On
// failure the byte is streamed as an int so a non-printable case can be told apart.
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

// A directed forest gives digraph and layout=dot. A node id is v plus the name byte in two
// lowercase hex digits (A is 41, the quote 22, the backslash 5c). The note follows the name after
// \n, and an empty note leaves only the name. A marked node becomes a doublecircle. The cluster is
// written as subgraph cluster_1, numbered from 1. Weights are left off because weighted is false,
// and in a forest an edge outside the result gets constraint=false, so it does not take part in
// ranking.
TEST(DotPicture, WritesADirectedForestForDotLineByLine) {
    DotPicture picture;
    picture.directed = true;
    picture.weighted = false;
    picture.forest = true;
    picture.heading = "H";
    picture.facts = {"f"};
    picture.nodes = {{'A', "#1", true}, {'"', "#2"}, {'\\', ""}};
    picture.clusters = {{"C#1", {'A', '"'}}};
    picture.edges = {{'A', '"', 3, true}, {'\\', 'A', -2, false}};
    EXPECT_EQ(Dot(picture),
              "digraph \"H: f\" {\n"
              "  layout=dot;\n"
              "  labelloc=t;\n"
              "  fontname=\"Courier\";\n"
              "  label=<<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"3\"><TR><TD><FONT "
              "POINT-SIZE=\"16\"><B>H</B></FONT></TD></TR><TR><TD>f</TD></TR></TABLE>>;\n"
              "  node [shape=circle, style=filled, fillcolor=white, fontname=\"Courier\", "
              "penwidth=1.5];\n"
              "  edge [fontname=\"Courier\", color=\"#767676\", style=dashed, penwidth=1.5];\n"
              "  v41 [label=\"A\\n#1\", shape=doublecircle, color=\"#D55E00\", penwidth=2.5];\n"
              "  v22 [label=\"\\\"\\n#2\"];\n"
              "  v5c [label=\"\\\\\"];\n"
              "  subgraph cluster_1 {\n"
              "    label=\"C#1\";\n"
              "    style=\"rounded,filled\";\n"
              "    color=\"#009E73\";\n"
              "    fillcolor=\"#E6F5F1\";\n"
              "    penwidth=2.5;\n"
              "    v41;\n"
              "    v22;\n"
              "  }\n"
              "  v41 -> v22 [color=\"#0072B2\", style=solid, penwidth=4];\n"
              "  v5c -> v41 [constraint=false];\n"
              "}\n");
}

// With only the heading set, the picture is undirected (graph and --), weighted (labels carry the
// weight) and not a forest, so it gets neato with overlap, splines and pack, and edges get
// len=1.5. An unreached node is dashed and grey. An arrow edge keeps -- but adds dir=forward, so
// it points from first to second, Q to P here.
TEST(DotPicture, WritesAnUndirectedGraphForNeatoWithWeightsAndArrows) {
    DotPicture picture;
    picture.heading = "H";
    picture.nodes = {{'P', "0", true}, {'Q', "3"}, {'U', "\u221e", false, true}};
    picture.edges = {{'Q', 'P', -2, true, true}, {'P', 'U', 7, false}};
    EXPECT_EQ(Dot(picture),
              "graph \"H\" {\n"
              "  layout=neato;\n"
              "  overlap=scale;\n"
              "  splines=true;\n"
              "  pack=32;\n"
              "  labelloc=t;\n"
              "  fontname=\"Courier\";\n"
              "  label=<<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"3\"><TR><TD>"
              "<FONT POINT-SIZE=\"16\"><B>H</B></FONT></TD></TR></TABLE>>;\n"
              "  node [shape=circle, style=filled, fillcolor=white, "
              "fontname=\"Courier\", penwidth=1.5];\n"
              "  edge [len=1.5, fontname=\"Courier\", color=\"#767676\", "
              "style=dashed, penwidth=1.5];\n"
              "  v50 [label=\"P\\n0\", shape=doublecircle, color=\"#D55E00\", "
              "penwidth=2.5];\n"
              "  v51 [label=\"Q\\n3\"];\n"
              "  v55 [label=\"U\\n\u221e\", style=\"dashed,filled\", "
              "color=\"#767676\"];\n"
              "  v51 -- v50 [label=\"-2\", color=\"#0072B2\", style=solid, "
              "penwidth=4, dir=forward];\n"
              "  v50 -- v55 [label=\"7\"];\n"
              "}\n");
}

// 60 nodes plus 40 edges make 100 and still get splines=true; a 41st edge brings the sum to 101,
// the splines line disappears and the layout stays neato. Names run '0' + i up to '0' + 59, past
// the digits, and each is a distinct byte.
TEST(DotPicture, EdgesAreRoutedAroundVerticesUpToAHundredOfBoth) {
    DotPicture picture;
    for (int i = 0; i < 60; ++i) {
        picture.nodes.push_back({static_cast<char>('0' + i), ""});
    }
    for (int i = 0; i < 40; ++i) {
        picture.edges.push_back({'0', static_cast<char>('1' + i), 1, false});
    }
    EXPECT_EQ(LineStarting(Dot(picture), "  splines="), "  splines=true;");
    picture.edges.push_back({'1', '2', 1, false});
    EXPECT_EQ(LineStarting(Dot(picture), "  splines="), "");
    EXPECT_EQ(LineStarting(Dot(picture), "  layout="), "  layout=neato;");
}

// Sentence is the heading alone when there are no facts, otherwise "heading: " followed by the
// facts joined with "; ". In the last case the fact is a backslash then a quote, and the name line
// writes them as \\\": the backslash is doubled and the quote escaped.
TEST(DotPicture, TheGraphsNameIsTheSentenceQuotedAsGraphvizReadsIt) {
    // Graphviz reads a quoted name as it stands but for \" (a quote); a
    // backslash before a quote or at the end must be doubled to stay valid.
    const struct {
        const char* heading;
        std::vector<std::string> facts;
        const char* sentence;
        const char* first_line;
    } cases[] = {
        {"H", {}, "H", "graph \"H\" {"},
        {"H", {"a, b", "c"}, "H: a, b; c", "graph \"H: a, b; c\" {"},
        {"H", {"say \"x\""}, "H: say \"x\"", "graph \"H: say \\\"x\\\"\" {"},
        {"H", {"\\x01, \\ and \\"}, "H: \\x01, \\ and \\", "graph \"H: \\x01, \\ and \\\\\" {"},
        {"H", {"\\\""}, "H: \\\"", "graph \"H: \\\\\\\"\" {"},
    };
    for (const auto& c : cases) {
        DotPicture picture;
        picture.heading = c.heading;
        picture.facts = c.facts;
        EXPECT_EQ(Sentence(picture), c.sentence);
        // The line is found by its "graph " start, which holds because these pictures are
        // undirected by default.
        EXPECT_EQ(LineStarting(Dot(picture), "graph "), c.first_line);
    }
}

// The heading's <, &, > and quote become HTML entities in the caption's table. The long fact
// breaks after a comma with <BR/>, and the space that followed the comma is dropped, giving lines
// of 5, 5 and 2 items. The short second fact gets its own row unbroken.
TEST(DotPicture, TheCaptionEscapesItsTextAndWrapsLongFactsAtCommas) {
    DotPicture picture;
    picture.heading = "<&>\"";
    // Twelve edges of 6 characters: five fit a line of 44 with their commas.
    picture.facts = {"A-B 10, C-D 11, E-F 12, G-H 13, I-J 14, K-L 15, M-N 16, O-P 17, Q-R 18, "
                     "S-T 19, U-V 20, W-X 21",
                     "total weight 186"};
    EXPECT_EQ(Caption(picture),
              "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"3\">"
              "<TR><TD><FONT POINT-SIZE=\"16\"><B>&lt;&amp;&gt;&quot;</B></FONT></TD></TR>"
              "<TR><TD>A-B 10, C-D 11, E-F 12, G-H 13, I-J 14,<BR/>"
              "K-L 15, M-N 16, O-P 17, Q-R 18, S-T 19,<BR/>U-V 20, W-X 21</TD></TR>"
              "<TR><TD>total weight 186</TD></TR></TABLE>");
}

// Six keys go two to a row, except kWords, which takes a row of its own spanning five columns;
// that leaves kMarkedVertex, just before it, alone, for four rows in all. Each mark copies the
// picture's styling: blue 4-wide and grey dashed 2-wide bottom borders for edges, rounded cells
// for vertices, and a green-bordered filled cell for the cluster.
TEST(DotPicture, TheLegendDrawsEachMarkAsThePictureDoesTwoToARow) {
    DotPicture picture;
    picture.heading = "H";
    picture.legend = {
        {DotPicture::Key::kResultEdge, "result"},         {DotPicture::Key::kOtherEdge, "other"},
        {DotPicture::Key::kMarkedVertex, "marked"},       {DotPicture::Key::kWords, "words"},
        {DotPicture::Key::kUnreachedVertex, "unreached"}, {DotPicture::Key::kCluster, "cluster"}};
    // The legend's rows: each ends with the words of its last meaning.
    const std::string caption = Caption(picture);
    std::vector<std::string> rows;
    const std::string row_end = "</FONT></TD></TR>";
    // The first row starts at the legend's first nested table. Each later row starts exactly where
    // the previous one ended, which is why rows[2] begins with the words row's own <TR>. The loop
    // stops when no row end remains.
    for (std::size_t at = caption.find("<TR><TD><TABLE"), end;
         at != std::string::npos && (end = caption.find(row_end, at)) != std::string::npos;
         at = end + row_end.size()) {
        rows.push_back(caption.substr(at, end - at));
    }
    // ASSERT stops the test before rows[3] is indexed when fewer rows were cut; the caption is
    // printed to show what was cut.
    ASSERT_EQ(rows.size(), 4u) << caption;
    const auto has = [](const std::string& row, const std::string& part) {
        return row.find(part) != std::string::npos;
    };
    // result | other
    EXPECT_TRUE(has(rows[0], "SIDES=\"B\" BORDER=\"4\" COLOR=\"#0072B2\""));
    EXPECT_TRUE(has(rows[0], "SIDES=\"B\" BORDER=\"2\" STYLE=\"dashed\" COLOR=\"#767676\""));
    // The result key comes first in its row: its words stand before the dashed mark of the second
    // key.
    EXPECT_LT(rows[0].find(">result<"), rows[0].find("STYLE=\"dashed\""));
    EXPECT_TRUE(has(rows[0], ">other"));
    // marked, alone: the words come next on a row of their own
    EXPECT_TRUE(has(rows[1], "STYLE=\"rounded\" COLOR=\"#D55E00\"><TR><TD WIDTH=\"16\" "
                             "HEIGHT=\"16\" FIXEDSIZE=\"TRUE\" BORDER=\"2\" STYLE=\"rounded\" "
                             "COLOR=\"#D55E00\">"));
    EXPECT_TRUE(has(rows[1], ">marked"));
    // The words row is the whole row up to its closing tags, so it holds nothing but its text.
    EXPECT_EQ(rows[2], "<TR><TD COLSPAN=\"5\" ALIGN=\"LEFT\"><FONT POINT-SIZE=\"12\">words");
    // unreached | cluster
    EXPECT_TRUE(has(rows[3], "STYLE=\"rounded,dashed\" COLOR=\"#767676\""));
    EXPECT_TRUE(has(rows[3], ">unreached<"));
    EXPECT_TRUE(has(rows[3], "COLOR=\"#009E73\" BGCOLOR=\"#E6F5F1\""));
    EXPECT_TRUE(has(rows[3], ">cluster"));
}

// The typed graphs of the tests below: vertices by name, edges as words.
void Type(UndirectedGraph& graph, const std::string& names,
          const std::vector<std::tuple<char, char, int>>& edges) {
    for (char name : names) {
        graph.InsertVertex(name);
    }
    // Every vertex is inserted before any edge, so each edge names vertices already in the graph.
    for (const auto& [first, second, weight] : edges) {
        graph.InsertEdge(first, second, weight);
    }
}

// Each edge as "ab+" (in the result), "ab-" (not) or "a>b" (an arrow).
std::string Marks(const DotPicture& picture) {
    // An arrow edge is written first>second and leaves out its in_result flag; a plain edge is its
    // two names, then + or -. Every entry ends with a space, so the expected strings end with one.
    std::string marks;
    for (const DotPicture::Edge& edge : picture.edges) {
        marks += edge.arrow ? std::string{edge.first, '>', edge.second}
                            : std::string{edge.first, edge.second, edge.in_result ? '+' : '-'};
        marks += ' ';
    }
    return marks;
}

// Each node as "name=note", "*" after a marked one, "?" after an unreached.
std::string Notes(const DotPicture& picture) {
    std::string notes;
    for (const DotPicture::Node& node : picture.nodes) {
        // The * and ? flags follow the note; with an empty note the entry is just "name=", as in
        // the components test.
        notes += std::string(1, node.name) + "=" + node.note + (node.marked ? "*" : "") +
                 (node.unreached ? "?" : "") + " ";
    }
    return notes;
}

std::string Meanings(const DotPicture& picture) {
    // Only the legend's words are joined, each followed by |, so tests check which keys appear and
    // in what order, without their marks.
    std::string meanings;
    for (const DotPicture::Key& key : picture.legend) {
        meanings += key.meaning + "|";
    }
    return meanings;
}

// Marks do not follow the typed order: PR, typed third, comes before QR. The sentence lists tree
// edges in the order Kruskal took them: Q-R before P-Q, both of weight 1. A forest counts its
// trees: 7 vertices with 4 tree edges give 3. The total goes past int: two INT_MAX weights give
// 4294967294.
TEST(ResultPictures, KruskalListsTheTreeInTheOrderTakenWithItsWeight) {
    const struct {
        const char* names;
        std::vector<std::tuple<char, char, int>> edges;
        const char* marks;
        const char* sentence;
    } cases[] = {
        {"PQRS",
         {{'P', 'Q', 1}, {'Q', 'R', 1}, {'P', 'R', 1}, {'R', 'S', 2}},
         "PQ+ PR- QR+ RS+ ",
         "Minimum spanning tree (Kruskal): Q-R 1, P-Q 1, R-S 2; total weight 4"},
        {"ABCDEFG",
         {{'A', 'B', 1}, {'B', 'C', 2}, {'A', 'C', 3}, {'D', 'E', 4}, {'E', 'F', 1}},
         "AB+ AC- BC+ DE+ EF+ ",
         "Minimum spanning forest (Kruskal): 3 trees; E-F 1, A-B 1, B-C 2, D-E 4; total weight 8"},
        {"XYZ",
         {{'Z', 'Y', INT_MAX}, {'X', 'Y', INT_MAX}},
         "XY+ ZY+ ",
         "Minimum spanning tree (Kruskal): Z-Y 2147483647, X-Y 2147483647; total weight "
         "4294967294"},
        {"AB", {}, "", "Minimum spanning forest (Kruskal): 2 trees; no edges; total weight 0"},
        {"A", {}, "", "Minimum spanning tree (Kruskal): no edges; total weight 0"},
        {"", {}, "", "Minimum spanning tree (Kruskal): no vertices"},
    };
    for (const auto& c : cases) {
        UndirectedGraph graph;
        UndirectedGraph tree;
        Type(graph, c.names, c.edges);
        std::ostringstream screen;
        graph.GetMiniSpanningTree(tree, screen);
        const DotPicture picture = KruskalPicture(graph, tree);
        EXPECT_EQ(Marks(picture), c.marks) << c.names;
        EXPECT_EQ(Sentence(picture), c.sentence) << c.names;
        EXPECT_FALSE(picture.directed);
        EXPECT_TRUE(picture.weighted);
        EXPECT_EQ(Meanings(picture), "tree edge|other edge|");
    }
}

// From P, R is 1, Q is 1+2=3 (under the direct 4), T is 3, and S is 3+1=4 (under R's 1+5=6). U has
// no edge, so it is unreached and shown as ∞. Path-tree edges become arrows; all other edges stay
// plain and out of the result.
TEST(ResultPictures, DijkstraMarksTheStartAndDrawsArrowsFromThePredecessors) {
    UndirectedGraph graph;
    // S,Q is typed from S, but Q is S's predecessor: the arrow runs Q to S.
    Type(
        graph, "PQRSTU",
        {{'P', 'Q', 4}, {'P', 'R', 1}, {'R', 'Q', 2}, {'S', 'Q', 1}, {'R', 'S', 5}, {'P', 'T', 3}});
    UndirectedGraph distances;
    DirectedGraph path_tree;
    graph.GetMiniPathTree('P', distances, path_tree);
    const DotPicture picture = DijkstraPicture(graph, 'P', distances, path_tree);
    EXPECT_EQ(Notes(picture), "P=0* Q=3 R=1 S=4 T=3 U=\u221e? ");
    EXPECT_EQ(Marks(picture), "PQ- P>R P>T R>Q RS- Q>S ");
    EXPECT_EQ(Sentence(picture),
              "Shortest paths from P (Dijkstra): distances Q 3, R 1, S 4, T 3; no path to U");
    EXPECT_EQ(Meanings(picture), "shortest-path edge|other edge|start vertex|no path (\u221e)|"
                                 "under each name: its distance from P|");
    EXPECT_FALSE(picture.directed);
    EXPECT_TRUE(picture.weighted);
}

// With no edges, a lone start gives "no other vertex" and the ∞ key is left out of the legend; one
// more vertex brings the key back with "no path to B".
TEST(ResultPictures, DijkstraSaysWhenNoOtherVertexHasAPath) {
    const struct {
        const char* names;
        const char* sentence;
        const char* meanings;
    } cases[] = {
        {"A", "Shortest paths from A (Dijkstra): no other vertex",
         "shortest-path edge|other edge|start vertex|under each name: its distance from A|"},
        {"AB", "Shortest paths from A (Dijkstra): no path to B",
         "shortest-path edge|other edge|start vertex|no path (\u221e)|"
         "under each name: its distance from A|"},
    };
    for (const auto& c : cases) {
        UndirectedGraph graph;
        Type(graph, c.names, {});
        UndirectedGraph distances;
        DirectedGraph path_tree;
        graph.GetMiniPathTree('A', distances, path_tree);
        const DotPicture picture = DijkstraPicture(graph, 'A', distances, path_tree);
        EXPECT_EQ(Sentence(picture), c.sentence);
        EXPECT_EQ(Meanings(picture), c.meanings);
    }
}

// Components keep the order given, and so do the nodes (V W P R Q S U T). Each component becomes a
// cluster labelled StronglyConnectedGraph# with its 1-based number. An arc is in the result when
// both its ends share a component; QS and VU cross components and get -.
TEST(ResultPictures, ComponentsAreBoxesInTheOrderFoundWithoutWeights) {
    DirectedGraph graph;
    for (char name : std::string("PQRSTUVW")) {
        graph.InsertVertex(name);
    }
    for (const char* arc : {"PQ", "QR", "RP", "QS", "ST", "TU", "US", "VU", "VW", "WV"}) {
        graph.InsertEdge(arc[0], arc[1], 1);
    }
    const DotPicture picture =
        ComponentsPicture(graph, {{'V', 'W'}, {'P', 'R', 'Q'}, {'S', 'U', 'T'}});
    EXPECT_EQ(Notes(picture), "V= W= P= R= Q= S= U= T= ");
    EXPECT_EQ(Marks(picture), "PQ+ QR+ QS- RP+ ST+ TU+ US+ VU- VW+ WV+ ");
    ASSERT_EQ(picture.clusters.size(), 3u);
    EXPECT_EQ(picture.clusters[2].label, "StronglyConnectedGraph#3");
    EXPECT_EQ(picture.clusters[2].names, (std::vector<char>{'S', 'U', 'T'}));
    EXPECT_EQ(Sentence(picture),
              "Strongly connected components (Kosaraju): {V, W}, {P, R, Q}, {S, U, T}");
    EXPECT_EQ(Meanings(picture), "arc within a component|arc between components|component|");
    EXPECT_TRUE(picture.directed);
    EXPECT_FALSE(picture.weighted);
    EXPECT_FALSE(picture.forest);
}

// Visit numbers become notes #1 to #5, and tree arcs are in the result. Each visited vertex that
// no tree arc enters is marked as a root. So the depth-first run has roots P and T, since no tree
// arc reaches T, while the breadth-first run from T has the single root T.
TEST(ResultPictures, TraversalsMarkTheRootsAndNumberTheVisits) {
    DirectedGraph graph;
    for (char name : std::string("PQRST")) {
        graph.InsertVertex(name);
    }
    for (const char* arc : {"PQ", "PR", "QS", "RS", "SP", "TP"}) {
        graph.InsertEdge(arc[0], arc[1], 1);
    }
    const struct {
        const char* heading;
        std::vector<char> visits;
        std::vector<std::pair<char, char>> tree_arcs;
        const char* notes;
        const char* marks;
        const char* sentence;
    } cases[] = {
        {"Depth-first forest from P",
         {'P', 'Q', 'S', 'R', 'T'},
         {{'P', 'Q'}, {'Q', 'S'}, {'P', 'R'}},
         "P=#1* Q=#2 S=#3 R=#4 T=#5* ",
         "PQ+ PR+ QS+ RS- SP- TP- ",
         "Depth-first forest from P: 2 trees, roots P, T; visit order P, Q, S, R, T"},
        {"Breadth-first forest from T",
         {'T', 'P', 'Q', 'R', 'S'},
         {{'T', 'P'}, {'P', 'Q'}, {'P', 'R'}, {'Q', 'S'}},
         "T=#1* P=#2 Q=#3 R=#4 S=#5 ",
         "PQ+ PR+ QS+ RS- SP- TP+ ",
         "Breadth-first forest from T: 1 tree, root T; visit order T, P, Q, R, S"},
    };
    for (const auto& c : cases) {
        const DotPicture picture = TraversalPicture(graph, c.heading, c.visits, c.tree_arcs);
        EXPECT_EQ(Notes(picture), c.notes) << c.heading;
        EXPECT_EQ(Marks(picture), c.marks) << c.heading;
        EXPECT_EQ(Sentence(picture), c.sentence);
        EXPECT_EQ(Meanings(picture), "tree arc|other arc|root of a tree|"
                                     "under each name: its place in the visit order|");
        EXPECT_TRUE(picture.forest);
        EXPECT_FALSE(picture.weighted);
    }
}

// Every list in a sentence shows at most kMostListed items, 20 here, then "and N more": 26 roots
// and 26 visits each show 20 plus 6.
TEST(ResultPictures, ListsInTheWordsStopAtTwentyAndCountTheRest) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string first20 = "A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T";

    DirectedGraph directed;
    for (char name : letters) {
        directed.InsertVertex(name);
    }
    EXPECT_EQ(Sentence(TraversalPicture(directed, "H", {letters.begin(), letters.end()}, {})),
              "H: 26 trees, roots " + first20 + " and 6 more; visit order " + first20 +
                  " and 6 more");

    // For components, the limit counts names across the sets already shown. After a set of 19, the
    // next set shows only T and "2 more", and the third set falls under "1 more component". A
    // first set of 25 uses the whole budget, so the second set is counted, not shown.
    const struct {
        std::vector<std::vector<char>> components;
        std::string listed;
    } components[] = {
        {{{letters.begin(), letters.end() - 1}, {'Z'}},
         "{" + first20 + " and 5 more} and 1 more component"},
        {{{letters.begin(), letters.begin() + 19}, {'T', 'U', 'V'}, {'W', 'X', 'Y', 'Z'}},
         "{A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S}, {T and 2 more} and 1 more "
         "component"},
        {{{'A'}, {'B'}, {'C'}, {'D'}, {'E'}, {'F'}, {'G'}, {'H'}, {'I'}, {'J'}, {'K'},
          {'L'}, {'M'}, {'N'}, {'O'}, {'P'}, {'Q'}, {'R'}, {'S'}, {'T'}, {'U'}, {'V'}},
         "{A}, {B}, {C}, {D}, {E}, {F}, {G}, {H}, {I}, {J}, {K}, {L}, {M}, {N}, {O}, {P}, {Q}, "
         "{R}, {S}, {T} and 2 more components"},
    };
    for (const auto& c : components) {
        EXPECT_EQ(Sentence(ComponentsPicture(directed, c.components)),
                  "Strongly connected components (Kosaraju): " + c.listed);
    }

    UndirectedGraph path;
    Type(path, letters, {});
    // The path A-B to Y-Z has weights 1 to 25, so the tree takes all 25 edges and totals 25·26/2 =
    // 325. The sentence shows 20 edges and "5 more".
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        path.InsertEdge(letters[i], letters[i + 1], static_cast<int>(i + 1));
    }
    UndirectedGraph tree;
    std::ostringstream screen;
    path.GetMiniSpanningTree(tree, screen);
    std::string edges;
    for (std::size_t i = 0; i < kMostListed; ++i) {
        // i + 1 is both the second name's index and the edge's weight, giving "A-B 1" up to "T-U
        // 20".
        edges += std::string(i == 0 ? "" : ", ") + letters[i] + "-" + letters[i + 1] + " " +
                 std::to_string(i + 1);
    }
    EXPECT_EQ(Sentence(KruskalPicture(path, tree)),
              "Minimum spanning tree (Kruskal): " + edges + " and 5 more; total weight 325");

    UndirectedGraph apart;
    Type(apart, letters, {});
    UndirectedGraph distances;
    DirectedGraph path_tree;
    // With no edges, all 25 vertices other than Z are unreached, so the list stops at T with 5
    // more.
    apart.GetMiniPathTree('Z', distances, path_tree);
    EXPECT_EQ(Sentence(DijkstraPicture(apart, 'Z', distances, path_tree)),
              "Shortest paths from Z (Dijkstra): no path to " + first20 + " and 5 more");
}

} // namespace
