// The line editor against what a terminal's line mode does with the same
// keys: the line handed over, the echo shown, and the bytes left for the
// reads after the line. Hex escapes are closed with "" where a letter
// follows, so that the letter is not read as a hex digit.
#include "app/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = LineEditor::State;

// Erasing one column of echo: Backspace moves the cursor left, the space blanks that column, and
// the second Backspace steps back onto it, so the next echoed character lands there.
const std::string kErase = "\b \b";

// Echo for erasing `count` columns, one kErase each; Erases(3) is nine bytes, and a count of zero
// or less gives an empty string.
std::string Erases(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kErase;
    }
    return text;
}

// One scripted run of the editor: the pieces to feed in, and what the line, the gathered echo, the
// final state and the untaken bytes must be afterwards. Cases that leave `keys` as {} rely on the
// default keys being Backspace, Ctrl-U, Ctrl-W and Ctrl-D.
struct EditCase {
    const char* title;
    // Overwritten for every case by the loop in EditsAsLineModeDoes; set by hand in the other
    // tests.
    OtherKeys other;
    std::vector<std::string> pieces; // typed, in the pieces in which it arrives
    std::string line;
    std::string echo;
    State state;
    std::string left; // not taken: what follows the end of the line
    LineEditingKeys keys = {};
};

// Feeds the pieces in order and collects the tail of each piece that Take did not accept. Once the
// line has ended, every later piece lands whole in `left`, as "D" does in the case of several
// pieces.
void Check(const EditCase& c) {
    SCOPED_TRACE(c.title);
    LineEditor editor(c.keys, c.other);
    std::string echo;
    std::string left;
    for (const std::string& piece : c.pieces) {
        const std::size_t taken = editor.Take(piece);
        // substr would throw if `taken` were past the end, so the bound is asserted first and the
        // case stops cleanly.
        ASSERT_LE(taken, piece.size());
        left += piece.substr(taken);
        // Drained after every piece so the echo is gathered in order; a second TakeEcho returns
        // nothing, so nothing is counted twice.
        echo += editor.TakeEcho();
    }
    EXPECT_EQ(editor.Line(), c.line);
    EXPECT_EQ(echo, c.echo);
    EXPECT_EQ(editor.GetState(), c.state);
    EXPECT_EQ(left, c.left);
}

TEST(LineEditor, EditsAsLineModeDoes) {
    // Each case holds for both treatments of other keys.
    const EditCase cases[] = {
        {"Enter ends the line", {}, {"AB#\r"}, "AB#\n", "AB#\n", State::LineEnded, ""},
        {"a line feed ends it too; what follows is left",
         {},
         {"A\nBC"},
         "A\n",
         "A\n",
         State::LineEnded,
         "BC"},
        {"the line goes on over several pieces",
         {},
         {"A", "B\x7f", "C\r", "D"},
         "AC\n",
         "AB" + kErase + "C\n",
         State::LineEnded,
         "D"},
        {"Backspace erases the last character",
         {},
         {"AX\x7f"
          "B\r"},
         "AB\n",
         "AX" + kErase + "B\n",
         State::LineEnded,
         ""},
        {"so does Ctrl-H", {}, {"AX\bB\r"}, "AB\n", "AX" + kErase + "B\n", State::LineEnded, ""},
        {"Backspace on an empty line does nothing",
         {},
         {"\x7f"
          "A\r"},
         "A\n",
         "A\n",
         State::LineEnded,
         ""},
        {"Backspace erases a UTF-8 character whole",
         {},
         {"\xc3\xa9\x7f"
          "e\r"},
         "e\n",
         "\xc3\xa9" + kErase + "e\n",
         State::LineEnded,
         ""},
        {"Ctrl-U erases the line",
         {},
         {"A\xc3\xa9"
          "C\x15"
          "D\r"},
         "D\n",
         "A\xc3\xa9"
         "C" +
             Erases(3) + "D\n",
         State::LineEnded,
         ""},
        {"Ctrl-W erases the blanks at the end and the word before them",
         {},
         {"AB CD  \x17"
          "E\r"},
         "AB E\n",
         "AB CD  " + Erases(4) + "E\n",
         State::LineEnded,
         ""},
        {"Ctrl-W erases a line of one word",
         {},
         {"ABC\x17\r"},
         "\n",
         "ABC" + Erases(3) + "\n",
         State::LineEnded,
         ""},
        {"Ctrl-W on an empty line does nothing",
         {},
         {"\x17"
          "A\r"},
         "A\n",
         "A\n",
         State::LineEnded,
         ""},
        {"Tab is a blank to Ctrl-W, and shown as one blank",
         {},
         {"A\tB\x17\r"},
         "A\t\n",
         "A B" + kErase + "\n",
         State::LineEnded,
         ""},
        {"Ctrl-D ends a line without a line end",
         {},
         {"AB\x04"
          "CD"},
         "AB",
         "AB",
         State::LineEnded,
         "CD"},
        {"Ctrl-D on an empty line ends the input",
         {},
         {"\x04"
          "A"},
         "",
         "",
         State::InputEnded,
         "A"},
        {"Ctrl-D once the line is erased ends the input",
         {},
         {"A\x7f\x04"},
         "",
         "A" + kErase,
         State::InputEnded,
         ""},
        {"a line without Enter is still being typed", {}, {"AB"}, "AB", "AB", State::Typing, ""},
    };
    for (OtherKeys other : {OtherKeys::Typed, OtherKeys::LeftOut}) {
        // Copied by value so that `other` can be set on a case taken from the const array.
        for (EditCase c : cases) {
            c.other = other;
            Check(c);
        }
    }
}

