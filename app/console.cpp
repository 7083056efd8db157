// The portable half of the console layer; see console.h.
#include "app/console.h"

#include "app/key_notation.h"
#include "app/stream_areas.h"

#include <cassert>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Shows what `out` holds unless `in` has a non-blank character buffered,
// skipping the white space it has buffered on the way (the read that follows
// would skip it too). A prompt must be on the screen before a read waits for
// the user; a read that takes a character already typed or piped in does not
// wait, and flushing on every read would cost one write per prompt: tens of
// thousands for the largest graphs the dialog accepts.
void ShowPromptIfInputMustWait(std::istream& in, std::ostream& out) {
    std::streambuf* buffer = in.rdbuf();
    while (buffer->in_avail() > 0) {
        if (!IsWhiteSpace(std::char_traits<char>::to_char_type(buffer->sgetc()))) {
            return;
        }
        buffer->sbumpc();
    }
    out.flush();
}

// Skips the white space at the front of `buffer`'s get area; true when a
// non-blank byte follows in the area.
bool SkipBufferedWhiteSpace(std::streambuf& buffer) {
    const char* const start = StreamAreas::ReadNext(buffer);
    const char* const end = StreamAreas::ReadEnd(buffer);
    const char* p = start;
    while (p < end && IsWhiteSpace(*p)) {
        ++p;
    }
    StreamAreas::ReadSkip(buffer, p - start);
    return p < end;
}

// Hands `sink` the bytes at the front of `buffer`'s get area and takes from
// the area what it took; true when the word ended there (white space
// follows in the area).
bool TakeBufferedWordBytes(std::streambuf& buffer, WordSink& sink) {
    const char* const start = StreamAreas::ReadNext(buffer);
    const std::size_t available = static_cast<std::size_t>(StreamAreas::ReadEnd(buffer) - start);
    if (available == 0) {
        return false;
    }
    const std::size_t taken = sink.Take(start, available);
    assert(taken == available || IsWhiteSpace(start[taken]));
    StreamAreas::ReadSkip(buffer, static_cast<std::ptrdiff_t>(taken));
    return taken < available;
}

} // namespace

bool KeySource::Pause(std::ostream& out) {
    out << kPressAnyKey;
    if (ReadAnyKey(out).key < 0) {
        return false;
    }
    out << '\n';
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
    struct Gather : WordSink {
        std::string word;
        std::size_t Take(const char* bytes, std::size_t count) override {
            std::size_t length = 0;
            while (length < count && !IsWhiteSpace(bytes[length])) {
                ++length;
            }
            word.append(bytes, length);
            return length;
        }
    } gather;
    ReadWord(gather);
    return std::move(gather.word);
}

// As `in >> word` in the classic locale: skips white space, takes every byte
// up to the next white space or the end of input and leaves that white space
// in the stream; sets eofbit when the input ended, and failbit too when no
// byte was taken. The extractor would look the locale's character classes up
// and build a sentry for every word, and gather the word in a string; here
// the bytes are scanned where they lie in the stream's buffer.
void Console::ReadWord(WordSink& sink) {
    using Traits = std::char_traits<char>;
    if (!in_.good()) {
        ShowPromptIfInputMustWait(in_, out_);
        in_.setstate(std::ios_base::failbit);
        throw EndOfInput{};
    }
    if (in_.tie() != nullptr) {
        in_.tie()->flush();
    }
    std::streambuf& buffer = *in_.rdbuf();
    // The white space before the word. The prompt is shown once no
    // non-blank byte is buffered and the buffer has nothing more at hand,
    // right before the read that waits. A buffer without a get area hands
    // its bytes out one at a time.
    bool shown = false;
    while (!SkipBufferedWhiteSpace(buffer)) {
        if (!shown && buffer.in_avail() <= 0) {
            out_.flush();
            shown = true;
        }
        const Traits::int_type c = buffer.sgetc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in_.width(0);
            in_.setstate(std::ios_base::eofbit | std::ios_base::failbit);
            throw EndOfInput{};
        }
        if (StreamAreas::ReadNext(buffer) == StreamAreas::ReadEnd(buffer)) {
            if (!IsWhiteSpace(Traits::to_char_type(c))) {
                break;
            }
            buffer.sbumpc();
        }
    }
    // The word, piece by piece as the buffer refills.
    while (!TakeBufferedWordBytes(buffer, sink)) {
        const Traits::int_type c = buffer.sgetc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in_.setstate(std::ios_base::eofbit);
            break;
        }
        if (StreamAreas::ReadNext(buffer) == StreamAreas::ReadEnd(buffer)) {
            const char byte = Traits::to_char_type(c);
            if (IsWhiteSpace(byte)) {
                break;
            }
            buffer.sbumpc();
            sink.Take(&byte, 1);
        }
    }
    in_.width(0);
}
