/*
 * Parses the program's long options against a table whose rows each hold a name, an optional
 * argument name, a help line and a function that sets one field of Options, and writes the usage,
 * version and error lines. ParseCommandLine walks the arguments once, splits each word at its
 * first '=', resolves the name through FindOption and calls the row's apply. The first fault stops
 * the walk and leaves its message in the error field, with the options set so far. WriteUsage
 * reads the same table, so the rows' order is the order of the help lines.
 */
#include "app/command_line.h"

#include "app/shown_text.h"

#include <cstring>
#include <iterator>
#include <ostream>

namespace {

// Each lambda captures nothing, so it converts to the plain function pointer that apply holds; one
// with an argument stores the word unchanged.
const OptionSpec kOptions[] = {
    {"--steps", nullptr, "show the algorithms' steps, each on a line starting with '  | '",
     [](Options& options, const std::string&) { options.steps = true; }},
    {"--trace", "FILE", "write the algorithms' steps to FILE as JSON Lines",
     [](Options& options, const std::string& file) { options.trace_file = file; }},
    {"--dot", "DIR", "write a Graphviz picture of each result into DIR",
     [](Options& options, const std::string& dir) { options.dot_dir = dir; }},
    {"--record", "FILE", "write every key and line the program takes to FILE",
     [](Options& options, const std::string& file) { options.record_file = file; }},
    {"--replay", "FILE", "take input from FILE first, shown as typed, then as usual",
     [](Options& options, const std::string& file) { options.replay_file = file; }},
    {"--help", nullptr, "show this help and exit",
     [](Options& options, const std::string&) { options.help = true; }},
    {"--version", nullptr, "show the program's name and version and exit",
     [](Options& options, const std::string&) { options.version = true; }},
};

// The row that \p name (with its dashes) stands for in \p table: the row of
// that name, or else the one row whose name it begins, as getopt_long takes
// an unambiguous abbreviation. Null when there is none; \p error then says
// why.
const OptionSpec* FindOption(const std::string& name, const OptionSpec* table, std::size_t count,
                             std::string& error) {
    const OptionSpec* found = nullptr;
    std::string candidates;
    int matches = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // An exact name wins at once, even when it also begins a longer row's name.
        if (name == table[i].name) {
            return &table[i];
        }
        // A prefix test over the typed name's length: "--st" begins only "--steps" and resolves to
        // it, while "--r" begins both "--record" and "--replay".
        if (std::strncmp(table[i].name, name.c_str(), name.size()) == 0) {
            found = &table[i];
            candidates += std::string(" '") + table[i].name + "'";
            ++matches;
        }
    }
    // Every matching row is listed in table order, so "--r" reports " '--record' '--replay'".
    if (matches > 1) {
        error = "option '" + ShownInMessage(name) + "' is ambiguous; possibilities:" + candidates;
        return nullptr;
    }
    // With no match, found is still null, so the null return carries this message.
    if (matches == 0) {
        error = "unknown option '" + ShownInMessage(name) + "'";
    }
    return found;
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const OptionSpec* table,
                                   std::size_t count) {
    ParsedCommandLine parsed;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // "--" ends the options; the program takes no other arguments.
        if (!options_ended && word == "--") {
            options_ended = true;
            continue;
        }
        // Words shorter than three bytes or not starting with "--" are refused: "-s" counts as an
        // unknown option and "foo" as an unexpected argument; after "--" every word is unexpected.
        if (options_ended || word.size() < 3 || word.compare(0, 2, "--") != 0) {
            const bool option_like = !options_ended && !word.empty() && word[0] == '-';
            parsed.error = (option_like ? "unknown option '" : "unexpected argument '") +
                           ShownInMessage(word) + "'";
            return parsed;
        }
        // "--name=ARG" carries its argument; "--name ARG" takes the next word.
        const std::size_t equals = word.find('=');
        // Without '=', equals is npos and substr takes the whole word as the name.
        const OptionSpec* option = FindOption(word.substr(0, equals), table, count, parsed.error);
        if (option == nullptr) {
            return parsed;
        }
        // The row's full name, so a fault after typing "--tr" reports "--trace".
        const std::string name = option->name;
        std::string argument;
        if (option->argument == nullptr) {
            if (equals != std::string::npos) {
                parsed.error = "option '" + name + "' takes no argument";
                return parsed;
            }
        } else if (equals != std::string::npos) {
            argument = word.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next word is taken whatever it looks like: "--trace --steps" sets trace_file to
            // "--steps".
            argument = argv[++i];
        } else {
            parsed.error = "option '" + name + "' needs an argument " + option->argument;
            return parsed;
        }
        // Every argument names a file or a folder: an empty one (an unset
        // variable in a script) would quietly turn the option off.
        if (option->argument != nullptr && argument.empty()) {
            parsed.error = "option '" + name + "' needs a non-empty argument " + option->argument;
            return parsed;
        }
        option->apply(parsed.options, argument);
    }
    return parsed;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    return ParseCommandLine(argc, argv, kOptions, std::size(kOptions));
}

void WriteUsage(std::ostream& out) {
    out << "Usage: quorin-demos [OPTION]...\n"
           "Demonstrates four graph algorithms on graphs typed in at the console.\n"
           "\n"
           "Options:\n";
    // The names (with their argument) stand in one column as wide as the widest.
    std::size_t width = 0;
    // The widest entry is "--record FILE" or "--replay FILE", 13 bytes, so width is 13.
    for (const OptionSpec& option : kOptions) {
        const std::size_t length =
            std::strlen(option.name) + (option.argument ? 1 + std::strlen(option.argument) : 0);
        width = length > width ? length : width;
    }
    for (const OptionSpec& option : kOptions) {
        std::string names = option.name;
        if (option.argument != nullptr) {
            names += std::string(" ") + option.argument;
        }
        // Width is the maximum, so the subtraction cannot wrap; "--steps" gets 13 - 7 + 2 = 8
        // spaces before its help.
        out << "  " << names << std::string(width - names.size() + 2, ' ') << option.help << '\n';
    }
    out << "\n"
           "Piped input: when standard input is not a terminal, every key press (the\n"
           "menu's key and each wait for a key) is the next non-blank character of the\n"
           "input, and the vertices, edges and start vertices are read from the same\n"
           "input, so a whole session can be piped in:\n"
           "  printf '2\\nPQRS#\\nP,Q,1 Q,R,1 P,R,1 R,S,2 #\\nk 0 k\\n' | quorin-demos --steps\n"
           "The program ends with status 0 when 0 is chosen in the menu or its input ends.\n"
        << std::flush;
}

void WriteVersion(std::ostream& out) {
    out << "quorin-demos " << QUORIN_VERSION << std::endl;
}

void WriteUsageError(std::ostream& out, const std::string& error) {
    out << "quorin-demos: " << error << " (try 'quorin-demos --help')" << std::endl;
}
