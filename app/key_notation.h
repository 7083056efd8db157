// How a session file writes a key press. Key reads under the rules for piped
// input take the next non-blank byte, so a blank key (Enter, Space, Tab,
// Ctrl-J, Ctrl-K, Ctrl-L) written as itself would be skipped by a replay.
// A recording therefore writes every control key in caret notation, as a
// terminal shows it (Enter as ^M, Tab as ^I, Escape as ^[), and Space as a
// caret followed by a space; the key reads of a replay, piped or through
// --replay, take each such form as the one key it stands for.
#ifndef QUORIN_APP_KEY_NOTATION_H
#define QUORIN_APP_KEY_NOTATION_H

#include <string>

/// The text a recording holds for a key press whose (first) byte is `key`,
/// 0 to 255: "^@" to "^_" for the bytes 0 to 31, "^?" for 127, "^ " for a
/// space, and any other byte as itself. O(1).
std::string RecordedKey(int key);

/// The key that a caret followed by the byte `next` stands for: the control
/// byte of caret notation for '@' to '_' and '?', a space for ' ', or -1 when
/// `next` (also -1, the end of input) completes no such form, and the caret
/// is a key of its own. O(1).
int KeyAfterCaret(int next);

#endif
