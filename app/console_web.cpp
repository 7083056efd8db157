// Browser console for the console layer, built with Emscripten. The page in
// web/ plays the terminal: it shows standard output in a terminal emulator and
// owns the keyboard. The program asks it for input through two functions that
// the page puts on the module as `quorinConsole`:
//   readKey()          resolves to the bytes of one key press, unechoed (an
//                      arrow key or a character of several bytes is one
//                      press);
//   readLine(capacity) resolves to at most `capacity` bytes of a line that the
//                      page edited with echo and Backspace until Enter
//                      (ending in '\n'), or to null when input has ended.
// Both return promises; Asyncify suspends the program until they settle, so
// the C++ side reads as if it blocked. Key reads bypass the line stream, as a
// terminal's raw reads do; line reads go through PageLineBuffer, the stream
// buffer of TerminalKeys::Lines().
//
// The page's switches are asked through `quorinSwitches` on the module:
//   showSteps()        true when the "Show steps" switch is on; asked at the
//                      start of each demonstration (ShowSteps).
#include "app/console_platform.h"

#include <emscripten.h>

#include <ostream>
#include <streambuf>
#include <string>

namespace {

// clang-format off
EM_ASYNC_JS(int, AwaitPageKey, (char* buffer, int capacity), {
    const bytes = await Module.quorinConsole.readKey();
    if (bytes === null) {
        return -1;
    }
    const count = Math.min(bytes.length, capacity);
    HEAPU8.set(bytes.subarray(0, count), buffer);
    return count;
});

EM_ASYNC_JS(int, AwaitPageLine, (char* buffer, int capacity), {
    const bytes = await Module.quorinConsole.readLine(capacity);
    if (bytes === null) {
        return -1;
    }
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});
// The page's "Show steps" switch, when the page has one (quorinSwitches);
// otherwise -1, and the command line decides.
EM_JS(int, AskPageShowSteps, (), {
    const switches = Module.quorinSwitches;
    return switches ? (switches.showSteps() ? 1 : 0) : -1;
});
// clang-format on

/// An input buffer filled one edited line at a time by the page: what the
/// console's line reads take in the browser. A read that finds it empty
/// waits for the user's next line; the console has shown the prompt first.
class PageLineBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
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

} // namespace

namespace console_platform {

// The page edits lines itself, so a key read never takes more than its key
// and nothing is kept between reads.
struct TerminalKeys::Input {
    PageLineBuffer lines;
};

void PrepareStandardStreams() {
    // The page hands over bytes unchanged.
}

bool InputIsTerminal() {
    return true;
}

bool OutputIsTerminal() {
    return true;
}

TerminalKeys::TerminalKeys() : input_(new Input) {}

TerminalKeys::~TerminalKeys() = default;

int TerminalKeys::ReadKey(std::ostream& out) {
    std::string shown;
    return ReadKeyShown(out, shown);
}

// The key is its first byte; the whole key is shown, as a terminal's key read
// shows an arrow key or a character of several bytes.
int TerminalKeys::ReadKeyShown(std::ostream& out, std::string& shown) {
    out.flush();
    char bytes[32];
    const int count = AwaitPageKey(bytes, sizeof(bytes));
    if (count <= 0) {
        shown.clear();
        return -1;
    }
    shown = TerminalEcho(std::string(bytes, static_cast<std::size_t>(count)));
    return static_cast<unsigned char>(bytes[0]);
}

bool TerminalKeys::Pause(std::ostream& out) {
    return KeySource::Pause(out);
}

std::streambuf* TerminalKeys::Lines() {
    return &input_->lines;
}

bool ShowSteps(bool from_command_line) {
    const int answer = AskPageShowSteps();
    return answer < 0 ? from_command_line : answer == 1;
}

void ClearTerminal(std::ostream& out) {
    // Home, clear the screen, clear the scroll-back, as on a POSIX terminal.
    out << "\x1b[H\x1b[2J\x1b[3J" << std::flush;
}

} // namespace console_platform
