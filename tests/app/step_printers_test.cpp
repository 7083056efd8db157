// The step lines of --steps: the gutter, lines and lists wrapped at 79
// columns, and the words each printer writes for the steps of its algorithm,
// checked on small graphs among the algorithm's own lines.
#include "app/step_printers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Every step line starts with the four-column gutter of two blanks, a bar and a blank, which
// leaves 75 of the 79 columns for the text.
TEST(StepWriter, LineStartsWithTheGutter) {
    std::ostringstream out;
    StepWriter(out).Line("settle R at 1");
    EXPECT_EQ(out.str(), "  | settle R at 1\n");
}

// An empty list still writes its label, followed by the word none, so the step is not dropped from
// the output.
TEST(StepWriter, EmptyListReadsNone) {
    std::ostringstream out;
    StepWriter(out).List("gathered:", {});
    EXPECT_EQ(out.str(), "  | gathered: none\n");
}

// Each item here is six columns wide, and the first one starts after the 12 columns of gutter and
// "sorted: ". Nine items with their blanks reach column 74 and a tenth would reach 81, past 79, so
// each full line holds nine, and the continuation lines are padded to start under A.
TEST(StepWriter, LongListWrapsUnderItsFirstItem) {
    std::vector<std::string> words;
    // Builds the twenty words A,B,10 through T,U,10, one for each letter from A to T.
    for (char tail = 'A'; tail < 'A' + 20; ++tail) {
        words.push_back(std::string{tail, ',', static_cast<char>(tail + 1), ','} + "10");
    }
    std::ostringstream out;
    StepWriter(out).List("sorted:", words);
    EXPECT_EQ(out.str(),
              "  | sorted: A,B,10 B,C,10 C,D,10 D,E,10 E,F,10 F,G,10 G,H,10 H,I,10 I,J,10\n"
              "  |         J,K,10 K,L,10 L,M,10 M,N,10 N,O,10 O,P,10 P,Q,10 Q,R,10 R,S,10\n"
              "  |         S,T,10 T,U,10\n");
}

// With the ", " separator, the comma ends the line before the break and its blank is dropped.
// After the 20 columns of gutter and label, eight five-column items with their separators and the
// trailing comma end at column 75; a ninth would end at 82.
TEST(StepWriter, SeparatorStaysWithTheItemBeforeTheBreak) {
    std::vector<std::string> open;
    for (char name = 'A'; name < 'A' + 20; ++name) {
        // Each value is 100 plus the character code of the name, so A gets 165 and T gets 184.
        open.push_back(std::string{name, ' '} + std::to_string(100 + name));
    }
    std::ostringstream out;
    StepWriter(out).List("round 12, open:", open, ", ");
    EXPECT_EQ(out.str(),
              "  | round 12, open: A 165, B 166, C 167, D 168, E 169, F 170, G 171, H 172,\n"
              "  |                 I 173, J 174, K 175, L 176, M 177, N 178, O 179, P 180,\n"
              "  |                 Q 181, R 182, S 183, T 184\n");
}

// The label takes the text to column 53, so thirteen one-letter names fit up to column 78, and N
// would reach 80. After a label this wide, the continuation does not start under A but two blanks
// after the gutter, as a wrapped line does.
TEST(StepWriter, ListAfterAWideLabelWrapsByTwoBlanks) {
    std::vector<std::string> names;
    for (char name = 'A'; name <= 'Z'; ++name) {
        names.emplace_back(1, name);
    }
    std::ostringstream out;
    StepWriter(out).List("first pass over the whole graph, visiting order:", names);
    EXPECT_EQ(out.str(),
              "  | first pass over the whole graph, visiting order: A B C D E F G H I J K L M\n"
              "  |   N O P Q R S T U V W X Y Z\n");
}

// One line wrapped by StepWriter::Line. label names the instantiated test, text is the line passed
// in, and lines is the whole output expected, with gutters and line ends included.
struct WrapCase {
    const char* label;
    std::string text;
    std::string lines;
};