TEST(LineEditor, OtherKeysTypedGoIntoTheLineByteByByte) {
    // The four editing keys are listed as erase, kill, word erase and end of input, as the last
    // two cases bear out. Backspace still erases with the erase key switched off. In the second
    // case ^[[D fills four columns: the three Backspaces erase D, then [, then the two-column ^[,
    // hence Erases(4).
    const EditCase cases[] = {
        {"an arrow key is shown in caret notation",
         OtherKeys::Typed,
         {"A\x1b[D"
          "B\r"},
         "A\x1b[DB\n",
         "A^[[DB\n",
         State::LineEnded,
         ""},
        {"a control byte takes two columns to erase",
         OtherKeys::Typed,
         {"\x1b[D\x7f\x7f\x7f\r"},
         "\n",
         "^[[D" + Erases(4) + "\n",
         State::LineEnded,
         ""},
        {"Alt with Enter is Escape, then Enter",
         OtherKeys::Typed,
         {"A\x1b\rB"},
         "A\x1b\n",
         "A^[\n",
         State::LineEnded,
         "B"},
        {"editing keys switched off are typed",
         OtherKeys::Typed,
         {"AB\x15\x17\x04\r"},
         "AB\x15\x17\x04\n",
         "AB^U^W^D\n",
         State::LineEnded,
         "",
         {LineEditingKeys::kNoKey, LineEditingKeys::kNoKey, LineEditingKeys::kNoKey,
          LineEditingKeys::kNoKey}},
        {"Backspace erases whatever the erase key is",
         OtherKeys::Typed,
         {"AB\x7f\r"},
         "A\n",
         "AB" + kErase + "\n",
         State::LineEnded,
         "",
         {LineEditingKeys::kNoKey, 0x15, 0x17, 0x04}},
        {"the terminal's own editing keys",
         OtherKeys::Typed,
         {"AB#C@D\x04"},
         "D",
         "AB" + kErase + "C" + Erases(2) + "D",
         State::LineEnded,
         "",
         {'#', '@', 0x17, 0x04}},
    };
    for (const EditCase& c : cases) {
        Check(c);
    }
}

// Under LeftOut, an escape sequence, a lone control byte or a C1 control vanishes from both the
// line and the echo, while Tab stays in the line and echoes as one blank. Escape with Enter is
// dropped whole here, so that Enter ends nothing, unlike under Typed.
TEST(LineEditor, OtherKeysLeftOutLeaveOnlyText) {
    const EditCase cases[] = {
        {"arrow keys and control keys are left out, Tab is text",
         OtherKeys::LeftOut,
         {"A\x1b[D\x01"
          "B\tC\r"},
         "AB\tC\n",
         "AB C\n",
         State::LineEnded,
         ""},
        {"function keys and Alt with a key are left out whole",
         OtherKeys::LeftOut,
         {"\x1bOP\x1b[15~\x1bx\x1b\rA\r"},
         "A\n",
         "A\n",
         State::LineEnded,
         ""},
        {"a C1 control is left out, other characters of two bytes are text",
         OtherKeys::LeftOut,
         {"\xc2\x85\xc2\xa0\xc3\xa9\r"},
         "\xc2\xa0\xc3\xa9\n",
         "\xc2\xa0\xc3\xa9\n",
         State::LineEnded,
         ""},
        {"a character of four bytes is one key to Backspace",
         OtherKeys::LeftOut,
         {"\xf0\x9f\x99\x82\x7f"
          "A\r"},
         "A\n",
         "\xf0\x9f\x99\x82" + kErase + "A\n",
         State::LineEnded,
         ""},
    };
    for (const EditCase& c : cases) {
        Check(c);
    }
}

TEST(LineEditor, TakesNothingAfterTheEndUntilTheNextLine) {
    LineEditor editor;
    // "A\r" ends the line, so Take stops after two bytes and leaves B.
    EXPECT_EQ(editor.Take("A\rB"), 2u);
    // While an ended line waits to be taken, Take accepts no bytes at all.
    EXPECT_EQ(editor.Take("C\r"), 0u);
    // TakeLine hands the line over and puts the editor back to Typing, so input is accepted again.
    EXPECT_EQ(editor.TakeLine(), "A\n");
    EXPECT_EQ(editor.GetState(), State::Typing);
    // Ctrl-D after text ends the line with no line feed; both bytes are taken.
    EXPECT_EQ(editor.Take("B\x04"), 2u);
    EXPECT_EQ(editor.TakeLine(), "B");
    // TakeLine does not clear the echo: it holds both lines' echo until drained.
    EXPECT_EQ(editor.TakeEcho(), "A\nB");
    EXPECT_EQ(editor.TakeEcho(), "");
}

} // namespace
