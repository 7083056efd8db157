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

/// Where key presses come from when they come neither from the terminal nor
/// from the input stream: in-process runs of the program supply their own.
class KeySource {
public:
    virtual ~KeySource() = default;
    /// Takes one key press and returns its byte (0 to 255), or -1 when no
    /// more keys will come.
    virtual int ReadKey() = 0;
};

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
    static Console Piped() { return Console(KeyOrigin::Stream, nullptr, false); }

    /// A console whose key reads come from `keys`, apart from the input
    /// stream, as a terminal's do; its screen clears write nothing. `keys`
    /// must outlive the console.
    static Console WithKeys(KeySource& keys) { return Console(KeyOrigin::Source, &keys, false); }

    /// Takes one key press without echo and without Enter and returns its
    /// (first) byte; a key that sends several bytes counts as one press.
    char ReadKey();

    /// Clears the screen and its scroll-back when standard output is a terminal.
    void ClearScreen();

    /// Writes "Press any key to continue . . . ", takes one key, ends the line. On a Windows
    /// console the command interpreter's "pause" does all three.
    void Pause();

private:
    enum class KeyOrigin { Stream, Terminal, Source };

    Console(KeyOrigin origin, KeySource* source, bool screen_is_terminal)
        : origin_(origin), source_(source), screen_is_terminal_(screen_is_terminal) {}

    KeyOrigin origin_;
    KeySource* source_; // used when origin_ is Source
    bool screen_is_terminal_;
};

/// Reads one non-blank character from std::cin, skipping white space. Shows
/// what std::cout holds first when the read has to wait for input.
char ReadCharacter();

/// Reads one word (a run of non-blank characters) from std::cin. Shows what
/// std::cout holds first when the read has to wait for input.
std::string ReadWord();

#endif
