#include "app/key_bytes.h"

namespace {

// The longest control sequence taken as one key; a longer one is cut there.
constexpr std::size_t kLongestControlSequence = 34;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

} // namespace

KeySpan FirstKey(std::string_view bytes) {
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (first == 0x1b) {
        if (bytes.size() < 2) {
            return {1, false};
        }
        if (bytes[1] == '[') {
            // Control sequence: parameter bytes up to a final byte in 0x40-0x7E.
            for (std::size_t i = 2; i < bytes.size() && i < kLongestControlSequence; ++i) {
                const unsigned char byte = static_cast<unsigned char>(bytes[i]);
                if (byte >= 0x40 && byte <= 0x7e) {
                    return {i + 1, true};
                }
            }
            if (bytes.size() >= kLongestControlSequence) {
                return {kLongestControlSequence, true};
            }
            return {bytes.size(), false};
        }
        if (bytes[1] == 'O') {
            // SS3: one more byte names the key (F1 to F4, keypad keys).
            return bytes.size() < 3 ? KeySpan{2, false} : KeySpan{3, true};
        }
        return {2, true};
    }
    const std::size_t continuation = first >= 0xf0 && first <= 0xf7   ? 3
                                     : first >= 0xe0 && first <= 0xef ? 2
                                     : first >= 0xc0 && first <= 0xdf ? 1
                                                                      : 0;
    std::size_t length = 1;
    while (length <= continuation && length < bytes.size() && IsContinuationByte(bytes[length])) {
        ++length;
    }
    // A character cut short by a byte that cannot go on with it is complete
    // as far as it goes; one cut short by the end of the bytes may go on.
    return {length, length > continuation || length < bytes.size()};
}

KeyPress TakeKeyPress(std::string& typed) {
    const std::size_t length = FirstKey(typed).length;
    KeyPress press{static_cast<unsigned char>(typed[0]),
                   TerminalEcho(std::string_view(typed).substr(0, length))};
    typed.erase(0, length);
    return press;
}

std::string TerminalEcho(std::string_view key) {
    std::string shown;
    shown.reserve(key.size());
    for (char c : key) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (IsControlByte(byte) && byte != '\r' && byte != '\t') {
            shown += '^';
            shown += static_cast<char>(byte ^ 0x40);
        } else {
            shown += c;
        }
    }
    return shown;
}
