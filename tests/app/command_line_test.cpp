// The command line: what each argument sets, the one-line errors, and the
// forms of an option's argument.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the table: the words after the program's name, the help, version and steps flags the
// parse must leave, and the error text it must give; an empty error means the line was accepted.
struct ParseCase {
    const char* label;
    std::vector<const char*> arguments; // after the program's name
    bool help;
    bool version;
    bool steps;
    const char* error;
};

// Prints only the label, so gtest names a failing case by it rather than dumping the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.label;
}

// Takes the words by value so it can put the program's name first, as argv has it; the parser is
// given the count including that name.
ParsedCommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quorin-demos");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

class ProgramCommandLine : public testing::TestWithParam<ParseCase> {};

// Checks the error together with all three flags, so a line rejected after an accepted option
// still shows what was set: MistakeAfterSteps expects steps true and help false.
TEST_P(ProgramCommandLine, SetsOptionsOrNamesTheMistake) {
    const ParseCase& c = GetParam();
    const ParsedCommandLine parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(parsed.options.help, c.help);
    EXPECT_EQ(parsed.options.version, c.version);
    EXPECT_EQ(parsed.options.steps, c.steps);
}

// The last argument names each generated test by its label, so labels must stay unique and made of
// letters, digits and underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramCommandLine,
    testing::Values(
        ParseCase{"None", {}, false, false, false, ""},
        ParseCase{"Steps", {"--steps"}, false, false, true, ""},
        ParseCase{"Help", {"--help"}, true, false, false, ""},
        ParseCase{"Version", {"--version"}, false, true, false, ""},
        ParseCase{"Several", {"--steps", "--version", "--steps"}, false, true, true, ""},
        ParseCase{
            "Unknown", {"--frobnicate"}, false, false, false, "unknown option '--frobnicate'"},
        ParseCase{"UnknownWithValue",
                  {"--frobnicate=out"},
                  false,
                  false,
                  false,
                  "unknown option '--frobnicate'"},
        ParseCase{"SingleDash", {"-h"}, false, false, false, "unknown option '-h'"},
        // "--" ends the options; the program takes no other arguments.
        ParseCase{"DoubleDashAlone", {"--"}, false, false, false, ""},
        ParseCase{"OptionsBeforeDoubleDash", {"--steps", "--"}, false, false, true, ""},
        ParseCase{"OptionAfterDoubleDash",
                  {"--", "--steps"},
                  false,
                  false,
                  false,
                  "unexpected argument '--steps'"},
        // Unique beginnings of a name stand for the option, as getopt_long
        // takes them; the whole name wins over a longer one it begins.
        ParseCase{"UniquePrefix", {"--ver"}, false, true, false, ""},
        ParseCase{"ShortestUniquePrefix", {"--s", "--h"}, true, false, true, ""},
        ParseCase{"AmbiguousPrefix",
                  {"--re", "x"},
                  false,
                  false,
                  false,
                  "option '--re' is ambiguous; possibilities: '--record' '--replay'"},
        ParseCase{"PrefixWithValueForAFlag",
                  {"--st=1"},
                  false,
                  false,
                  false,
                  "option '--steps' takes no argument"},
        // Words are quoted with their control bytes in caret notation, so the
        // error stays one line and sends nothing to the terminal.
        ParseCase{"ControlBytesInAnUnknownOption",
                  {"--x\n\x1b[2J"},
                  false,
                  false,
                  false,
                  "unknown option '--x^J^[[2J'"},
        ParseCase{
            "ControlBytesInAWord", {"a\tb\r"}, false, false, false, "unexpected argument 'a^Ib^M'"},
        ParseCase{"Word", {"graph.txt"}, false, false, false, "unexpected argument 'graph.txt'"},
        ParseCase{"Empty", {""}, false, false, false, "unexpected argument ''"},
        ParseCase{"ValueForAFlag",
                  {"--steps=on"},
                  false,
                  false,
                  false,
                  "option '--steps' takes no argument"},
        // Parsing stops at the first mistake: what came before is kept.
        ParseCase{"MistakeAfterSteps",
                  {"--steps", "-x", "--help"},
                  false,
                  false,
                  true,
                  "unknown option '-x'"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.label; });

// A table with an option that takes an argument, as later options will.
std::vector<std::string>& SeenArguments() {
    // A function-local static, made on the first call, through which the captureless handlers of
    // the table record each argument they receive; every case clears it before parsing.
    static std::vector<std::string> seen;
    return seen;
}

