// The bytes of key presses as a terminal sends them, and what a terminal
// shows for them: which bytes make one key press, the echo of a key in caret
// notation, and the sequence that clears a terminal. Portable: the console's
// platform files build their key reads on it.
#ifndef QUORIN_APP_KEY_BYTES_H
#define QUORIN_APP_KEY_BYTES_H

#include <cstddef>
#include <string>
#include <string_view>

/// One key press as the program takes it.
struct KeyPress {
    /// The key's first byte, 0 to 255, which is what the program acts on; -1
    /// when no more keys will come.
    int key = -1;
    /// The text that echoes the whole key press.
    std::string shown;
};

/// How many bytes at the start of some typed bytes make one key press.
struct KeySpan {
    std::size_t length;
    /// False when the key may go on in bytes that have not arrived yet.
    bool complete;
};

/// The key press at the start of `bytes` (not empty): an escape sequence
/// (arrows, function keys, Alt with a key), a UTF-8 character, or a single
/// byte. A control sequence ends at its final byte or after 34 bytes. Looks
/// at no more than those bytes.
KeySpan FirstKey(std::string_view bytes);

/// Takes the first key press off the front of `typed` (not empty), as far as
/// it has arrived, and returns it with its echo. Costs the length of `typed`.
KeyPress TakeKeyPress(std::string& typed);

/// The text that echoes a key press read from a terminal, given the key's
/// bytes: a printable or multi-byte character as it is, Enter (a carriage
/// return) and Tab as they are, and every other control byte in caret
/// notation (^S, or ^[ for the start of an escape sequence), as a terminal
/// echoes them in line mode, so that the echo never moves the cursor
/// backwards or changes the terminal's state. Costs the key's length.
std::string TerminalEcho(std::string_view key);

/// True for a byte that a terminal echoes in caret notation, Tab included.
inline bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

/// What clears a terminal of the usual kind (VT100 and its descendants,
/// xterm.js among them): cursor home, clear the screen, clear the
/// scroll-back.
inline constexpr char kClearTerminal[] = "\x1b[H\x1b[2J\x1b[3J";

#endif
