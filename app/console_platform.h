// The platform-specific half of the console layer. One source file per
// platform implements it (console_posix.cpp, console_win32.cpp); nothing else
// in the program touches a platform header.
#ifndef QUORIN_APP_CONSOLE_PLATFORM_H
#define QUORIN_APP_CONSOLE_PLATFORM_H

namespace console_platform {

/// The words in which the console asks for any key before it goes on.
inline constexpr char kPressAnyKey[] = "Press any key to continue . . . ";

/// Readies the standard streams for the program, once, before anything is read: where
/// standard input is not a terminal, every byte of it must reach std::cin unchanged, as it
/// does on POSIX. Calling it again changes nothing.
void PrepareStandardStreams();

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

/// Shows what std::cout holds, asks for any key in the terminal's own way (kPressAnyKey), waits
/// for one key press and ends the line. Returns false, leaving the line open, when the terminal
/// has no more input.
bool PauseTerminal();

} // namespace console_platform

#endif
