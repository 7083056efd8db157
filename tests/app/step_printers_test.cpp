// The step lines of --steps: the gutter, and lists wrapped to stay readable
// for graphs of 20 vertices.
#include "app/step_printers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(StepWriter, LineStartsWithTheGutter) {
    std::ostringstream out;
    StepWriter(out).Line("settle R at 1");
    EXPECT_EQ(out.str(), "  | settle R at 1\n");
}

TEST(StepWriter, EmptyListReadsNone) {
    std::ostringstream out;
    StepWriter(out).List("gathered:", {});
    EXPECT_EQ(out.str(), "  | gathered: none\n");
}

TEST(StepWriter, LongListWrapsUnderItsFirstItem) {
    std::vector<std::string> words;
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

TEST(StepWriter, SeparatorStaysWithTheItemBeforeTheBreak) {
    std::vector<std::string> open;
    for (char name = 'A'; name < 'A' + 20; ++name) {
        open.push_back(std::string{name, ' '} + std::to_string(100 + name));
    }
    std::ostringstream out;
    StepWriter(out).List("round 12, open:", open, ", ");
    EXPECT_EQ(out.str(),
              "  | round 12, open: A 165, B 166, C 167, D 168, E 169, F 170, G 171, H 172,\n"
              "  |                 I 173, J 174, K 175, L 176, M 177, N 178, O 179, P 180,\n"
              "  |                 Q 181, R 182, S 183, T 184\n");
}

} // namespace
