// The platform-specific half of the console layer. One source file per
// platform implements it (console_posix.cpp, console_win32.cpp); nothing else
// in the program touches a platform header.
#ifndef QUORIN_APP_CONSOLE_PLATFORM_H
#define QUORIN_APP_CONSOLE_PLATFORM_H

#include "app/console.h"

#include <iosfwd>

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
/// without Enter. Reads the terminal directly, so nothing buffered in std::cin
/// is taken. The terminal's settings are as before whenever a read returns,
/// and are put back when a signal ends the program in the middle of one.
class TerminalKeys : public KeySource {
public:
    int ReadKey(std::ostream& out) override;
    bool Pause(std::ostream& out) override;
};

/// Shows what `out` holds, then clears the terminal's screen and scroll-back
/// and moves the cursor home.
void ClearTerminal(std::ostream& out);

} // namespace console_platform

#endif
