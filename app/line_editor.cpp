#include "app/line_editor.h"

#include "app/key_bytes.h"

#include <utility>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Keys that go into a line when other keys are left out: characters, Tab
// included, but no control character, C1 control (U+0080 to U+009F, C2 80 to
// C2 9F in UTF-8) or escape sequence.
bool IsText(std::string_view key) {
    const unsigned char first = static_cast<unsigned char>(key[0]);
    if (first == '\t') {
        return true;
    }
    if (IsControlByte(first)) {
        return false;
    }
    return !(first == 0xc2 && key.size() > 1 && static_cast<unsigned char>(key[1]) < 0xa0);
}

} // namespace

std::size_t LineEditor::Take(std::string_view typed) {
    std::size_t taken = 0;
    while (taken < typed.size() && state_ == State::Typing) {
        const std::string_view rest = typed.substr(taken);
        const std::size_t length = other_ == OtherKeys::Typed ? 1 : FirstKey(rest).length;
        TakeKey(rest.substr(0, length));
        taken += length;
    }
    return taken;
}

std::string LineEditor::TakeLine() {
    std::string line;
    line.swap(line_);
    state_ = State::Typing;
    return line;
}

std::string LineEditor::TakeEcho() {
    std::string echo;
    echo.swap(echo_);
    return echo;
}

void LineEditor::TakeKey(std::string_view key) {
    const unsigned char first = static_cast<unsigned char>(key[0]);
    if (key.size() == 1) {
        if (first == '\r' || first == '\n') {
            line_ += '\n';
            echo_ += '\n';
            state_ = State::LineEnded;
            return;
        }
        if (IsKey(first, keys_.end)) {
            // As in line mode: at the start of a line the input ends,
            // otherwise the line goes as it is, without a line end.
            state_ = line_.empty() ? State::InputEnded : State::LineEnded;
            return;
        }
        if (IsKey(first, keys_.erase) || first == 0x7f || first == '\b') {
            EraseCharacter();
            return;
        }
        if (IsKey(first, keys_.kill)) {
            while (!line_.empty()) {
                EraseCharacter();
            }
            return;
        }
        if (IsKey(first, keys_.word_erase)) {
            while (!line_.empty() && IsBlank(line_.back())) {
                EraseCharacter();
            }
            while (!line_.empty() && !IsBlank(line_.back())) {
                EraseCharacter();
            }
            return;
        }
    }
    if (other_ == OtherKeys::LeftOut && !IsText(key)) {
        return;
    }
    line_ += key;
    if (first == '\t') {
        echo_ += ' ';
    } else {
        echo_ += TerminalEcho(key);
    }
}

void LineEditor::EraseCharacter() {
    if (line_.empty()) {
        return;
    }
    // A UTF-8 character goes whole; a control byte was shown as two
    // characters.
    while (line_.size() > 1 && (static_cast<unsigned char>(line_.back()) & 0xc0) == 0x80) {
        line_.pop_back();
    }
    const unsigned char last = static_cast<unsigned char>(line_.back());
    const int width = IsControlByte(last) && last != '\t' ? 2 : 1;
    line_.pop_back();
    for (int i = 0; i < width; ++i) {
        echo_ += "\b \b";
    }
}