// Prints only the label, so gtest names a failing case by it instead of dumping its fields.
std::ostream& operator<<(std::ostream& out, const WrapCase& c) {
    return out << c.label;
}

class StepLineWrap : public testing::TestWithParam<WrapCase> {};

// Each case writes one line through Line and compares everything written.
TEST_P(StepLineWrap, BreaksLongLinesOntoGutteredLines) {
    std::ostringstream out;
    StepWriter(out).Line(GetParam().text);
    EXPECT_EQ(out.str(), GetParam().lines);
}

// Worked widths: 37 + 1 + 37 = 75 characters fill the text width exactly, while 37 + 1 + 38 = 76
// break at the blank, and the continuation gets the gutter plus two blanks. The comma case is 80
// characters long; it breaks after "already," at column 57, although the text up to "a" at 74
// would fit. The parentheses case moves the whole "(capped at ...)" group down instead of
// splitting it. The 80-character word goes on a line of its own and overruns the width. The lambda
// turns each label into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Lines, StepLineWrap,
    testing::Values(
        // 75 characters fit behind the gutter, 76 do not.
        WrapCase{"FullWidthStaysWhole", std::string(37, 'x') + " " + std::string(37, 'y'),
                 "  | " + std::string(37, 'x') + " " + std::string(37, 'y') + "\n"},
        WrapCase{"OneMoreBreaksAtTheBlank", std::string(37, 'x') + " " + std::string(38, 'y'),
                 "  | " + std::string(37, 'x') + "\n  |   " + std::string(38, 'y') + "\n"},
        WrapCase{"AfterTheCommaThatKeepsHalfALine",
                 "P,R,1: sets 0 and 0, skipped: P and R are joined already, it would close a "
                 "cycle",
                 "  | P,R,1: sets 0 and 0, skipped: P and R are joined already,\n"
                 "  |   it would close a cycle\n"},
        WrapCase{"ParenthesesStayWhole",
                 "C 2147483647 kept: through B 2147483000 + 1000 = 2147483647 (capped at "
                 "2147483647) is not lower",
                 "  | C 2147483647 kept: through B 2147483000 + 1000 = 2147483647\n"
                 "  |   (capped at 2147483647) is not lower\n"},
        WrapCase{"InsideParenthesesWhenNothingElseFits",
                 "settle A at 3 (first in the vertex list of A, B, C, D, E, F, G, H, I, J, K, L, "
                 "M, N, O, P at 3)",
                 "  | settle A at 3 (first in the vertex list of A, B, C, D, E, F, G, H, I, J, K,\n"
                 "  |   L, M, N, O, P at 3)\n"},
        WrapCase{"WordWiderThanALineStandsAlone", "a " + std::string(80, 'z') + " b",
                 "  | a\n  |   " + std::string(80, 'z') + "\n  |   b\n"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.label; });

// A graph as typed: vertex names, then edge words such as "A,B,1".
struct TypedGraph {
    // Each character is one vertex name, inserted in this order. This is the order the expected
    // outputs use for set numbers and for "first in the vertex list".
    std::string vertices;
    // Each word holds single-character end names at positions 0 and 2 and the weight from position
    // 4 to its end, so "E,F,-2147483648" gives E, F and the lowest int.
    std::vector<std::string> edges;
};

// Fills either graph type from a TypedGraph. Every insertion must answer 1, and a failure message
// names the vertex or word that was refused.
template <class Graph> void Build(Graph& graph, const TypedGraph& typed) {
    for (char name : typed.vertices) {
        ASSERT_EQ(graph.InsertVertex(name), 1) << name;
    }
    for (const std::string& word : typed.edges) {
        // For "A,B,3", word[0] is A, word[2] is B and stoi reads 3 from the tail; a weight outside
        // int would make stoi throw std::out_of_range.
        ASSERT_EQ(graph.InsertEdge(word[0], word[2], std::stoi(word.substr(4))), 1) << word;
    }
}

