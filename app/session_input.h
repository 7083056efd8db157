// The input side of a session as the options shape it: the lines and keys of
// the terminal or of piped input, with a replayed file before them (--replay)
// and a recording of everything the program takes (--record).
#ifndef QUORIN_APP_SESSION_INPUT_H
#define QUORIN_APP_SESSION_INPUT_H

#include "app/console.h"
#include "app/session_record.h"

#include <iosfwd>
#include <istream>
#include <optional>
#include <streambuf>

class SessionInput {
public:
    /// Lines come from `lines`; keys from `terminal`, or, when it is null,
    /// from the lines under the rules for piped input. With `replay`, its
    /// lines and keys come first, each line shown on `echo` as it is handed
    /// out, except the keys of the waits for any key, which come from
    /// `terminal` or `lines` at once; with `record`, everything taken is
    /// recorded there. Every pointer and reference must outlive the object.
    SessionInput(std::streambuf& lines, KeySource* terminal, std::streambuf* replay,
                 RecordFile* record, std::ostream& echo);
    SessionInput(const SessionInput&) = delete;
    SessionInput& operator=(const SessionInput&) = delete;

    /// The stream of lines and words for the console. A failure of a buffer
    /// under it (memory running out, a file that cannot be read) passes out
    /// of every read as the exception it is, never as the end of input.
    std::istream& Lines() { return in_; }

    /// The key presses for the console.
    KeySource& Keys() { return *keys_; }

private:
    std::optional<ReplayInput> replay_;
    std::optional<RecordingInput> recording_;
    std::istream in_;
    std::optional<StreamKeys> piped_keys_;
    std::optional<RecordingKeys> recorded_keys_;
    // The live keys of a replay's waits for any key when input is piped:
    // read from `lines` directly, past the replayed file.
    std::optional<std::istream> live_in_;
    std::optional<StreamKeys> live_piped_keys_;
    std::optional<RecordingKeys> live_recorded_keys_;
    std::optional<ReplayKeys> replay_keys_;
    KeySource* keys_ = nullptr;
};

#endif
