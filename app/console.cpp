// The portable half of the console layer; see console.h.
#include "app/console.h"

#include "app/console_platform.h"

#include <iostream>

Console Console::ForStandardStreams() {
    console_platform::PrepareStandardStreams();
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
    char c;
    if (!(std::cin >> c)) {
        throw EndOfInput{};
    }
    return c;
}

std::string ReadWord() {
    std::string word;
    if (!(std::cin >> word)) {
        throw EndOfInput{};
    }
    return word;
}