// One algorithm run with its printer, and everything written: the step lines
// among the algorithm's own.
struct PrinterCase {
    // Names the instantiated test and is all that operator<< prints.
    const char* label;
    TypedGraph graph;
    // Zero in the Kruskal and components cases, which never read it.
    char start; // Dijkstra's start vertex
    // Everything written during the run, in order: the printer's guttered step lines mixed with
    // the algorithm's own lines, such as Find a Link.
    std::string output;
};

std::ostream& operator<<(std::ostream& out, const PrinterCase& c) {
    return out << c.label;
}

class KruskalWords : public testing::TestWithParam<PrinterCase> {};

TEST_P(KruskalWords, SayWhatEachEdgeDoesAndWhy) {
    UndirectedGraph graph;
    Build(graph, GetParam().graph);
    UndirectedGraph tree;
    std::ostringstream out;
    KruskalPrinter printer(out, graph);
    // The printer was built on the same stream the algorithm writes to, so the expected text also
    // fixes where each step line falls between the Find a Link lines; tree itself is not checked.
    graph.GetMiniSpanningTree(tree, out, printer);
    EXPECT_EQ(out.str(), GetParam().output);
}

// Sets are numbered in vertex-list order, and the higher-numbered set joins the lower. In the
// first case Q,R joins set 2 into 1, and P,Q joins set 1 into 0, so P,R then finds both ends in
// set 0 and is skipped. Here the quicksort note appears only in the two cases with equal weights.
// The stop line says complete once the edges are one fewer than the vertices; otherwise it counts
// trees as vertices minus edges taken, 4 - 2 = 2 in the forest. The last total, 2 × 2147483647 =
// 4294967294, does not fit an int, and its 76-character line wraps after "vertices,".
INSTANTIATE_TEST_SUITE_P(
    Graphs, KruskalWords,
    testing::Values(
        PrinterCase{"EqualWeightsTakenMergedSkipped",
                    {"PQRS", {"P,Q,1", "Q,R,1", "P,R,1", "R,S,2"}},
                    0,
                    "  | gathered: P,Q,1 P,R,1 Q,R,1 R,S,2\n"
                    "  | sorted: Q,R,1 P,Q,1 P,R,1 R,S,2\n"
                    "  | note: the sort is a quicksort, so edges of equal weight stand in the "
                    "order\n"
                    "  |   it leaves them, not in the order typed\n"
                    "  | sets: P 0, Q 1, R 2, S 3\n"
                    "  | Q,R,1: sets 1 and 2, taken; set 2 joins set 1\n"
                    "Find a Link: Q with R Cost:1\n"
                    "  | P,Q,1: sets 0 and 1, taken; set 1 joins set 0\n"
                    "Find a Link: P with Q Cost:1\n"
                    "  | P,R,1: sets 0 and 0, skipped: P and R are joined already,\n"
                    "  |   it would close a cycle\n"
                    "  | R,S,2: sets 0 and 3, taken; set 3 joins set 0\n"
                    "Find a Link: R with S Cost:2\n"
                    "  | stop: the tree is complete, 3 edges join 4 vertices, total weight 4\n"},
        // The later set joins the earlier one, whichever end is typed first.
        PrinterCase{"OneEdgeJoinsTwoVertices",
                    {"AB", {"B,A,7"}},
                    0,
                    "  | gathered: B,A,7\n"
                    "  | sorted: B,A,7\n"
                    "  | sets: A 0, B 1\n"
                    "  | B,A,7: sets 1 and 0, taken; set 1 joins set 0\n"
                    "Find a Link: B with A Cost:7\n"
                    "  | stop: the tree is complete, 1 edge joins 2 vertices, total weight 7\n"},
        PrinterCase{"ForestOfTwoTrees",
                    {"ABCD", {"A,B,1", "C,D,2"}},
                    0,
                    "  | gathered: A,B,1 C,D,2\n"
                    "  | sorted: A,B,1 C,D,2\n"
                    "  | sets: A 0, B 1, C 2, D 3\n"
                    "  | A,B,1: sets 0 and 1, taken; set 1 joins set 0\n"
                    "Find a Link: A with B Cost:1\n"
                    "  | C,D,2: sets 2 and 3, taken; set 3 joins set 2\n"
                    "Find a Link: C with D Cost:2\n"
                    "  | stop: no edge left, 2 edges taken, 2 trees over 4 vertices, total "
                    "weight 3\n"},
        PrinterCase{"SingleVertex",
                    {"A", {}},
                    0,
                    "  | gathered: none\n"
                    "  | sorted: none\n"
                    "  | sets: A 0\n"
                    "  | stop: no edge left, 0 edges taken, 1 tree over 1 vertex, total weight "
                    "0\n"},
        // The total is not held at the limits of int, as no distance depends on it.
        PrinterCase{"TotalBeyondInt",
                    {"ABC", {"A,B,2147483647", "B,C,2147483647"}},
                    0,
                    "  | gathered: A,B,2147483647 B,C,2147483647\n"
                    "  | sorted: B,C,2147483647 A,B,2147483647\n"
                    "  | note: the sort is a quicksort, so edges of equal weight stand in the "
                    "order\n"
                    "  |   it leaves them, not in the order typed\n"
                    "  | sets: A 0, B 1, C 2\n"
                    "  | B,C,2147483647: sets 1 and 2, taken; set 2 joins set 1\n"
                    "Find a Link: B with C Cost:2147483647\n"
                    "  | A,B,2147483647: sets 0 and 1, taken; set 1 joins set 0\n"
                    "Find a Link: A with B Cost:2147483647\n"
                    "  | stop: the tree is complete, 2 edges join 3 vertices,\n"
                    "  |   total weight 4294967294\n"}),
    [](const testing::TestParamInfo<PrinterCase>& info) { return info.param.label; });

