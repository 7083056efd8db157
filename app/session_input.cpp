#include "app/session_input.h"

SessionInput::SessionInput(std::streambuf& lines, KeySource* terminal, std::streambuf* replay,
                           RecordFile* record, std::ostream& echo)
    : in_(nullptr) {
    // A replayed file comes before the keyboard; a recording takes what the
    // program reads from either, keys included.
    std::streambuf* source = &lines;
    if (replay != nullptr) {
        replay_.emplace(*replay, *source, echo);
        source = &*replay_;
    }
    if (record != nullptr) {
        recording_.emplace(*source, *record);
        source = &*recording_;
    }
    in_.rdbuf(source);
    in_.exceptions(std::ios::badbit);

    if (terminal != nullptr) {
        keys_ = terminal;
        if (recording_) {
            recorded_keys_.emplace(*terminal, *recording_);
            keys_ = &*recorded_keys_;
        }
    } else {
        piped_keys_.emplace(in_);
        keys_ = &*piped_keys_;
    }
    if (replay_) {
        // A wait for any key takes a live key: the terminal's, or the next
        // one piped in, read from the lines directly while the file lasts.
        KeySource* live = keys_;
        if (terminal == nullptr) {
            live_in_.emplace(&lines);
            live_in_->exceptions(std::ios::badbit);
            live_piped_keys_.emplace(*live_in_);
            live = &*live_piped_keys_;
            if (recording_) {
                live_recorded_keys_.emplace(*live, *recording_);
                live = &*live_recorded_keys_;
            }
        }
        replay_keys_.emplace(*replay_, *keys_, *live, recording_ ? &*recording_ : nullptr);
        keys_ = &*replay_keys_;
    }
}
