// The portable half of the console layer; see console.h.
#include "app/console.h"

#include "app/console_platform.h"

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// The handler that std::terminate ran before ours; ours hands over to it.
std::terminate_handler previous_terminate_handler = nullptr;

// An uncaught error ends the program through std::terminate, which does not
// flush std::cout. Reads no longer flush before taking characters that were
// typed or piped in ahead, so this shows what std::cout holds first: the
// output then ends where it did when every read flushed.
[[noreturn]] void FlushOutputThenTerminate() {
    std::cout.flush();
    if (previous_terminate_handler != nullptr) {
        previous_terminate_handler();
    }
    std::abort();
}

// The bytes that the standard extractors skip in the classic locale, which
// the program's streams keep.
bool IsWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Shows what std::cout holds unless std::cin has a non-blank character
// buffered, skipping the white space it has buffered on the way (the read
// that follows would skip it too). A prompt must be on the screen before a
// read waits for the user; a read that takes a character already typed or
// piped in does not wait. Flushing before every read, as a tied std::cin
// does, costs one write to the output per prompt: 62,001 of them for the
// largest directed graph the dialog accepts.
void ShowPromptIfInputMustWait() {
    std::streambuf* in = std::cin.rdbuf();
    while (in->in_avail() > 0) {
        if (!IsWhiteSpace(in->sgetc())) {
            return;
        }
        in->sbumpc();
    }
    std::cout.flush();
}

} // namespace

Console Console::ForStandardStreams() {
    console_platform::PrepareStandardStreams();
    // The standard streams keep buffers of their own instead of passing each
    // character through C's stdio. The console layer flushes std::cout before
    // it writes to the terminal itself.
    std::ios::sync_with_stdio(false);
    // The reads show the prompt themselves, only when they have to wait.
    std::cin.tie(nullptr);
    const std::terminate_handler previous = std::set_terminate(FlushOutputThenTerminate);
    if (previous != FlushOutputThenTerminate) {
        previous_terminate_handler = previous;
    }
    const KeyOrigin origin =
        console_platform::InputIsTerminal() ? KeyOrigin::Terminal : KeyOrigin::Stream;
    return Console(origin, nullptr, console_platform::OutputIsTerminal());
}

char Console::ReadKey() {
    if (origin_ == KeyOrigin::Stream) {
        return ReadCharacter();
    }
    int key;
    if (origin_ == KeyOrigin::Terminal) {
        key = console_platform::ReadTerminalKey();
    } else {
        // The prompt before a key read has no line end; show it first.
        std::cout.flush();
        key = source_->ReadKey();
    }
    if (key < 0) {
        throw EndOfInput{};
    }
    return static_cast<char>(key);
}

void Console::ClearScreen() {
    if (screen_is_terminal_) {
        std::cout.flush();
        console_platform::ClearTerminal();
    }
}

void Console::Pause() {
    if (origin_ == KeyOrigin::Terminal) {
        if (!console_platform::PauseTerminal()) {
            throw EndOfInput{};
        }
        return;
    }
    std::cout << console_platform::kPressAnyKey;
    ReadKey();
    std::cout << std::endl;
}

char ReadCharacter() {
    ShowPromptIfInputMustWait();
    char c;
    if (!(std::cin >> c)) {
        throw EndOfInput{};
    }
    return c;
}

std::string ReadWord() {
    ShowPromptIfInputMustWait();
    std::string word;
    if (!(std::cin >> word)) {
        throw EndOfInput{};
    }
    return word;
}
