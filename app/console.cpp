// The portable half of the console layer; see console.h.
#include "app/console.h"

#include "app/key_notation.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace {

// The bytes that the standard extractors skip in the classic locale, which
// the program's streams keep.
bool IsWhiteSpace(int c) {
    // '\t', '\n', '\v', '\f' and '\r' are the codes 9 to 13.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Shows what `out` holds unless `in` has a non-blank character buffered,
// skipping the white space it has buffered on the way (the read that follows
// would skip it too). A prompt must be on the screen before a read waits for
// the user; a read that takes a character already typed or piped in does not
// wait, and flushing on every read would cost one write per prompt: tens of
// thousands for the largest graphs the dialog accepts.
void ShowPromptIfInputMustWait(std::istream& in, std::ostream& out) {
    std::streambuf* buffer = in.rdbuf();
    while (buffer->in_avail() > 0) {
        if (!IsWhiteSpace(buffer->sgetc())) {
            return;
        }
        buffer->sbumpc();
    }
    out.flush();
}

// Extracts a word as `in >> word` does in the classic locale: skips white
// space, takes every byte up to the next white space or the end of input and
// leaves that white space in the stream; sets eofbit when the input ended,
// and failbit too when no byte was taken. Works on the stream buffer
// directly: the extractor looks the locale's character classes up and builds
// a sentry on every call, which the dialog would pay once per edge word.
bool ExtractWord(std::istream& in, std::string& word) {
    if (!in.good()) {
        in.setstate(std::ios_base::failbit);
        return false;
    }
    if (in.tie() != nullptr) {
        in.tie()->flush();
    }
    std::streambuf* buffer = in.rdbuf();
    using Traits = std::char_traits<char>;
    int c = buffer->sgetc();
    while (c != Traits::eof() && IsWhiteSpace(c)) {
        c = buffer->snextc();
    }
    // Bytes are gathered in a small array and appended to the word in runs.
    word.clear();
    char run[32];
    std::size_t length = 0;
    while (c != Traits::eof() && !IsWhiteSpace(c)) {
        run[length++] = Traits::to_char_type(c);
        if (length == sizeof(run)) {
            word.append(run, length);
            length = 0;
        }
        c = buffer->snextc();
    }
    word.append(run, length);
    in.width(0);
    if (c == Traits::eof()) {
        in.setstate(word.empty() ? std::ios_base::eofbit | std::ios_base::failbit
                                 : std::ios_base::eofbit);
    }
    return !word.empty();
}

} // namespace

bool KeySource::Pause(std::ostream& out) {
    out << kPressAnyKey;
    if (ReadAnyKey(out).key < 0) {
        return false;
    }
    out << std::endl;
    return true;
}

KeyPress StreamKeys::ReadKey(std::ostream& out) {
    ShowPromptIfInputMustWait(in_, out);
    char c;
    if (!(in_ >> c)) {
        return {};
    }
    // A recording writes a blank key in caret notation (key_notation.h); it
    // is echoed as the terminal showed it when it was recorded.
    if (c == '^') {
        const int key = KeyAfterCaret(in_.peek());
        if (key >= 0) {
            in_.ignore();
            return {key, TerminalEcho(std::string(1, static_cast<char>(key)))};
        }
    }
    return {static_cast<unsigned char>(c), std::string(1, c)};
}

char Console::ReadKey(std::string* shown) {
    KeyPress press = keys_.ReadKey(out_);
    if (press.key < 0) {
        throw EndOfInput{};
    }
    if (shown != nullptr) {
        *shown = std::move(press.shown);
    }
    return static_cast<char>(press.key);
}

void Console::ClearScreen() {
    if (clear_screen_ != nullptr) {
        clear_screen_(out_);
    }
}

void Console::Pause() {
    if (!keys_.Pause(out_)) {
        throw EndOfInput{};
    }
}

void Console::WaitForAnyKey() {
    if (keys_.ReadAnyKey(out_).key < 0) {
        throw EndOfInput{};
    }
}

char Console::ReadCharacter() {
    ShowPromptIfInputMustWait(in_, out_);
    char c;
    if (!(in_ >> c)) {
        throw EndOfInput{};
    }
    return c;
}

std::string Console::ReadWord() {
    std::string word;
    ReadWord(word);
    return word;
}

void Console::ReadWord(std::string& word) {
    ShowPromptIfInputMustWait(in_, out_);
    if (!ExtractWord(in_, word)) {
        throw EndOfInput{};
    }
}
