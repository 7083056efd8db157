// A line being typed at a terminal, with the editing keys of a terminal's
// line mode (Backspace, Ctrl-U, Ctrl-W, Ctrl-D, Enter) and the echo that line
// mode shows. Portable: a platform file feeds it the bytes typed, in pieces
// as they arrive, and shows its echo where the terminal shows it.
#ifndef QUORIN_APP_LINE_EDITOR_H
#define QUORIN_APP_LINE_EDITOR_H

#include <cstddef>
#include <string>
#include <string_view>

/// The keys that edit a line, each a byte, or kNoKey where a terminal has
/// switched one off. Backspace (0x7F) and Ctrl-H erase a character whatever
/// `erase` is; Enter (carriage return or line feed) always ends the line.
struct LineEditingKeys {
    static constexpr int kNoKey = -1;
    /// Erases the character before the cursor; Backspace.
    int erase = 0x7f;
    /// Erases the whole line; Ctrl-U.
    int kill = 0x15;
    /// Erases the blanks before the cursor and the word before them; Ctrl-W.
    int word_erase = 0x17;
    /// Ends the line as it is, without a line end, or the input when the line
    /// is empty; Ctrl-D.
    int end = 0x04;
};

/// What becomes of a key that is neither text nor an editing key.
enum class OtherKeys {
    /// Its bytes go into the line, control bytes shown in caret notation, as
    /// a terminal's line mode does with them (an arrow key shows as ^[[D).
    Typed,
    /// It is left out, unseen: escape sequences (arrows, function keys) and
    /// control characters other than Tab.
    LeftOut,
};

class LineEditor {
public:
    enum class State { Typing, LineEnded, InputEnded };

    explicit LineEditor(LineEditingKeys keys = {}, OtherKeys other = OtherKeys::Typed)
        : keys_(keys), other_(other) {}

    /// Takes key presses from the front of `typed` until the line ends or the
    /// bytes run out, and returns how many bytes it took: what follows the end
    /// of the line is left for the reads after it. Under OtherKeys::Typed each
    /// byte is taken on its own, as line mode does; otherwise key by key, and
    /// a key cut short at the end of `typed` is taken as far as it goes.
    /// Takes nothing once the line has ended. Costs the bytes taken, and each
    /// erased character.
    std::size_t Take(std::string_view typed);

    /// Whether the line is still being typed, ended with Enter or Ctrl-D, or
    /// the input ended (Ctrl-D on an empty line).
    State GetState() const { return state_; }

    /// The line typed so far; it ends in '\n' when Enter ended it.
    const std::string& Line() const { return line_; }

    /// Returns the line typed and starts a new, empty one.
    std::string TakeLine();

    /// Returns what the keys taken since the last call did to the line, as a
    /// terminal shows it, and forgets it: each character typed (Tab as one
    /// blank, so that it erases as one), "\b \b" for each column erased, and
    /// '\n' for Enter.
    std::string TakeEcho();

private:
    void TakeKey(std::string_view key);
    void EraseCharacter();
    bool IsKey(unsigned char byte, int key) const {
        return key != LineEditingKeys::kNoKey && byte == key;
    }

    LineEditingKeys keys_;
    OtherKeys other_;
    State state_ = State::Typing;
    std::string line_;
    std::string echo_;
};

#endif
