// Key presses in the bytes a terminal sends: where one ends, what it echoes,
// and taking one off the front of what was typed ahead.
#include "app/key_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeyBytes, FirstKeyEndsWhereTheKeyPressEnds) {
    const std::string long_parameters = "\x1b[" + std::string(40, '1') + "A";
    const struct {
        std::string bytes;
        std::size_t length;
        bool complete;
    } cases[] = {
        {"ab", 1, true},
        {"\r\n", 1, true},
        {"\xc3\xa9x", 2, true},         // two-byte character
        {"\xe2\x82\xac", 3, true},      // three bytes
        {"\xf0\x9f\x99\x82!", 4, true}, // four bytes
        {"\xc3", 1, false},             // the rest may still come
        {"\xf0\x9f\x99", 3, false},     // likewise
        {"\xc3x", 1, true},             // cut short by a byte that is no continuation
        {"\x80\x80", 1, true},          // a stray continuation byte is a key of its own
        {"\xff\x80", 1, true},          // so is a byte that starts no character
        {"\x1b", 1, false},             // Escape, or the start of a sequence
        {"\x1b[", 2, false},            // a control sequence without its final byte
        {"\x1b[A\x1b[B", 3, true},      // arrow keys
        {"\x1b[1;5Cx", 6, true},        // with parameters
        {"\x1b[1;5", 5, false},         // parameters still coming
        {"\x1bOPq", 3, true},           // SS3 function key
        {"\x1bO", 2, false},            // SS3 still coming
        {"\x1bx", 2, true},             // Alt with a key
        {"\x1b\x1b[A", 2, true},        // Alt with Escape
        {"\x1b[" + std::string(31, '1'), 33, false},
        {long_parameters, 34, true}, // cut at 34 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const KeySpan span = FirstKey(c.bytes);
        EXPECT_EQ(span.length, c.length);
        EXPECT_EQ(span.complete, c.complete);
    }
}

TEST(KeyBytes, TerminalEchoShowsControlBytesInCaretNotation) {
    const struct {
        std::string key;
        std::string shown;
    } cases[] = {
        {"a", "a"},
        {"\xc3\xa9", "\xc3\xa9"},
        {"\r", "\r"}, // Enter goes back to the start of the line, as typed
        {"\t", "\t"},
        {"\x13", "^S"},
        {std::string(1, '\0'), "^@"},
        {"\x1f", "^_"},
        {"\x7f", "^?"},
        {"\x1b[B", "^[[B"},
        {"\x1b\x7f", "^[^?"},
        {" ", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key));
        EXPECT_EQ(TerminalEcho(c.key), c.shown);
    }
}

TEST(KeyBytes, TakeKeyPressTakesOneKeyAndLeavesTheRest) {
    std::string typed = "\x1b[B\xc3\xa9\x1b";
    const KeyPress arrow = TakeKeyPress(typed);
    EXPECT_EQ(arrow.key, 0x1b);
    EXPECT_EQ(arrow.shown, "^[[B");
    const KeyPress accent = TakeKeyPress(typed);
    EXPECT_EQ(accent.key, 0xc3); // the first byte, as an unsigned value
    EXPECT_EQ(accent.shown, "\xc3\xa9");
    // Escape alone: taken as far as it goes.
    const KeyPress escape = TakeKeyPress(typed);
    EXPECT_EQ(escape.key, 0x1b);
    EXPECT_EQ(escape.shown, "^[");
    EXPECT_EQ(typed, "");
}

} // namespace
