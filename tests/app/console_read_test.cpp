// The console's word reads against the standard extractor they stand for:
// the same words, the same bytes left in the stream and the same state,
// whatever pieces the stream's buffer hands its bytes out in.
#include "app/console.h"
#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace {

// Input over a string that hands its bytes out `piece` at a time, the way a
// terminal hands out lines or a recording one byte; with `piece` 0 it keeps
// no get area at all and every byte goes through underflow and uflow, as an
// unbuffered stream's does.
class PiecewiseInput : public std::streambuf {
public:
    PiecewiseInput(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (next_ == text_.size()) {
            return traits_type::eof();
        }
        if (piece_ == 0) {
            return traits_type::to_int_type(text_[next_]);
        }
        const std::size_t count = std::min(piece_, text_.size() - next_);
        char* begin = &text_[next_];
        setg(begin, begin, begin + count);
        next_ += count;
        return traits_type::to_int_type(*begin);
    }

    int_type uflow() override {
        if (piece_ != 0) {
            return std::streambuf::uflow();
        }
        if (next_ == text_.size()) {
            return traits_type::eof();
        }
        return traits_type::to_int_type(text_[next_++]);
    }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t next_ = 0;
};

// The state bits and every byte left unread, after the reads.
std::string StateAndRest(std::istream& in) {
    const std::ios_base::iostate state = in.rdstate();
    in.clear();
    return " state " + std::to_string(state) + " left [" +
           std::string(std::istreambuf_iterator<char>(in), {}) + "]";
}

// What a sequence of word reads saw: each word, or "<end>" where the read
// met the end of input, then the state bits and the bytes left unread.
std::string ReadsByConsole(std::streambuf& buffer, int reads) {
    std::istream in(&buffer);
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
    return seen + StateAndRest(in);
}

std::string ReadsByExtractor(const std::string& input, int reads) {
    std::istringstream in(input);
    std::string seen;
    for (int i = 0; i < reads; ++i) {
        std::string word;
        seen += in >> word ? "[" + word + "]" : std::string("<end>");
    }
    return seen + StateAndRest(in);
}

const struct {
    std::string input;
    int reads;
} kCases[] = {
    {"A,B,1\nB,C,2\n#\n1", 1},
    {"A,B,1\nB,C,2\n#\n1", 3},
    {"  \t\n\v\f\rX,Y,-7  rest", 1},
    {"word", 1},    // the input ends right after the word
    {"word", 2},    // and the next read finds nothing
    {"   \n\t", 1}, // only white space
    {"", 1},
    {"\x80,\xff,3\r\n\x01", 2},
    {"#\n\n0 x", 1},
    {std::string(5000, 'w') + "\n" + std::string(300, ' ') + "A,B," + std::string(3000, '7'), 3},
    {std::string("\0,\0,1 \0", 7), 3},
};

TEST(ConsoleRead, WordsAndLeftoversAsTheExtractorLeavesThem) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input.substr(0, 40));
        std::stringbuf whole(c.input);
        EXPECT_EQ(ReadsByConsole(whole, c.reads), ReadsByExtractor(c.input, c.reads));
        for (std::size_t piece : {0, 1, 2, 3, 7, 4096}) {
            SCOPED_TRACE(piece);
            PiecewiseInput pieces(c.input, piece);
            EXPECT_EQ(ReadsByConsole(pieces, c.reads), ReadsByExtractor(c.input, c.reads));
        }
    }
}

// An edge word read through the console in pieces splits as the whole word
// read by the extractor does.
TEST(ConsoleRead, EdgeWordsSplitAsTheWholeWordDoes) {
    const std::string input = "A,B,1 A,B,-2147483649 ab,c,1 A,B,+0007x9 A,B, A,B,- #\n"
                              "A,B,123456789012345678901234567890 " +
                              std::string(200, 'x') + " A;B,1";
    for (std::size_t piece : {0, 1, 2, 3, 5, 4096}) {
        SCOPED_TRACE(piece);
        PiecewiseInput pieces(input, piece);
        std::istream in(&pieces);
        std::istringstream reference(input);
        std::ostringstream out;
        StreamKeys keys(in);
        Console console(in, out, keys);
        std::string word;
        while (reference >> word) {
            EdgeWordReader reader;
            console.ReadWord(reader);
            EdgeWord got{};
            EdgeWord expected{};
            const bool parsed = ParseEdgeWord(word, expected);
            ASSERT_EQ(reader.Parsed(got), parsed) << word;
            EXPECT_EQ(reader.First(), word[0]) << word;
            if (parsed) {
                EXPECT_EQ(got.first, expected.first) << word;
                EXPECT_EQ(got.second, expected.second) << word;
                EXPECT_EQ(got.weight, expected.weight) << word;
            }
        }
    }
}

} // namespace
