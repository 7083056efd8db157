// Entry point of quorin-demos: the console over the process's standard
// streams, the program, and a clean end when an error reaches the top.
#include "app/command_line.h"
#include "app/console.h"
#include "app/console_platform.h"
#include "app/menu.h"
#include "containers/exception_info.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // The command line is read before anything else happens; a mistake in it
    // ends the program with status 2 and one line on standard error.
    const ParsedCommandLine command_line = ParseCommandLine(argc, argv);
    if (!command_line.error.empty()) {
        WriteUsageError(std::cerr, command_line.error);
        return 2;
    }
    const Options& options = command_line.options;
    console_platform::PrepareStandardStreams();
    if (options.help) {
        WriteUsage(std::cout);
        return 0;
    }
    if (options.version) {
        WriteVersion(std::cout);
        return 0;
    }
    // The standard streams keep buffers of their own instead of passing each
    // character through C's stdio, and the reads show the prompt themselves,
    // only when they have to wait, so std::cin is not tied to std::cout.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    // On a terminal, lines and keys come from one source, which keeps what
    // was typed ahead of a key read for the reads that follow.
    StreamKeys piped_keys(std::cin);
    console_platform::TerminalKeys terminal_keys;
    std::istream terminal_lines(terminal_keys.Lines());
    const bool on_terminal = console_platform::InputIsTerminal();
    KeySource& keys = on_terminal ? static_cast<KeySource&>(terminal_keys) : piped_keys;
    Console console(on_terminal ? terminal_lines : std::cin, std::cout, keys,
                    console_platform::OutputIsTerminal());
    // An error that reaches the top (memory exhausted while a graph is typed
    // in, for one) ends the program: what was written so far is shown, the
    // error goes to standard error as one line, and the status is 1. The key
    // reads have put the terminal's settings back by the time it gets here.
    try {
        return RunProgram(console, options);
    } catch (const ExceptionInfo& error) {
        std::cout.flush();
        std::cerr << "quorin-demos: " << error.Message << std::endl;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "quorin-demos: " << error.what() << std::endl;
    }
    return 1;
}
