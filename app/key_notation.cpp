/*
 * Converts key codes to caret notation for recordings and reads the letter after a caret back into
 * a key.
 */
#include "app/key_notation.h"

std::string RecordedKey(int key) {
    if (key < 0x20 || key == 0x7f) {
        return {'^', static_cast<char>(key ^ 0x40)};
    }
    if (key == ' ') {
        return "^ ";
    }
    return std::string(1, static_cast<char>(key));
}

int KeyAfterCaret(int next) {
    // Reverses RecordedKey: '@' gives 0 and '?' gives 0x7f.
    if ((next >= '@' && next <= '_') || next == '?') {
        return next ^ 0x40;
    }
    return next == ' ' ? ' ' : -1;
}
