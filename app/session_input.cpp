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
        replay_keys_.emplace(*replay_, *keys_, recording_ ? &*recording_ : nullptr);
        keys_ = &*replay_keys_;
    }
}
