// The console layer: everything the screens need from the console besides
// writing to std::cout. Key reads come straight from the terminal when standard
// input is one, and from the standard input stream otherwise; the screen is
// cleared only when standard output is a terminal. Standard input running out
// is reported by throwing EndOfInput, which only the program's top level
// catches, so every graph and container is released on the way out.
#ifndef QUORIN_APP_CONSOLE_H
#define QUORIN_APP_CONSOLE_H

#include <string>

/// Thrown by every read that finds standard input ended or failed.
struct EndOfInput {};

class Console {
public:
    /// A console for the process's own standard streams: key reads and screen
    /// clears use the terminal where the stream is one. Sets the streams up
    /// once, before any input or output: std::cin and std::cout keep their
    /// own buffers, unsynchronised with C's stdio, and std::cin is not tied
    /// to std::cout (the reads below show the prompt themselves); an uncaught
    /// error flushes std::cout before the program ends.
    static Console ForStandardStreams();

    /// A console whose key reads take the next non-blank character of std::cin
    /// and whose screen clears write nothing: the rules for piped input, used
    /// by in-process runs of the program.
    static Console Piped() { return Console(false, false); }

    /// Takes one key press without echo and without Enter and returns its
    /// (first) byte; a key that sends several bytes counts as one press.
    char ReadKey();

    /// Clears the screen and its scroll-back when standard output is a terminal.
    void ClearScreen();

    /// Writes "Press any key to continue . . . ", takes one key, ends the line.
    void Pause();

private:
    Console(bool keys_from_terminal, bool screen_is_terminal)
        : keys_from_terminal_(keys_from_terminal), screen_is_terminal_(screen_is_terminal) {}

    bool keys_from_terminal_;
    bool screen_is_terminal_;
};

/// Reads one non-blank character from std::cin, skipping white space. Shows
/// what std::cout holds first when the read has to wait for input.
char ReadCharacter();

/// Reads one word (a run of non-blank characters) from std::cin. Shows what
/// std::cout holds first when the read has to wait for input.
std::string ReadWord();

#endif
