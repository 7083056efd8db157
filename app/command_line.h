// The program's command line: the options it knows, how they are parsed and
// the usage text that lists them. Each option is one row of a table (see
// command_line.cpp), and the parser and the usage text both read that table,
// so an option is added in one place: a field of Options and a row.
#ifndef QUORIN_APP_COMMAND_LINE_H
#define QUORIN_APP_COMMAND_LINE_H

#include <cstddef>
#include <iosfwd>
#include <string>

/// What the command line asks for. Without options every field keeps its
/// default, and the program runs as it always has.
struct Options {
    bool help = false;       ///< --help: show the usage and end.
    bool version = false;    ///< --version: show the version and end.
    bool steps = false;      ///< --steps: show each algorithm's steps among its lines.
    std::string trace_file;  ///< --trace FILE: write the algorithms' steps to FILE as JSON.
    std::string dot_dir;     ///< --dot DIR: write a picture of each result into DIR.
    std::string record_file; ///< --record FILE: write what the input gives to FILE.
    std::string replay_file; ///< --replay FILE: take the input from FILE first.
};

/// One option: its name with the leading dashes, the name of its argument
/// (null for an option without one), one line of help, and how it sets
/// Options. An option with an argument is written `--name ARG` or
/// `--name=ARG`.
struct OptionSpec {
    const char* name;
    const char* argument;
    const char* help;
    void (*apply)(Options& options, const std::string& argument);
};

/// The outcome of parsing: the options, or the one line that tells what was
/// wrong (empty when nothing was).
struct ParsedCommandLine {
    Options options;
    std::string error;
};

/// Parses the arguments after the program's name against \p table (\p count
/// rows), as getopt_long does for long options: a unique beginning of an
/// option's name stands for it, and "--" ends the options. Stops at the
/// first unknown or ambiguous option, missing or empty argument, argument
/// given to an option without one, or argument that is not an option. Words
/// from the command line appear in the error with their control characters
/// in caret notation.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const OptionSpec* table,
                                   std::size_t count);

/// Parses against the program's own options.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

/// Writes the usage text: a synopsis, one line per option of the program and
/// how piped input is read.
void WriteUsage(std::ostream& out);

/// Writes "quorin-demos VERSION" as a line.
void WriteVersion(std::ostream& out);

/// Writes \p error and a hint to --help as one line, for standard error.
void WriteUsageError(std::ostream& out, const std::string& error);

#endif
