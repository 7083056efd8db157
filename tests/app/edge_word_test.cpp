/*
 * Tests ParseEdgeWord, which splits a word of the form name,name,weight into an EdgeWord. It also
 * tests EdgeWordReader, which takes the same bytes in pieces through Take and yields the result
 * through Parsed. Well-formed words go through both, whole, cut at every inner position, and byte
 * by byte, and must split alike. Malformed words must be refused by both.
 */
#include "app/dialogs.h"

#include <climits>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One case: the word, and the two names and weight it must split into.
struct WellFormed {
    const char* word;
    char first;
    char second;
    int weight;
};

// Names the case by its word in test output.
void PrintTo(const WellFormed& c, std::ostream* out) {
    *out << c.word;
}

class EdgeWordWellFormed : public testing::TestWithParam<WellFormed> {};

TEST_P(EdgeWordWellFormed, SplitsNamesAndWeight) {
    const WellFormed& c = GetParam();
    EdgeWord edge{};
    ASSERT_TRUE(ParseEdgeWord(c.word, edge));
    EXPECT_EQ(edge.first, c.first);
    EXPECT_EQ(edge.second, c.second);
    EXPECT_EQ(edge.weight, c.weight);
}

// The reader that splits a word while it is read takes it in whatever pieces
// the input's buffer holds: cut anywhere, or byte by byte, the word splits
// the same.
TEST_P(EdgeWordWellFormed, SplitsTheSameInPieces) {
    const std::string word = GetParam().word;
    // Cuts run from 1 to size - 1, so both pieces are non-empty and the word can split inside a
    // name, a comma or the number.
    for (std::size_t cut = 1; cut < word.size(); ++cut) {
        EdgeWordReader reader;
        reader.Take(word.data(), cut);
        reader.Take(word.data() + cut, word.size() - cut);
        EdgeWord edge{};
        ASSERT_TRUE(reader.Parsed(edge)) << cut;
        EXPECT_EQ(edge.first, GetParam().first) << cut;
        EXPECT_EQ(edge.second, GetParam().second) << cut;
        EXPECT_EQ(edge.weight, GetParam().weight) << cut;
    }
    EdgeWordReader byBytes;
    for (char c : word) {
        byBytes.Take(&c, 1);
    }
    EdgeWord edge{};
    ASSERT_TRUE(byBytes.Parsed(edge));
    EXPECT_EQ(edge.weight, GetParam().weight);
}

// A name is any single byte, a comma or '#' included. The weight is an optional single sign, then
// digits up to the first other byte. Trailing text is ignored, a weight with no digits is 0, a
// second sign gives 0, and leading zeros are allowed. Values past int stop at INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Weights, EdgeWordWellFormed,
    testing::Values(WellFormed{"A,B,1", 'A', 'B', 1}, WellFormed{"A,B,-3x", 'A', 'B', -3},
                    WellFormed{"A,B,x", 'A', 'B', 0}, WellFormed{"A,B,+5", 'A', 'B', 5},
                    WellFormed{"A,B,12,7", 'A', 'B', 12}, WellFormed{"A,B,-", 'A', 'B', 0},
                    WellFormed{"A,B,+-5", 'A', 'B', 0}, WellFormed{"A,B,007", 'A', 'B', 7},
                    WellFormed{"A,B,2147483647", 'A', 'B', INT_MAX},
                    WellFormed{"A,B,2147483648", 'A', 'B', INT_MAX},
                    WellFormed{"A,B,99999999999", 'A', 'B', INT_MAX},
                    WellFormed{"A,B,-2147483648", 'A', 'B', INT_MIN},
                    WellFormed{"A,B,-2147483649", 'A', 'B', INT_MIN},
                    WellFormed{"A,B,-99999999999", 'A', 'B', INT_MIN},
                    WellFormed{"A,B,123456789012345678901234567890", 'A', 'B', INT_MAX},
                    WellFormed{"z,#,0", 'z', '#', 0}, WellFormed{",,,,9", ',', ',', 9}));

TEST(EdgeWordMalformed, RefusesShortWordsAndMissingCommas) {
    // A word needs five bytes at least: two single-byte names, each followed by a comma, then one
    // more byte. "A,B," lacks that fifth byte, while "A,B,x" passes with weight 0.
    for (const char* word : {"", "A", "A,B,", "A,B", "AxB,1", "A,BB1", "ab,c,1", "A,B;1"}) {
        EdgeWord edge{};
        EXPECT_FALSE(ParseEdgeWord(word, edge)) << word;
        EdgeWordReader byBytes;
        for (const char* c = word; *c != '\0'; ++c) {
            byBytes.Take(c, 1);
        }
        EXPECT_FALSE(byBytes.Parsed(edge)) << word;
    }
}

TEST(EdgeWordNames, KeepsNameBytesAsTheyAre) {
    EdgeWord edge{};
    // The explicit length keeps the leading NUL, which the literal alone would end at; names are
    // kept as raw chars, NUL and 0xff alike.
    ASSERT_TRUE(ParseEdgeWord(std::string("\0,\xff,4", 5), edge));
    EXPECT_EQ(edge.first, '\0');
    EXPECT_EQ(edge.second, '\xff');
    EXPECT_EQ(edge.weight, 4);
}

} // namespace
