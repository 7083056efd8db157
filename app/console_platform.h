// The platform-specific half of the console layer. One source file per
// platform implements it (console_posix.cpp, console_win32.cpp); nothing else
// in the program touches a platform header.
#ifndef QUORIN_APP_CONSOLE_PLATFORM_H
#define QUORIN_APP_CONSOLE_PLATFORM_H

namespace console_platform {

/// True when standard input is an interactive terminal.
bool InputIsTerminal();

/// True when standard output is an interactive terminal.
bool OutputIsTerminal();

/// Shows what std::cout holds, then takes one key press from the terminal
/// without echo and without Enter and returns its first byte (0 to 255), or -1 when the terminal
/// has no more input. Reads the terminal directly, so nothing buffered in std::cin is taken. The
/// terminal's settings are as before when it returns.
int ReadTerminalKey();

/// Clears the terminal's screen and scroll-back and moves the cursor home.
void ClearTerminal();

} // namespace console_platform

#endif
