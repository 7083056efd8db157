// The JSON lines of the trace: every byte value as a name and in a text,
// read back with a decoder of the test's own, and the separators between
// values, keys and nested containers.
#include "app/json_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The code points of a JSON string literal, read as JSON defines it, or
// nothing when it is not one: quoted, the two-character escapes and \uXXXX
// decoded, no raw control character or non-ASCII byte allowed (the trace is
// ASCII).
bool DecodeString(const std::string& literal, std::vector<unsigned>& code_points) {
    code_points.clear();
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') {
        return false;
    }
    const std::string body = literal.substr(1, literal.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c < 0x20 || c >= 0x7f || c == '"') {
            return false;
        }
        if (c != '\\') {
            code_points.push_back(c);
            continue;
        }
        if (++i == body.size()) {
            return false;
        }
        const std::string simple = "\"\\/bfnrt";
        const std::string meant = "\"\\/\b\f\n\r\t";
        if (simple.find(body[i]) != std::string::npos) {
            code_points.push_back(static_cast<unsigned char>(meant[simple.find(body[i])]));
        } else if (body[i] == 'u' && i + 4 < body.size() &&
                   body.substr(i + 1, 4).find_first_not_of("0123456789abcdefABCDEF") ==
                       std::string::npos) {
            code_points.push_back(std::stoul(body.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

// Whether `byte` can name a vertex: anything but a blank and '#'.
bool IsName(int byte) {
    return byte != ' ' && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' &&
           byte != '\r' && byte != '#';
}

TEST(JsonLine, EveryNameReadsBackAsItsByte) {
    int names = 0;
    for (int byte = 0; byte < 256; ++byte) {
        if (!IsName(byte)) {
            continue;
        }
        ++names;
        JsonLine line;
        line.Name(static_cast<char>(byte));
        std::vector<unsigned> decoded;
        ASSERT_TRUE(DecodeString(line.Str(), decoded)) << byte << ": " << line.Str();
        EXPECT_EQ(decoded, std::vector<unsigned>{static_cast<unsigned>(byte)})
            << byte << ": " << line.Str();
    }
    EXPECT_EQ(names, 249);
}

TEST(JsonLine, EscapesAsTheFormatSays) {
    struct Case {
        char byte;
        const char* written;
    };
    const Case cases[] = {
        {'A', "\"A\""},          {'"', "\"\\\"\""},       {'\\', "\"\\\\\""},
        {'/', "\"/\""},          {'\0', "\"\\u0000\""},   {'\b', "\"\\u0008\""},
        {'\x1f', "\"\\u001f\""}, {'~', "\"~\""},          {'\x7f', "\"\\u007f\""},
        {'\x80', "\"\\u0080\""}, {'\xe9', "\"\\u00e9\""}, {'\xff', "\"\\u00ff\""},
    };
    for (const Case& c : cases) {
        JsonLine line;
        line.Name(c.byte);
        EXPECT_EQ(line.Str(), c.written);
    }
}

TEST(JsonLine, TextKeepsEveryByteInOrder) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    JsonLine line;
    line.Text(bytes);
    std::vector<unsigned> decoded;
    ASSERT_TRUE(DecodeString(line.Str(), decoded)) << line.Str();
    ASSERT_EQ(decoded.size(), 256u);
    for (unsigned byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(decoded[byte], byte);
    }
    JsonLine screen;
    screen.Text("Find a Link: \xe9 with \" Cost:-1");
    EXPECT_EQ(screen.Str(), "\"Find a Link: \\u00e9 with \\\" Cost:-1\"");
}

TEST(JsonLine, SeparatesValuesKeysAndNestedContainers) {
    JsonLine line;
    line.OpenObject().Key("demo").Text("kruskal").Key("edge").OpenArray();
    line.Name('Q').Name('R').Number(1).Close();
    line.Key("sets").OpenArray().OpenArray().Name('P').Number(0).Close().OpenArray().Close();
    line.Close().Key("joining").Null().Key("taken").Boolean(false).Key("walk").OpenArray();
    line.OpenObject().Close().OpenObject().Key("kind").Text("pass").Close().Close();
    line.Key("total").Number(LLONG_MIN).Key("weight").Number(INT_MAX).Close();
    EXPECT_EQ(line.Str(),
              "{\"demo\": \"kruskal\", \"edge\": [\"Q\", \"R\", 1], \"sets\": [[\"P\", 0], []], "
              "\"joining\": null, \"taken\": false, \"walk\": [{}, {\"kind\": \"pass\"}], "
              "\"total\": -9223372036854775808, \"weight\": 2147483647}");
}

} // namespace