class DijkstraWords : public testing::TestWithParam<PrinterCase> {};

TEST_P(DijkstraWords, SayWhatEachEdgeTriedDoesAndWhy) {
    UndirectedGraph graph;
    Build(graph, GetParam().graph);
    UndirectedGraph distances;
    DirectedGraph path_tree;
    std::ostringstream out;
    DijkstraPrinter printer(out, graph);
    // No stream is passed to this call besides the printer's, so the expected text holds step
    // lines alone; distances and path_tree are filled but not checked.
    graph.GetMiniPathTree(GetParam().start, distances, path_tree, printer);
    EXPECT_EQ(out.str(), GetParam().output);
}

// The first lines are the relaxations from the start, each shown from none with the sum 0 + w. A
// round lists every open vertex and shows none where no distance is known yet. A tie at the lowest
// distance settles the first tied vertex in the vertex list and names all of the tied vertices.
// Sums are held within int: 2147483000 + 1000 = 2147484000 and 2147483000 + 99999999 = 2247482999
// both show as 2147483647, and -5 + -2147483648 shows as -2147483648, each with a capped note.
// From B, the vertex D is never reached, so the run stops while D is still open.
INSTANTIATE_TEST_SUITE_P(
    Graphs, DijkstraWords,
    testing::Values(
        // Through R, B's sum equals its distance and C's is higher: both keep
        // theirs. A vertex without a distance is "none", as a name may be "-".
        PrinterCase{"RelaxationsThatChangeNothing",
                    {"AB-R", {"A,B,3", "A,-,4", "A,R,1", "R,B,2", "R,-,9"}},
                    'A',
                    "  | B none -> 3 through A (0 + 3)\n"
                    "  | - none -> 4 through A (0 + 4)\n"
                    "  | R none -> 1 through A (0 + 1)\n"
                    "  | round 1, open: B 3, - 4, R 1\n"
                    "  | settle R at 1\n"
                    "  | B 3 kept: through R 1 + 2 = 3 is not lower\n"
                    "  | - 4 kept: through R 1 + 9 = 10 is not lower\n"
                    "  | round 2, open: B 3, - 4\n"
                    "  | settle B at 3\n"
                    "  | round 3, open: - 4\n"
                    "  | settle - at 4\n"
                    "  | stop: no vertex is left open\n"},
        PrinterCase{"TiesOfTwoAndThree",
                    {"PQTUS", {"P,Q,3", "P,T,1", "P,U,3", "T,U,2", "T,S,2"}},
                    'P',
                    "  | Q none -> 3 through P (0 + 3)\n"
                    "  | T none -> 1 through P (0 + 1)\n"
                    "  | U none -> 3 through P (0 + 3)\n"
                    "  | round 1, open: Q 3, T 1, U 3, S none\n"
                    "  | settle T at 1\n"
                    "  | U 3 kept: through T 1 + 2 = 3 is not lower\n"
                    "  | S none -> 3 through T (1 + 2)\n"
                    "  | round 2, open: Q 3, U 3, S 3\n"
                    "  | settle Q at 3 (first in the vertex list of Q, U, S at 3)\n"
                    "  | round 3, open: U 3, S 3\n"
                    "  | settle U at 3 (first in the vertex list of U, S at 3)\n"
                    "  | round 4, open: S 3\n"
                    "  | settle S at 3\n"
                    "  | stop: no vertex is left open\n"},
        // The note comes before the first round and names every negative
        // edge, met from the end typed first in vertex-list order.
        PrinterCase{"NegativeWeights",
                    {"ABCD", {"A,B,2", "C,B,-2", "A,C,3", "D,A,-1", "C,D,-4"}},
                    'A',
                    "  | B none -> 2 through A (0 + 2)\n"
                    "  | C none -> 3 through A (0 + 3)\n"
                    "  | D none -> -1 through A (0 + -1)\n"
                    "  | note: negative weights on C,B,-2 C,D,-4 and D,A,-1:\n"
                    "  |   a settled vertex is never looked at again,\n"
                    "  |   so a cost below may not be the shortest\n"
                    "  | round 1, open: B 2, C 3, D -1\n"
                    "  | settle D at -1\n"
                    "  | C 3 -> -5 through D (-1 + -4)\n"
                    "  | round 2, open: B 2, C -5\n"
                    "  | settle C at -5\n"
                    "  | B 2 -> -7 through C (-5 + -2)\n"
                    "  | round 3, open: B -7\n"
                    "  | settle B at -7\n"
                    "  | stop: no vertex is left open\n"},
        PrinterCase{"SumsCappedAtBothLimits",
                    {"ABCDEF",
                     {"A,B,2147483000", "A,C,2147483647", "B,C,1000", "B,D,99999999", "A,E,-5",
                      "E,F,-2147483648"}},
                    'A',
                    "  | B none -> 2147483000 through A (0 + 2147483000)\n"
                    "  | C none -> 2147483647 through A (0 + 2147483647)\n"
                    "  | E none -> -5 through A (0 + -5)\n"
                    "  | note: negative weights on A,E,-5 and E,F,-2147483648:\n"
                    "  |   a settled vertex is never looked at again,\n"
                    "  |   so a cost below may not be the shortest\n"
                    "  | round 1, open: B 2147483000, C 2147483647, D none, E -5, F none\n"
                    "  | settle E at -5\n"
                    "  | F none -> -2147483648 through E (-5 + -2147483648) (capped at "
                    "-2147483648)\n"
                    "  | round 2, open: B 2147483000, C 2147483647, D none, F -2147483648\n"
                    "  | settle F at -2147483648\n"
                    "  | round 3, open: B 2147483000, C 2147483647, D none\n"
                    "  | settle B at 2147483000\n"
                    "  | C 2147483647 kept: through B 2147483000 + 1000 = 2147483647\n"
                    "  |   (capped at 2147483647) is not lower\n"
                    "  | D none -> 2147483647 through B (2147483000 + 99999999)\n"
                    "  |   (capped at 2147483647)\n"
                    "  | round 4, open: C 2147483647, D 2147483647\n"
                    "  | settle C at 2147483647 (first in the vertex list of C, D at 2147483647)\n"
                    "  | round 5, open: D 2147483647\n"
                    "  | settle D at 2147483647\n"
                    "  | stop: no vertex is left open\n"},
        PrinterCase{"NoPathLeft",
                    {"ABD", {"A,B,3"}},
                    'B',
                    "  | A none -> 3 through B (0 + 3)\n"
                    "  | round 1, open: A 3, D none\n"
                    "  | settle A at 3\n"
                    "  | round 2, open: D none\n"
                    "  | stop: no open vertex has a distance, no path reaches them\n"}),
    [](const testing::TestParamInfo<PrinterCase>& info) { return info.param.label; });

