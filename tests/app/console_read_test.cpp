// The console's word reads against the standard extractor they stand for:
// the same words, the same bytes left in the stream and the same state.
#include "app/console.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

namespace {

// What a sequence of word reads saw: each word, or "<end>" where the read
// met the end of input, then the state bits and every byte left unread.
std::string ReadsByConsole(const std::string& input, int reads) {
    std::istringstream in(input);
    std::ostringstream out;
    StreamKeys keys(in);
    Console console(in, out, keys);
    std::string seen;
    for (int i = 0; i < reads; ++i) {
        try {
            seen += "[" + console.ReadWord() + "]";
        } catch (const EndOfInput&) {
            seen += "<end>";
        }
    }
    const std::ios_base::iostate state = in.rdstate();
    in.clear();
    return seen + " state " + std::to_string(state) + " left [" +
           std::string(std::istreambuf_iterator<char>(in), {}) + "]";
}

std::string ReadsByExtractor(const std::string& input, int reads) {
    std::istringstream in(input);
    std::string seen;
    for (int i = 0; i < reads; ++i) {
        std::string word;
        seen += in >> word ? "[" + word + "]" : std::string("<end>");
    }
    const std::ios_base::iostate state = in.rdstate();
    in.clear();
    return seen + " state " + std::to_string(state) + " left [" +
           std::string(std::istreambuf_iterator<char>(in), {}) + "]";
}

TEST(ConsoleRead, WordsAndLeftoversAsTheExtractorLeavesThem) {
    const struct {
        const char* input;
        int reads;
    } cases[] = {
        {"A,B,1\nB,C,2\n#\n1", 1},
        {"A,B,1\nB,C,2\n#\n1", 3},
        {"  \t\n\v\f\rX,Y,-7  rest", 1},
        {"word", 1},    // the input ends right after the word
        {"word", 2},    // and the next read finds nothing
        {"   \n\t", 1}, // only white space
        {"", 1},
        {"\x80,\xff,3\r\n\x01", 2},
        {"#\n\n0 x", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ReadsByConsole(c.input, c.reads), ReadsByExtractor(c.input, c.reads));
    }
}

} // namespace
