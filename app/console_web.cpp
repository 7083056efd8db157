// Browser console for the console layer, built with Emscripten. The page in
// web/ plays the terminal: it shows standard output in a terminal emulator and
// owns the keyboard. The program asks it for input through two functions that
// the page puts on the module as `quorinConsole`:
//   readKey()          resolves to one key press (its first byte), unechoed;
//   readLine(capacity) resolves to at most `capacity` bytes of a line that the
//                      page edited with echo and Backspace until Enter
//                      (ending in '\n'), or to null when input has ended.
// Both return promises; Asyncify suspends the program until they settle, so
// the C++ side reads as if it blocked. Key reads bypass std::cin, as a
// terminal's raw reads do; line reads fill std::cin through PageLineBuffer.
#include "app/console_platform.h"

#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

namespace {

// clang-format off
EM_ASYNC_JS(int, AwaitPageKey, (), {
    return await Module.quorinConsole.readKey();
});

EM_ASYNC_JS(int, AwaitPageLine, (char* buffer, int capacity), {
    const bytes = await Module.quorinConsole.readLine(capacity);
    if (bytes === null) {
        return -1;
    }
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});
// clang-format on

/// An input buffer filled one edited line at a time by the page: what
/// std::cin reads in the browser. A read that finds it empty shows the prompt
/// and waits for the user's next line.
class PageLineBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        std::cout.flush();
        const int count = AwaitPageLine(buffer_, sizeof(buffer_));
        if (count <= 0) {
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + count);
        return traits_type::to_int_type(*gptr());
    }

private:
    char buffer_[1024];
};

/// The key source of the page: one key press, or -1 when no more will come.
int ReadPageKey() {
    std::cout.flush();
    const int key = AwaitPageKey();
    return key < 0 ? -1 : key & 0xff;
}

} // namespace

namespace console_platform {

void PrepareStandardStreams() {
    static PageLineBuffer page_lines;
    std::cin.rdbuf(&page_lines);
}

bool InputIsTerminal() {
    return true;
}

bool OutputIsTerminal() {
    return true;
}

int ReadTerminalKey() {
    return ReadPageKey();
}

void ClearTerminal() {
    // Home, clear the screen, clear the scroll-back, as on a POSIX terminal.
    static const char kClear[] = "\x1b[H\x1b[2J\x1b[3J";
    std::fwrite(kClear, 1, sizeof(kClear) - 1, stdout);
    std::fflush(stdout);
}

bool PauseTerminal() {
    std::cout << kPressAnyKey;
    if (ReadTerminalKey() < 0) {
        return false;
    }
    std::cout << std::endl;
    return true;
}

} // namespace console_platform
