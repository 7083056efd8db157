// The console's key reads and screen clears: the key and its echo as the key
// source gives them, the pause, and the clear that only a terminal gets.
#include "app/console.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Key presses of several bytes, as a terminal sends them.
class PressedKeys : public KeySource {
public:
    explicit PressedKeys(std::vector<KeyPress> presses) : presses_(std::move(presses)) {}

    KeyPress ReadKey(std::ostream& out) override {
        out << "<wait>";
        return next_ < presses_.size() ? presses_[next_++] : KeyPress{};
    }

private:
    std::vector<KeyPress> presses_;
    std::size_t next_ = 0;
};

TEST(ConsoleKeys, ReadKeyGivesTheFirstByteAndTheWholeEcho) {
    std::istringstream in;
    std::ostringstream out;
    PressedKeys keys({{0x1b, "^[[B"}, {0xc3, "\xc3\xa9"}, {'k', "k"}});
    Console console(in, out, keys);
    std::string shown;
    EXPECT_EQ(console.ReadKey(&shown), '\x1b');
    EXPECT_EQ(shown, "^[[B");
    EXPECT_EQ(console.ReadKey(&shown), '\xc3');
    EXPECT_EQ(shown, "\xc3\xa9");
    console.Pause();
    EXPECT_THROW(console.ReadKey(&shown), EndOfInput);
    EXPECT_THROW(console.Pause(), EndOfInput);
    // The console shows no echo itself; the pause asks, waits and ends the
    // line, and leaves it open when no key came.
    EXPECT_EQ(out.str(), "<wait><wait>Press any key to continue . . . <wait>\n<wait>"
                         "Press any key to continue . . . <wait>");
}

TEST(ConsoleKeys, PipedKeysAreTheNextNonBlankBytesEchoedAsThemselves) {
    std::istringstream in(" 2\n\txAB");
    std::ostringstream out;
    StreamKeys keys(in);
    const KeyPress two = keys.ReadKey(out);
    EXPECT_EQ(two.key, '2');
    EXPECT_EQ(two.shown, "2");
    EXPECT_EQ(keys.ReadKey(out).key, 'x');
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "AB");
    const KeyPress none = keys.ReadKey(out);
    EXPECT_EQ(none.key, -1);
    EXPECT_EQ(none.shown, "");
}

void Clear(std::ostream& out) {
    out << "<clear>";
}

TEST(ConsoleKeys, ClearScreenIsThePlatformsAndOnlyForATerminal) {
    std::istringstream in;
    std::ostringstream out;
    StreamKeys keys(in);
    Console terminal(in, out, keys, Clear);
    out << "a";
    terminal.ClearScreen();
    Console file(in, out, keys);
    file.ClearScreen();
    out << "b";
    EXPECT_EQ(out.str(), "a<clear>b");
}

} // namespace
