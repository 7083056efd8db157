#include "app/session_record.h"

#include "app/console.h"
#include "app/session_input.h"
#include "tests/support/scripted_keys.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

namespace {

TEST(SessionRecord, RecordsWhatIsTakenInTheOrderTaken) {
    // The B typed after the start vertex is taken only after the two keys.
    std::istringstream typed("ABD#\nA,B,3\n#\nAB\n");
    ScriptedKeys terminal("2k");
    std::ostringstream file;
    std::ostringstream errors;
    RecordFile record(*file.rdbuf(), "session.txt", errors);
    RecordingInput input(*typed.rdbuf(), record);
    std::istream in(&input);
    RecordingKeys keys(terminal, input);
    std::ostringstream out;
    Console console(in, out, keys);

    EXPECT_EQ(console.ReadKey(), '2');
    std::string taken;
    for (int i = 0; i < 4; ++i) {
        taken += console.ReadCharacter();
    }
    taken += console.ReadWord();
    taken += console.ReadWord();
    taken += console.ReadCharacter();
    EXPECT_EQ(console.ReadKey(), 'k');
    taken += console.ReadCharacter();
    EXPECT_EQ(taken, "ABD#A,B,3#AB");
    input.RecordTaken();
    EXPECT_EQ(file.str(), "2\nABD#\nA,B,3\n#\nA\nk\nB");
    EXPECT_EQ(errors.str(), "");
}

// A file whose writes fail as on a full disk.
class FullDisk : public std::streambuf {
protected:
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

TEST(SessionRecord, AFailedWriteIsReportedOnceWithTheReasonAndTheSessionGoesOn) {
    FullDisk file;
    std::ostringstream errors;
    RecordFile record(file, "full/session\x1b]0;x\a.txt", errors);
    record.Write("ab", 2);
    record.Flush();
    record.Write("cd", 2);
    EXPECT_EQ(errors.str(), "quorin-demos: cannot write full/session^[]0;x^G.txt: No space left "
                            "on device; the session goes on unrecorded\n");
}

TEST(SessionReplay, ShowsTheFileAsTypedThenGoesOnWithTheRest) {
    std::istringstream file("2\nABD#\nA,B,3 #\nB\nk\n");
    std::istringstream rest("0 q");
    std::ostringstream out;
    ReplayInput input(*file.rdbuf(), *rest.rdbuf(), out);
    std::istream in(&input);
    StreamKeys rest_keys(in);
    ScriptedKeys live("");
    ReplayKeys keys(input, rest_keys, live);
    Console console(in, out, keys);

    out << "Menu:";
    EXPECT_EQ(console.ReadKey(), '2');
    out << "V:";
    EXPECT_EQ(console.ReadCharacter(), 'A');
    EXPECT_EQ(console.ReadCharacter(), 'B');
    EXPECT_EQ(console.ReadCharacter(), 'D');
    EXPECT_EQ(console.ReadCharacter(), '#');
    out << "E:";
    EXPECT_EQ(console.ReadWord(), "A,B,3");
    EXPECT_EQ(console.ReadWord(), "#");
    out << "S:";
    EXPECT_EQ(console.ReadCharacter(), 'B');
    EXPECT_EQ(console.ReadKey(), 'k');
    EXPECT_TRUE(!input.Replaying());
    out << "Menu:";
    EXPECT_EQ(console.ReadKey(), '0');
    EXPECT_EQ(console.ReadKey(), 'q');
    EXPECT_THROW(console.ReadKey(), EndOfInput);
    // Only the file's lines are shown; the rest is shown by the terminal.
    EXPECT_EQ(out.str(), "Menu:V:ABD#\nE:A,B,3 #\nS:B\nMenu:");
}

// A replay stops at every result: the key of a pause or of the farewell's
// wait comes from the live keys while the file lasts, and the file's own key
// for that wait is passed over unseen. The key after a refused menu key is
// part of answering the menu and comes from the file, as every other key.
TEST(SessionReplay, WaitsForAnyKeyTakeLiveKeysAndPassOverTheFilesOwn) {
    std::istringstream file("2\nAB#\n#\n^M\nx\nk\n0\n^ \n");
    std::istringstream rest("q");
    std::ostringstream out;
    ReplayInput input(*file.rdbuf(), *rest.rdbuf(), out);
    std::istream in(&input);
    StreamKeys rest_keys(in);
    ScriptedKeys live("LF");
    ReplayKeys keys(input, rest_keys, live);
    Console console(in, out, keys);

    EXPECT_EQ(console.ReadKey(), '2');
    std::string taken;
    for (int i = 0; i < 3; ++i) {
        taken += console.ReadCharacter();
    }
    taken += console.ReadWord();
    EXPECT_EQ(taken, "AB##");
    out << "|";
    console.Pause();
    EXPECT_EQ(console.ReadKey(), 'x');
    EXPECT_EQ(console.ReadKey(), 'k');
    EXPECT_EQ(console.ReadKey(), '0');
    console.WaitForAnyKey();
    // The file has ended: the waits go on with the rest, as every key does.
    EXPECT_FALSE(input.Replaying());
    EXPECT_EQ(live.ReadKey(out).key, -1);
    console.WaitForAnyKey();
    EXPECT_THROW(console.Pause(), EndOfInput);
    EXPECT_EQ(out.str(), std::string("AB#\n#\n|") + kPressAnyKey + "\n" + kPressAnyKey);
}

TEST(SessionReplay, LiveKeysEndingAtAPauseEndTheInput) {
    std::istringstream file("2\n#\nk\n0\nk\n");
    std::istringstream rest("0 k");
    std::ostringstream out;
    ReplayInput input(*file.rdbuf(), *rest.rdbuf(), out);
    std::istream in(&input);
    StreamKeys rest_keys(in);
    ScriptedKeys live("");
    ReplayKeys keys(input, rest_keys, live);
    Console console(in, out, keys);

    EXPECT_EQ(console.ReadKey(), '2');
    EXPECT_EQ(console.ReadCharacter(), '#');
    EXPECT_THROW(console.Pause(), EndOfInput);
    EXPECT_THROW(console.WaitForAnyKey(), EndOfInput);
    EXPECT_EQ(out.str(), std::string("#\n") + kPressAnyKey);
}

// Piped input: the live key of a wait is the next key piped in, taken past
// the file; a recording holds the whole session with the live keys, not the
// file's keys passed over.
TEST(SessionReplay, PipedLiveKeysAreRecordedAndTheFilesPassedOverAreNot) {
    std::istringstream file("2\nAB#\nA,B,1 #\nk\n0\nk\n");
    std::istringstream piped("^M\nz");
    std::ostringstream recorded;
    std::ostringstream errors;
    RecordFile record(*recorded.rdbuf(), "session.txt", errors);
    std::ostringstream out;
    {
        SessionInput session(*piped.rdbuf(), nullptr, file.rdbuf(), &record, out);
        Console console(session.Lines(), out, session.Keys());
        EXPECT_EQ(console.ReadKey(), '2');
        std::string taken;
        for (int i = 0; i < 3; ++i) {
            taken += console.ReadCharacter();
        }
        taken += console.ReadWord();
        taken += console.ReadWord();
        EXPECT_EQ(taken, "AB#A,B,1#");
        console.Pause();
        EXPECT_EQ(console.ReadKey(), '0');
        console.WaitForAnyKey();
        EXPECT_THROW(console.ReadKey(), EndOfInput);
    }
    // The line end after the edges, taken only by the last key read, is not
    // recorded again after the keys' lines.
    EXPECT_EQ(recorded.str(), "2\nAB#\nA,B,1 #\n^M\n0\nz\n");
    EXPECT_EQ(errors.str(), "");
}

TEST(SessionRecord, WritesEveryControlKeyInCaretNotationAndSpaceAsCaretSpace) {
    std::istringstream typed("");
    ScriptedKeys terminal(std::string("\r \t\n\v\f\x1b\x7f\0^k", 11));
    std::ostringstream file;
    std::ostringstream errors;
    RecordFile record(*file.rdbuf(), "session.txt", errors);
    RecordingInput input(*typed.rdbuf(), record);
    RecordingKeys keys(terminal, input);
    std::ostringstream out;
    for (int i = 0; i < 11; ++i) {
        ASSERT_GE(keys.ReadKey(out).key, 0);
    }
    EXPECT_EQ(file.str(), "^M\n^ \n^I\n^J\n^K\n^L\n^[\n^?\n^@\n^\nk\n");
}

// The key forms that a recording writes, as the piped rules and --replay
// take them: each caret form is one key, a caret before anything else is a
// key of its own, and the line ends between keys are skipped.
const char kRecordedKeys[] = "^M\n^ \n^I\n^J\n^K\n^L\n^[\n^?\n^@\n^\n^x\nk\n";
const int kTakenKeys[] = {'\r', ' ', '\t', '\n', '\v', '\f', 0x1b, 0x7f, 0, '^', '^', 'x', 'k'};

TEST(SessionRecord, PipedKeyReadsTakeTheRecordedForms) {
    std::istringstream in(kRecordedKeys);
    StreamKeys keys(in);
    std::ostringstream out;
    for (int key : kTakenKeys) {
        EXPECT_EQ(keys.ReadKey(out).key, key);
    }
    EXPECT_EQ(keys.ReadKey(out).key, -1);
}

TEST(SessionReplay, KeyReadsTakeTheRecordedForms) {
    std::istringstream file(kRecordedKeys);
    std::istringstream rest("");
    std::ostringstream out;
    ReplayInput input(*file.rdbuf(), *rest.rdbuf(), out);
    std::istream in(&input);
    StreamKeys rest_keys(in);
    ScriptedKeys live("");
    ReplayKeys keys(input, rest_keys, live);
    for (int key : kTakenKeys) {
        EXPECT_EQ(keys.ReadKey(out).key, key);
    }
    EXPECT_EQ(keys.ReadKey(out).key, -1);
    EXPECT_EQ(out.str(), "");
}

TEST(SessionReplay, ShowsControlBytesAsTheTerminalsEchoDoes) {
    std::istringstream file("\x1b]0;title\aAB#\n\x1b[2J#\n^[\n");
    std::istringstream rest("");
    std::ostringstream out;
    ReplayInput input(*file.rdbuf(), *rest.rdbuf(), out);
    std::istream in(&input);
    StreamKeys rest_keys(in);
    ScriptedKeys live("");
    ReplayKeys keys(input, rest_keys, live);
    Console console(in, out, keys);
    EXPECT_EQ(console.ReadWord(), "\x1b]0;title\aAB#");
    EXPECT_EQ(console.ReadWord(), "\x1b[2J#");
    std::string shown;
    EXPECT_EQ(console.ReadKey(&shown), '\x1b');
    EXPECT_EQ(shown, "^[");
    EXPECT_EQ(out.str(), "^[]0;title^GAB#\n^[[2J#\n");
}

} // namespace
