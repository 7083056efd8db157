// Text from outside the program (a path or an option as given, a line of a
// replayed file) made safe to show on a terminal.
#ifndef QUORIN_APP_SHOWN_TEXT_H
#define QUORIN_APP_SHOWN_TEXT_H

#include <string>

/// `text` for a one-line message: every control byte, tab and carriage return
/// included, in caret notation (a newline as ^J, an escape as ^[), so that
/// the message stays one line and nothing in it reaches the terminal as a
/// command. Other bytes are kept. O(length).
std::string ShownInMessage(const std::string& text);

/// The warning about a file of the session that could not be written, as one
/// line without its line end: "quorin-demos: cannot write PATH: REASON; " and
/// what the session does without it (\p consequence). PATH as
/// ShownInMessage shows it. O(length).
std::string CannotWriteWarning(const std::string& path, const std::string& reason,
                               const char* consequence);

/// A replayed line as the terminal's echo would have shown it typed: the
/// line end kept, every other control byte as TerminalEcho shows a key.
/// O(length).
std::string ShownAsTyped(const std::string& line);

#endif