class ComponentsWords : public testing::TestWithParam<PrinterCase> {};

TEST_P(ComponentsWords, SayHowEachPassWalksAndWhereATreeStops) {
    DirectedGraph graph;
    Build(graph, GetParam().graph);
    std::ostringstream out;
    ComponentsPrinter printer(out);
    // The printer writes into the same stream as the algorithm, so its step lines are checked in
    // place between the StronglyConnectedGraph#n headers and the brace lists of members.
    graph.GetStronglyConnectedGraphs(out, printer);
    EXPECT_EQ(out.str(), GetParam().output);
}

// The second pass starts from the end of the finishing order. With no arcs, the finishing order is
// X Y, so Y forms component 1 and X forms component 2. In the first case the finishing order is C
// B A, so A starts tree 1 and takes in B by the reversed arc B,A,1. C then starts tree 2, whose
// line names the arc into component 1 that it does not follow.
INSTANTIATE_TEST_SUITE_P(
    Graphs, ComponentsWords,
    testing::Values(
        // B,A,1 reaches B; A,B,1 leads back into the tree and is not shown;
        // B,C,1 leads into component 1.
        PrinterCase{"ArcIntoAnEarlierComponent",
                    {"ABC", {"A,B,1", "B,A,1", "B,C,1"}},
                    0,
                    "StronglyConnectedGraph#1\n"
                    "  | first pass over the whole graph, visiting order: A B C\n"
                    "  | first pass over the whole graph, finishing order: C B A\n"
                    "  | second pass on reversed arcs, from the end of the finishing order:\n"
                    "  |   each vertex not in a component yet starts a tree\n"
                    "  | tree 1 from A: B by B,A,1\n"
                    "{A,B,<end>}\n"
                    "StronglyConnectedGraph#2\n"
                    "  | tree 2 from C: B,C,1 leads to B, in component 1 already; no other "
                    "vertex\n"
                    "{C,<end>}\n"},
        PrinterCase{"NoArcs",
                    {"XY", {}},
                    0,
                    "StronglyConnectedGraph#1\n"
                    "  | first pass over the whole graph, visiting order: X Y\n"
                    "  | first pass over the whole graph, finishing order: X Y\n"
                    "  | second pass on reversed arcs, from the end of the finishing order:\n"
                    "  |   each vertex not in a component yet starts a tree\n"
                    "  | tree 1 from Y: no other vertex\n"
                    "{Y,<end>}\n"
                    "StronglyConnectedGraph#2\n"
                    "  | tree 2 from X: no other vertex\n"
                    "{X,<end>}\n"}),
    [](const testing::TestParamInfo<PrinterCase>& info) { return info.param.label; });

} // namespace
