// Recording and replaying sessions: what the program takes from its input,
// written to a file as it goes, and a file taken as input before the
// keyboard, shown as if typed.
#ifndef QUORIN_APP_SESSION_RECORD_H
#define QUORIN_APP_SESSION_RECORD_H

#include "app/console.h"

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <utility>

/// Where a recording goes: a file written in blocks as the session goes on
/// and flushed before every wait for the user, so that the recording is
/// complete up to any interruption. A write that fails is reported once, with
/// the system's reason, on `errors`, and the session goes on without the
/// recording.
class RecordFile {
public:
    /// `file` must outlive the object; `path` names it in the report.
    RecordFile(std::streambuf& file, std::string path, std::ostream& errors)
        : file_(file), path_(std::move(path)), errors_(errors) {}

    /// Appends `size` bytes to what the file's buffer holds. Costs a write
    /// only when the buffer fills.
    void Write(const char* bytes, std::size_t size);

    /// Writes out what the buffer holds: one write, none when it is empty.
    void Flush();

    /// The last byte written, or '\n' when nothing was.
    char Last() const { return last_; }

private:
    void Fail();

    std::streambuf& file_;
    std::string path_;
    std::ostream& errors_;
    char last_ = '\n';
    bool failed_ = false;
};

/// An input buffer over `source` that writes every byte the program takes
/// from it to a RecordFile, in the order taken, together with the key
/// presses that come from elsewhere (RecordKey). It takes one byte at a time
/// from `source`, so that whatever `source` holds beyond it stays there for
/// others to read, and records a byte once it is taken, at the latest before
/// the next wait for input.
class RecordingInput : public std::streambuf {
public:
    RecordingInput(std::streambuf& source, RecordFile& record) : source_(source), record_(record) {}
    ~RecordingInput() override { Flush(); }

    /// Writes the bytes taken since the last call.
    void RecordTaken();

    /// Writes the bytes taken so far and flushes the recording: called before
    /// a read that waits for the user.
    void Flush();

    /// Writes the bytes taken so far, then `key` on a line of its own, in the
    /// form of key_notation.h: a key press that did not come through this
    /// buffer. Every read skips the blanks before what it takes, and the
    /// form of a blank key is not blank, so the recording replays the same.
    /// The blanks taken right after a key's line, up to the end of their
    /// line, are left out: they are the rest of a line typed before the key
    /// (the Enter after a start vertex), which the key's line has ended, and
    /// a replay would show them as a line of their own.
    void RecordKey(int key);

protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;
    int sync() override;

private:
    std::streambuf& source_;
    RecordFile& record_;
    char byte_ = 0;
    bool unrecorded_ = false; // byte_ has been handed out and not yet recorded
    bool after_key_ = false;  // the last line recorded is a key's
};

/// Key presses from `keys`, each recorded through `input`. Pauses keep the
/// portable form of KeySource, so that their key is taken through ReadKey and
/// recorded too (a Windows console's own "pause" would not hand it over).
class RecordingKeys : public KeySource {
public:
    RecordingKeys(KeySource& keys, RecordingInput& input) : keys_(keys), input_(input) {}
    KeyPress ReadKey(std::ostream& out) override;

private:
    KeySource& keys_;
    RecordingInput& input_;
};

/// An input buffer that gives the lines of a prepared file first, each shown
/// on `echo` as it is handed out, as the terminal's echo shows what is typed
/// (control bytes in caret notation), then whatever `rest` gives, shown by
/// nobody but the terminal.
class ReplayInput : public std::streambuf {
public:
    ReplayInput(std::streambuf& file, std::streambuf& rest, std::ostream& echo)
        : file_(&file), rest_(rest), echo_(echo) {}

    /// True while the file has bytes left, or some of its bytes are handed
    /// out and not yet taken.
    bool Replaying() const {
        return file_ != nullptr || (from_file_ && gptr() != nullptr && gptr() < egptr());
    }

    /// Takes one key press from the file under the rules for piped input:
    /// the next non-blank byte, or the form of key_notation.h that begins
    /// there, from what is already handed out first; a rest of its line that
    /// is only blanks goes with it, unseen. Returns -1 when the file has no
    /// more keys.
    int TakeKey();

protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;

private:
    // Lets go of the file once it has no byte left, so that the keys and
    // the pauses go to the rest as soon as the file's last one is taken.
    void NoteFileEnd();

    // The key that the caret just taken stands for, taking the byte after
    // it when that completes a form of key_notation.h; the caret otherwise.
    int KeyAfterCaretTaken();

    std::streambuf* file_; // null once the file has ended
    std::streambuf& rest_;
    std::ostream& echo_;
    std::string line_;
    bool from_file_ = false; // the bytes handed out came from the file
};

/// Key presses from the replayed file while it lasts, then from `rest`. A
/// wait for any key (a pause, the farewell's wait) takes its key from `live`
/// instead while the file lasts, and the key that the file holds for that
/// wait is passed over unseen: a replay stops at every result until someone
/// presses a key. The file's keys that are taken are recorded through
/// `recording` when it is not null; `live` records its own.
class ReplayKeys : public KeySource {
public:
    ReplayKeys(ReplayInput& input, KeySource& rest, KeySource& live,
               RecordingInput* recording = nullptr)
        : input_(input), rest_(rest), live_(live), recording_(recording) {}
    KeyPress ReadKey(std::ostream& out) override;
    KeyPress ReadAnyKey(std::ostream& out) override;
    bool Pause(std::ostream& out) override;

private:
    ReplayInput& input_;
    KeySource& rest_;
    KeySource& live_;
    RecordingInput* recording_;
};

#endif
