// Browser console for the console layer, built with Emscripten. The page in
// web/ plays the terminal: it shows standard output in a terminal emulator and
// owns the keyboard, where it queues what is typed, unechoed. The program
// takes it through the object that the page puts on the module as
// `quorinConsole`:
//   readKey(kind, continued) resolves to the bytes typed in one go (one key
//       press, or more when text is pasted), or to null when no more will
//       come. `kind` says what the program waits for: "key" for a key read,
//       "line" for the keys of a line; `continued` is true when the program
//       waits for more of a line it has begun to read, so that the page can
//       count each read once.
// It returns a promise; Asyncify suspends the program until it settles, so the
// C++ side reads as if it blocked.
//
// The bytes become key presses and lines here, as on a POSIX terminal: a key
// read takes one key press and keeps the rest; a line read runs the line
// editor of line_editor.h over them, echoing through standard output, and
// leaves out the keys that are not text (arrows, function keys, control keys),
// which the page has no use for in a line.
//
// The page's switches are asked through `quorinSwitches` on the module:
//   showSteps()        true when the "Show steps" switch is on; asked at the
//                      start of each demonstration (ShowSteps).
#include "app/console_platform.h"
#include "app/line_editor.h"

#include <emscripten.h>

#include <cstddef>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

// What a read waits for; the numbers are AwaitPageTyped's.
enum class Awaiting { Key = 0, Line = 1, MoreOfLine = 2 };

// clang-format off
EM_ASYNC_JS(int, AwaitPageTyped, (int awaiting), {
    const bytes = await Module.quorinConsole.readKey(awaiting === 0 ? 'key' : 'line', awaiting === 2);
    if (bytes === null) {
        return -1;
    }
    Module.quorinTyped = bytes;
    return bytes.length;
});

EM_JS(void, TakePageTyped, (char* buffer), {
    HEAPU8.set(Module.quorinTyped, buffer);
    Module.quorinTyped = null;
});
// The page's "Show steps" switch, when the page has one (quorinSwitches);
// otherwise -1, and the command line decides.
EM_JS(int, AskPageShowSteps, (), {
    const switches = Module.quorinSwitches;
    return switches ? (switches.showSteps() ? 1 : 0) : -1;
});
// clang-format on

// Appends to `typed` what the page hands over next, once it has some. Returns
// false when no more will come.
bool AwaitTyped(Awaiting awaiting, std::string& typed) {
    const int count = AwaitPageTyped(static_cast<int>(awaiting));
    if (count < 0) {
        return false;
    }
    const std::size_t old_size = typed.size();
    typed.resize(old_size + static_cast<std::size_t>(count));
    if (count > 0) {
        TakePageTyped(&typed[old_size]);
    }
    return true;
}

// Shows the line editor's echo where the program's output goes, which is what
// the page's terminal shows.
void Echo(const std::string& text) {
    if (!text.empty()) {
        std::cout << text << std::flush;
    }
}

} // namespace

namespace console_platform {

// Lines edited from what was typed: first from what earlier reads left, then
// from what the page hands over, until Enter or Ctrl-D. A read that finds the
// line used up edits the next one; the console has shown the prompt first.
struct TerminalKeys::Input : public std::streambuf {
    std::string typed_ahead; // handed over by the page, not taken yet
    std::string line;        // the line the stream is reading
    LineEditor editor{LineEditingKeys{}, OtherKeys::LeftOut};

    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        Awaiting awaiting = Awaiting::Line;
        for (;;) {
            typed_ahead.erase(0, editor.Take(typed_ahead));
            Echo(editor.TakeEcho());
            if (editor.GetState() != LineEditor::State::Typing ||
                !AwaitTyped(awaiting, typed_ahead)) {
                break;
            }
            awaiting = Awaiting::MoreOfLine;
        }
        const bool input_ended = editor.GetState() == LineEditor::State::InputEnded;
        line = editor.TakeLine();
        if (input_ended || line.empty()) {
            return traits_type::eof();
        }
        setg(&line[0], &line[0], &line[0] + line.size());
        return traits_type::to_int_type(line[0]);
    }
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

KeyPress TerminalKeys::ReadKey(std::ostream& out) {
    out.flush();
    std::string& typed_ahead = input_->typed_ahead;
    while (typed_ahead.empty()) {
        if (!AwaitTyped(Awaiting::Key, typed_ahead)) {
            return {};
        }
    }
    return TakeKeyPress(typed_ahead);
}

std::streambuf* TerminalKeys::Lines() {
    return input_.get();
}

bool ShowSteps(bool from_command_line) {
    const int answer = AskPageShowSteps();
    return answer < 0 ? from_command_line : answer == 1;
}

void ClearTerminal(std::ostream& out) {
    out << kClearTerminal << std::flush;
}

} // namespace console_platform
