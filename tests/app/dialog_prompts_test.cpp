// The entry dialog's prompts, written straight into the output's buffer and
// counted up in place: the same bytes as `out << "Edge #" << n << ":"` would
// write, whatever room the buffer has.
#include "app/console.h"
#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The session's output as the dialog writes it, and what the same prompts
// and messages come to when formatted by the stream.
struct Transcripts {
    std::string written;
    std::string expected;
};

// 15 vertices and every pair once (105 edges), with a malformed word after
// the 10th and a repeated edge after the 100th: the numbers cross from one
// digit to two and from two to three, and stay put after each refusal.
Transcripts CompleteGraphDialog() {
    const std::string names = "ABCDEFGHIJKLMNO";
    std::string input = names + "#\n";
    std::ostringstream expected;
    expected << "Please input the Vertexs,Input # as finished\n";
    for (std::size_t i = 0; i <= names.size(); ++i) {
        expected << "Vertex #" << i << ":";
    }
    expected << "Please input the Edges,Input # as finished\n"
                "Examples\nA,B,1<Enter>\nB,C,2<Enter>\n#<Enter>\n";
    int count = 0;
    for (std::size_t u = 0; u < names.size(); ++u) {
        for (std::size_t v = u + 1; v < names.size(); ++v) {
            input += std::string{names[u], ',', names[v], ','} + std::to_string(count) + "\n";
            expected << "Edge #" << count << ":";
            ++count;
            if (count == 10) {
                input += "bad\n";
                expected << "Edge #" << count << ":Illegal Format,Re-input\n";
            }
            if (count == 100) {
                input += "A,B,7\n";
                expected << "Edge #" << count << ":Edge already exists,Re-input\n";
            }
        }
    }
    input += "#\n";
    expected << "Edge #" << count << ":";

    std::istringstream in(input);
    std::ostringstream out;
    StreamKeys keys(in);
    Console console(in, out, keys);
    UndirectedGraph graph;
    EXPECT_EQ(InputUndirectedGraph(console, graph), 1);
    EXPECT_EQ(graph.EdgeCount, 105);
    return {out.str(), expected.str()};
}

TEST(DialogPrompts, AreTheBytesTheStreamWouldFormat) {
    const Transcripts t = CompleteGraphDialog();
    EXPECT_EQ(t.written, t.expected);
}

} // namespace
