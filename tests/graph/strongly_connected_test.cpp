// Strongly connected components of the directed graph, and PrintList.
#include "tests/graph/directed_test_support.h"

#include "containers/double_link_list.h"
#include "graph/print_list.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace directed_test;

struct ComponentCase {
    const char* label;
    const char* vertices;   // in insertion order
    const char* arcs;       // in insertion order, see Build
    const char* components; // see ComponentsText
    int count;
};

std::ostream& operator<<(std::ostream& out, const ComponentCase& c) {
    return out << c.label;
}

class DirectedComponents : public testing::TestWithParam<ComponentCase> {};

// Two calls on one graph: the second starts from the marks of the first.
TEST_P(DirectedComponents, PrintsComponentsInOrder) {
    const ComponentCase& c = GetParam();
    Graph g;
    Build(g, c.vertices, c.arcs);
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        OutputCapture cap;
        EXPECT_EQ(g.GetStronglyConnectedGraphs(cap.Out()), c.count);
        EXPECT_EQ(cap.Text(), ComponentsText(c.components));
        EXPECT_EQ(Flags(g), std::string(g.VertexCount, '2'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DirectedComponents,
    testing::Values(ComponentCase{"OneArc", "AB", "AB", "A|B", 2},
                    ComponentCase{"OneVertex", "A", "", "A", 1},
                    ComponentCase{"Cycle", "XYZ", "XY YZ ZX", "XZY", 1},
                    ComponentCase{"NoArcs", "XYZ", "", "Z|Y|X", 3},
                    ComponentCase{"ThreeComponents", "PQRSTUVW", "PQ QR RP QS ST TU US VU VW WV",
                                  "VW|PRQ|SUT", 3}),
    [](const testing::TestParamInfo<ComponentCase>& info) { return info.param.label; });

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DirectedComponents,
    testing::Values(ComponentCase{"Empty", "", "", "", 0},
                    ComponentCase{"ArcsBothWays", "AB", "AB BA", "AB", 1},
                    ComponentCase{"SelfLoop", "A", "AA", "A", 1},
                    ComponentCase{"SelfLoopAndArc", "AB", "AA AB", "A|B", 2},
                    // The tail's component comes first even when its
                    // vertices were added last.
                    ComponentCase{"ArcFromLaterVertex", "ABC", "CA AB BA", "C|AB", 2},
                    // The in-arc walk goes deep: from A over its first in-arc
                    // to C and on to D before B, A's second in-arc.
                    ComponentCase{"DeepInArcWalk", "ABCD", "CA BA DC AB AD", "ACDB", 1}),
    [](const testing::TestParamInfo<ComponentCase>& info) { return info.param.label; });

TEST(DirectedPrintList, WritesNamesWithoutLineEnd) {
    const struct {
        const char* names;
        const char* text;
    } cases[] = {
        {"", "<Empty>"}, {"A", "{A,<end>}"}, {"AB", "{A,B,<end>}"}, {"ZYX", "{Z,Y,X,<end>}"}};
    for (const auto& c : cases) {
        CDoubleLinkList<char> list;
        CDoubleListItr<char> end = list.GetIterator();
        for (const char* name = c.names; *name != '\0'; ++name) {
            end.Insert(*name);
        }
        OutputCapture cap;
        EXPECT_EQ(&PrintList(list, cap.Out()), &cap.Out());
        EXPECT_EQ(cap.Text(), c.text);
    }
}

} // namespace
