// The platform-specific half of the console layer. One source file per
// platform implements it (console_posix.cpp, console_win32.cpp,
// console_web.cpp); nothing else in the program touches a platform header.
#ifndef QUORIN_APP_CONSOLE_PLATFORM_H
#define QUORIN_APP_CONSOLE_PLATFORM_H

#include "app/console.h"

#include <iosfwd>
#include <memory>

namespace console_platform {

/// Readies the process's standard streams, once, before anything is read:
/// where standard input is not a terminal, every byte of it must reach
/// std::cin unchanged, as it does on POSIX. Calling it again changes nothing.
void PrepareStandardStreams();

/// True when standard input is an interactive terminal.
bool InputIsTerminal();

/// True when standard output is an interactive terminal.
bool OutputIsTerminal();

/// Key presses read from the terminal on standard input, without echo and
/// without Enter, taken exactly as the terminal sends them (Enter as a
/// carriage return, a character of several bytes or an escape sequence as one
/// press). Reads the terminal directly, so nothing buffered in a stream is
/// taken. The terminal's settings are as before whenever a read returns, and
/// are put back when a signal ends the program in the middle of one.
///
/// Lines() is the buffer for the stream reads from the same terminal. What is
/// typed while a key is awaited, beyond the key, is neither hidden nor lost:
/// the next key read takes it, or the next line read shows it as the start of
/// its line, which the user can still edit before Enter.
class TerminalKeys : public KeySource {
public:
    TerminalKeys();
    ~TerminalKeys() override;
    TerminalKeys(const TerminalKeys&) = delete;
    TerminalKeys& operator=(const TerminalKeys&) = delete;

    KeyPress ReadKey(std::ostream& out) override;
#ifdef _WIN32
    /// The console's own "pause", in its own words.
    bool Pause(std::ostream& out) override;
#endif

    /// The stream buffer that reads lines from the terminal; it lives as long
    /// as the key source.
    std::streambuf* Lines();

private:
    struct Input;
    std::unique_ptr<Input> input_;
};

/// Whether the demonstration about to start shows its algorithm's steps,
/// asked at the start of each one. A terminal answers \p from_command_line
/// (--steps) for the whole session; the page answers from its "Show steps"
/// switch as it is set now, so that switching it needs no new session. One
/// call into the page there, nothing elsewhere.
bool ShowSteps(bool from_command_line);

/// Shows what `out` holds, then clears the terminal's screen and scroll-back
/// and moves the cursor home. The console's ClearScreenFunction where
/// standard output is a terminal.
void ClearTerminal(std::ostream& out);

} // namespace console_platform

#endif