// Two options: "--dot" names its argument DIR and so takes one, while "--steps" has a null
// argument name and takes none; the third field is the help text.
const OptionSpec kTableWithArgument[] = {
    {"--dot", "DIR", "write pictures into DIR",
     [](Options&, const std::string& argument) { SeenArguments().push_back(argument); }},
    {"--steps", nullptr, "show steps",
     [](Options& options, const std::string&) { options.steps = true; }}};

// seen lists, in order, each argument the "--dot" handler received; it stays empty when the
// handler must not run, as for an empty or missing argument.
struct ArgumentCase {
    const char* label;
    std::vector<const char*> arguments;
    std::vector<std::string> seen;
    bool steps;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const ArgumentCase& c) {
    return out << c.label;
}

class OptionArgument : public testing::TestWithParam<ArgumentCase> {};

// Runs the parser on this two-option table instead of the program's own, with the program's name
// put first as Parse does.
TEST_P(OptionArgument, IsTakenFromTheNextWordOrAfterTheEqualsSign) {
    const ArgumentCase& c = GetParam();
    std::vector<const char*> arguments = c.arguments;
    arguments.insert(arguments.begin(), "quorin-demos");
    // The record outlives each case, so without this clear an earlier case's arguments would
    // appear in this one's.
    SeenArguments().clear();
    // std::size gives the table's length, 2, so the parser sees only these two options.
    const ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), kTableWithArgument,
                         std::size(kTableWithArgument));
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(SeenArguments(), c.seen);
    EXPECT_EQ(parsed.options.steps, c.steps);
}

// As in the first table, each case's label becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Forms, OptionArgument,
    testing::Values(
        ArgumentCase{"NextWord", {"--dot", "out", "--steps"}, {"out"}, true, ""},
        ArgumentCase{"EqualsSign", {"--dot=out", "--steps"}, {"out"}, true, ""},
        // An empty argument would quietly turn the option off.
        ArgumentCase{"EmptyAfterEquals",
                     {"--dot="},
                     {},
                     false,
                     "option '--dot' needs a non-empty argument DIR"},
        ArgumentCase{"EmptyNextWord",
                     {"--dot", "", "--steps"},
                     {},
                     false,
                     "option '--dot' needs a non-empty argument DIR"},
        ArgumentCase{"PrefixWithArgument", {"--d=out"}, {"out"}, false, ""},
        ArgumentCase{"EqualsInsideTheArgument", {"--dot=a=b"}, {"a=b"}, false, ""},
        // The next word is the argument even when it looks like an option.
        ArgumentCase{"NextWordLikeAnOption", {"--dot", "--steps"}, {"--steps"}, false, ""},
        ArgumentCase{
            "Missing", {"--steps", "--dot"}, {}, true, "option '--dot' needs an argument DIR"}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return info.param.label; });

// The message is framed by the program's name before it and a hint to ask for help after it, and
// ends with a single newline.
TEST(CommandLineTexts, UsageErrorIsOneLineWithAHint) {
    std::ostringstream out;
    WriteUsageError(out, "unknown option '-x'");
    EXPECT_EQ(out.str(), "quorin-demos: unknown option '-x' (try 'quorin-demos --help')\n");
}

// The expected text is the program's name, one space, the QUORIN_TEST_VERSION macro's text and a
// newline.
TEST(CommandLineTexts, VersionIsTheProgramsNameAndVersion) {
    std::ostringstream out;
    WriteVersion(out);
    EXPECT_EQ(out.str(), std::string("quorin-demos ") + QUORIN_TEST_VERSION + "\n");
}

// Each option must begin a line of its own, indented two spaces, and the usage must open with its
// 32-byte heading line.
TEST(CommandLineTexts, UsageListsEveryOptionOnALineOfItsOwn) {
    std::ostringstream out;
    WriteUsage(out);
    const std::string usage = out.str();
    // The leading newline proves the option starts a line, and the trailing space keeps a name
    // from matching a longer one it begins.
    for (const char* option : {"\n  --steps ", "\n  --help ", "\n  --version "}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // 32 is the length of the heading, newline included: 7 bytes for "Usage: ", 12 for the name, 1
    // space, 11 for "[OPTION]..." and 1 newline; a shorter usage compares unequal.
    EXPECT_EQ(usage.compare(0, 32, "Usage: quorin-demos [OPTION]...\n"), 0);
}

} // namespace
