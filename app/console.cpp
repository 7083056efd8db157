// The portable half of the console layer; see console.h.
#include "app/console.h"

#include "app/console_platform.h"

#include <iostream>

Console Console::ForStandardStreams() {
    console_platform::PrepareStandardStreams();
    return Console(console_platform::InputIsTerminal(), console_platform::OutputIsTerminal());
}

char Console::ReadKey() {
    if (!keys_from_terminal_) {
        return ReadCharacter();
    }
    int key = console_platform::ReadTerminalKey();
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
    if (keys_from_terminal_) {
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
