// Windows console access for the console layer: single key presses through the
// C runtime's _getch, and the command interpreter's own "cls" and "pause".
// A stream counts as a terminal only when it is a real console: _isatty also
// says yes for other character devices such as NUL, from which no key can be
// read.
#include "app/console_platform.h"

#include <conio.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// True when the descriptor is open on a console window.
bool IsConsole(int descriptor) {
    if (!_isatty(descriptor)) {
        return false;
    }
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Runs a command of the command interpreter after showing what is pending on
// standard output, so the command's output comes after the program's.
void RunConsoleCommand(std::ostream& out, const char* command) {
    out.flush();
    std::fflush(stdout);
    std::system(command);
}

} // namespace

namespace console_platform {

void PrepareStandardStreams() {
    // In text mode the C runtime would turn CR LF into LF and end the input
    // at the first Ctrl-Z byte; binary mode hands std::cin every byte, as on
    // POSIX. Standard output stays in text mode: lines end in CR LF here.
    if (!InputIsTerminal()) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
}

bool InputIsTerminal() {
    return IsConsole(_fileno(stdin));
}

bool OutputIsTerminal() {
    return IsConsole(_fileno(stdout));
}

// The console keeps what is typed during a key read in its own input buffer,
// and its line input shows each key when a line read takes it, so nothing
// here keeps bytes for later: the line reads are std::cin's own.
struct TerminalKeys::Input {};

TerminalKeys::TerminalKeys() : input_(new Input) {}

TerminalKeys::~TerminalKeys() = default;

std::streambuf* TerminalKeys::Lines() {
    return std::cin.rdbuf();
}

KeyPress TerminalKeys::ReadKey(std::ostream& out) {
    out.flush();
    std::fflush(stdout);
    // _getwch gives the character itself, whatever the console's code pages;
    // it is shown in the output code page, in as many bytes as that takes.
    wchar_t typed[2] = {static_cast<wchar_t>(_getwch()), 0};
    if (typed[0] == WEOF) {
        return {};
    }
    // Arrows, function keys and the like arrive as two codes, 0 or 0xE0 and
    // then the key's own code; the second one belongs to the same press. Such
    // a key has no character to show.
    if (typed[0] == 0x00 || typed[0] == 0xE0) {
        _getwch();
        return {static_cast<int>(typed[0]), std::string()};
    }
    int length = 1;
    if (typed[0] >= 0xD800 && typed[0] < 0xDC00) {
        // A character beyond the basic plane comes as two halves.
        typed[1] = static_cast<wchar_t>(_getwch());
        length = 2;
    }
    char bytes[16];
    const int count = WideCharToMultiByte(GetConsoleOutputCP(), 0, typed, length, bytes,
                                          sizeof bytes, nullptr, nullptr);
    if (count <= 0) {
        return {'?', "?"};
    }
    return {static_cast<unsigned char>(bytes[0]),
            TerminalEcho(std::string_view(bytes, static_cast<std::size_t>(count)))};
}

bool TerminalKeys::Pause(std::ostream& out) {
    // The command prints kPressAnyKey, waits for a key and ends the line.
    RunConsoleCommand(out, "pause");
    return true;
}

bool ShowSteps(bool from_command_line) {
    return from_command_line;
}

void ClearTerminal(std::ostream& out) {
    RunConsoleCommand(out, "cls");
}

} // namespace console_platform
