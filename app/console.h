// The console layer: the one path of the program's input and output. A
// Console is built over an input stream, an output stream and a key source;
// the menu, the screens and the dialogs read and write only through the
// console they are given. Input running out is reported by throwing
// EndOfInput, which only the program's top level catches, so every graph and
// container is released on the way out.
#ifndef QUORIN_APP_CONSOLE_H
#define QUORIN_APP_CONSOLE_H

#include "app/key_bytes.h"

#include <cstddef>
#include <iosfwd>
#include <string>

/// Thrown by every read that finds the input ended or failed.
struct EndOfInput {};

/// The words in which the console asks for any key before it goes on.
inline constexpr char kPressAnyKey[] = "Press any key to continue . . . ";

/// Where single key presses come from: a terminal read without echo and
/// without Enter, the input stream itself when input is piped, or a script
/// of keys in tests.
class KeySource {
public:
    virtual ~KeySource() = default;

    /// Shows what `out` holds once the key can be read, takes one key press
    /// and returns it with its echo; a key that sends several bytes counts as
    /// one press. Its key is -1 when no more keys will come.
    virtual KeyPress ReadKey(std::ostream& out) = 0;

    /// Takes the key press of a wait for any key (a pause, the farewell's
    /// wait), whose value only lets the program go on; ReadKey unless the
    /// source takes such keys elsewhere (a replay takes them live, so that it
    /// stops at every result).
    virtual KeyPress ReadAnyKey(std::ostream& out) { return ReadKey(out); }

    /// Writes kPressAnyKey to `out`, takes one key press with ReadAnyKey and
    /// ends the line. Returns false, leaving the line open, when no key came.
    /// A Windows console's "pause" does all three in its own words.
    virtual bool Pause(std::ostream& out);
};

/// Key presses under the rules for piped input: each is the next non-blank
/// character of the input stream, or the key that a caret and the character
/// after it stand for in a recording (key_notation.h).
class StreamKeys : public KeySource {
public:
    /// `in` must outlive the key source.
    explicit StreamKeys(std::istream& in) : in_(in) {}
    KeyPress ReadKey(std::ostream& out) override;

private:
    std::istream& in_;
};

namespace console_detail {
// The bytes that the standard extractors skip in the classic locale, which
// the program's streams keep: ' ' and '\t', '\n', '\v', '\f', '\r' (the codes
// 9 to 13). A table, so that scanning a word costs one look-up a byte.
struct WhiteSpaceTable {
    bool blank[256] = {};
    constexpr WhiteSpaceTable() {
        blank[static_cast<unsigned char>(' ')] = true;
        for (int c = '\t'; c <= '\r'; ++c) {
            blank[c] = true;
        }
    }
};
inline constexpr WhiteSpaceTable kWhiteSpace;
} // namespace console_detail

/// Whether the console's reads take \p c for white space, which ends a word.
inline bool IsWhiteSpace(char c) {
    return console_detail::kWhiteSpace.blank[static_cast<unsigned char>(c)];
}

/// What a word read hands the word's bytes to, straight from the input's
/// buffer and in as many pieces as the buffer holds them, so that the word is
/// never copied whole; the sink finds the word's end itself, in the same
/// pass over the bytes as its own work.
class WordSink {
public:
    /// Takes the word's bytes from the front of the \p count bytes at \p
    /// bytes (at least one), up to the first white space (IsWhiteSpace) or to
    /// the end, and answers how many it took. The first piece starts with
    /// the word's first byte.
    virtual std::size_t Take(const char* bytes, std::size_t count) = 0;

protected:
    ~WordSink() = default;
};

/// Clears the screen that `out` shows; the platform's own way to do it.
using ClearScreenFunction = void (*)(std::ostream& out);

class Console {
public:
    /// A console that reads lines and words from `in`, writes to `out` and
    /// takes key presses from `keys`; all three must outlive it. ClearScreen
    /// calls `clear_screen` on `out`, or writes nothing when it is null (the
    /// output is not a terminal).
    Console(std::istream& in, std::ostream& out, KeySource& keys,
            ClearScreenFunction clear_screen = nullptr)
        : in_(in), out_(out), keys_(keys), clear_screen_(clear_screen) {}

    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// The stream every line, prompt and result is written to.
    std::ostream& Out() { return out_; }

    /// Takes one key press without echo and without Enter and returns its
    /// (first) byte; with `shown`, stores there the text that echoes the whole
    /// key press. Throws EndOfInput when no more keys will come.
    char ReadKey(std::string* shown = nullptr);

    /// Clears the screen (and its scroll-back) when the console shows a
    /// terminal.
    void ClearScreen();

    /// Asks for any key, takes one and ends the line. Throws EndOfInput when no
    /// key came.
    void Pause();

    /// Takes any key without asking or showing anything (the farewell's
    /// wait). Throws EndOfInput when no key came.
    void WaitForAnyKey();

    /// Reads one non-blank character, skipping white space. Shows the prompt
    /// first when the read has to wait for input. Throws EndOfInput.
    char ReadCharacter();

    /// Reads one word (a run of non-blank characters). Shows the prompt first
    /// when the read has to wait for input. Throws EndOfInput.
    std::string ReadWord();

    /// Reads one word as ReadWord does and hands its bytes to \p sink, straight
    /// from the input's buffer: the same bytes, the same white space left in
    /// the input and the same stream state as `in >> word`. Costs a few
    /// instructions per byte; the dialog reads one word per edge typed.
    void ReadWord(WordSink& sink);

private:
    std::istream& in_;
    std::ostream& out_;
    KeySource& keys_;
    ClearScreenFunction clear_screen_;
};

#endif
