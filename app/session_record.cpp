/*
 * Bytes the program takes pass through RecordingInput one at a time and are written to a
 * RecordFile as they are consumed. Keys that come from elsewhere are put in as lines of their own.
 * RecordingKeys flushes the recording before each key wait and records the key. ReplayInput hands
 * out a replayed file a line at a time, echoing each line, and then falls through to the rest of
 * the input. ReplayKeys takes keys from that same file through TakeKey, which reads the file
 * directly and so shares its position with the lines; those keys bypass RecordingInput and are
 * recorded through RecordKey instead.
 */
#include "app/session_record.h"

#include "app/key_notation.h"
#include "app/shown_text.h"
#include "app/system_reason.h"

#include <cerrno>
#include <ostream>

namespace {

// The same six bytes as isspace in the C locale; callers pass bytes as unsigned char values or as
// stream int_type values.
bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

void RecordFile::Write(const char* bytes, std::size_t size) {
    if (failed_ || size == 0) {
        return;
    }
    // Cleared so that Fail reads the reason of this write, not one left over from an earlier call.
    errno = 0;
    if (file_.sputn(bytes, static_cast<std::streamsize>(size)) !=
        static_cast<std::streamsize>(size)) {
        Fail();
        return;
    }
    // Kept for RecordKey, which starts a key's line with a line end only when the recording does
    // not already end in one.
    last_ = bytes[size - 1];
}

void RecordFile::Flush() {
    errno = 0;
    if (!failed_ && file_.pubsync() != 0) {
        Fail();
    }
}

void RecordFile::Fail() {
    // The file's buffer failed in its last system call, whose reason errno
    // still holds.
    // The line is made before it is written: writing to the error stream may
    // flush standard output, which sets errno anew.
    failed_ = true;
    errors_ << CannotWriteWarning(path_, LastSystemReason(), "the session goes on unrecorded")
            << std::endl;
}

void RecordingInput::RecordTaken() {
    // The byte counts as taken only once the reader has moved past it: underflow hands it out
    // without advancing, so gptr still points at it after a mere peek.
    if (unrecorded_ && gptr() == egptr()) {
        unrecorded_ = false;
        // Blanks after a key's line are dropped up to and including their newline. For example, a
        // blank and then a line end taken after a key record nothing and clear after_key_ at the
        // newline, while any non-blank ends the skipping and is recorded.
        if (after_key_ && IsBlank(static_cast<unsigned char>(byte_))) {
            after_key_ = byte_ != '\n';
            return;
        }
        after_key_ = false;
        record_.Write(&byte_, 1);
    }
}

void RecordingInput::Flush() {
    RecordTaken();
    record_.Flush();
}

void RecordingInput::RecordKey(int key) {
    // Pending bytes go first, so the recording keeps the order in which input and keys were taken.
    RecordTaken();
    std::string line = record_.Last() == '\n' ? "" : "\n";
    line += RecordedKey(key);
    line += '\n';
    record_.Write(line.data(), line.size());
    after_key_ = true;
}

RecordingInput::int_type RecordingInput::underflow() {
    RecordTaken();
    if (source_.in_avail() <= 0) {
        // The source may wait for the user: what is recorded so far goes out.
        record_.Flush();
    }
    const int_type c = source_.sbumpc();
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        // Nothing is left unrecorded at the end, since RecordTaken above has handled the byte
        // before.
        return traits_type::eof();
    }
    byte_ = traits_type::to_char_type(c);
    unrecorded_ = true;
    // A one-byte get area over byte_: the next underflow comes only after this byte is consumed,
    // and RecordTaken records it then.
    setg(&byte_, &byte_, &byte_ + 1);
    return c;
}

std::streamsize RecordingInput::showmanyc() {
    // The get area never holds more than the one byte, so the count beyond it is the source's.
    return source_.in_avail();
}

int RecordingInput::sync() {
    RecordTaken();
    return 0;
}

KeyPress RecordingKeys::ReadKey(std::ostream& out) {
    // Flushing first puts every byte taken before the wait into the recording ahead of the key,
    // and leaves the file complete while the wait blocks.
    input_.Flush();
    KeyPress press = keys_.ReadKey(out);
    // A negative key is passed on but not recorded.
    if (press.key >= 0) {
        input_.RecordKey(press.key);
    }
    return press;
}

void ReplayInput::NoteFileEnd() {
    // sgetc peeks without taking, so the byte stays for the next read.
    if (file_ != nullptr && traits_type::eq_int_type(file_->sgetc(), traits_type::eof())) {
        file_ = nullptr;
    }
}

int ReplayInput::KeyAfterCaretTaken() {
    // The byte after the caret may already sit in the handed-out line; otherwise it is peeked in
    // the file, and -1 stands for none.
    const bool handed_out = from_file_ && gptr() != nullptr && gptr() < egptr();
    int next = -1;
    if (handed_out) {
        next = static_cast<unsigned char>(*gptr());
    } else if (file_ != nullptr) {
        const int_type c = file_->sgetc();
        next = traits_type::eq_int_type(c, traits_type::eof()) ? -1 : c;
    }
    const int key = KeyAfterCaret(next);
    // When no form completes, the caret stands as a key of its own and the byte after it stays
    // unread.
    if (key < 0) {
        return '^';
    }
    // The byte is taken from the same place it was peeked.
    if (handed_out) {
        gbump(1);
    } else {
        file_->sbumpc();
    }
    return key;
}

int ReplayInput::TakeKey() {
    // What the file handed out already comes first, as on a piped input.
    while (from_file_ && gptr() != nullptr && gptr() < egptr()) {
        const char c = *gptr();
        gbump(1);
        if (c == '^') {
            return KeyAfterCaretTaken();
        }
        // These bytes were echoed with their line already, so they are taken without further
        // display; a handed-out rest of blanks only runs out here and the search goes on in the
        // file.
        if (!IsBlank(static_cast<unsigned char>(c))) {
            return static_cast<unsigned char>(c);
        }
    }
    while (file_ != nullptr) {
        // The file is read directly, past the get area, so these bytes are never echoed as a line.
        const int_type c = file_->sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            file_ = nullptr;
            break;
        }
        if (IsBlank(c)) {
            continue;
        }
        const int key = c == '^' ? KeyAfterCaretTaken() : traits_type::to_char_type(c);
        // The rest of the key's line goes with it when it holds only blanks.
        for (;;) {
            // For a file holding x, two blanks, a line end and then ab, x is returned, the blanks
            // and the line end are taken, and ab stays for the next line read.
            const int_type next = file_->sgetc();
            if (traits_type::eq_int_type(next, traits_type::eof()) || !IsBlank(next)) {
                break;
            }
            file_->sbumpc();
            if (next == '\n') {
                break;
            }
        }
        NoteFileEnd();
        return static_cast<unsigned char>(key);
    }
    return -1;
}

ReplayInput::int_type ReplayInput::underflow() {
    if (file_ != nullptr) {
        // The get area points into line_, so line_ is refilled only here, once everything handed
        // out has been taken.
        line_.clear();
        for (;;) {
            const int_type c = file_->sbumpc();
            if (traits_type::eq_int_type(c, traits_type::eof())) {
                file_ = nullptr;
                break;
            }
            line_ += traits_type::to_char_type(c);
            if (c == '\n') {
                break;
            }
        }
        NoteFileEnd();
        if (!line_.empty()) {
            // The echo gets a line end even for a last line without one, and is flushed so it
            // shows before the program acts on the line.
            echo_ << ShownAsTyped(line_);
            if (line_.back() != '\n') {
                echo_ << '\n';
            }
            echo_.flush();
            char* begin = &line_[0];
            setg(begin, begin, begin + line_.size());
            from_file_ = true;
            return traits_type::to_int_type(*begin);
        }
    }
    // Reached with an empty line_ only when the file had already ended; the bytes handed out from
    // here are not the file's, so TakeKey leaves them alone.
    from_file_ = false;
    // The file has ended: from now on the rest gives every byte itself.
    const int_type c = rest_.sbumpc();
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::eof();
    }
    line_.assign(1, traits_type::to_char_type(c));
    // Only the first byte may block; after it, just what in_avail promises is fetched. sgetn may
    // still give fewer, hence the second resize.
    std::streamsize more = rest_.in_avail();
    if (more > 0) {
        line_.resize(static_cast<std::size_t>(1 + more));
        const std::streamsize got = rest_.sgetn(&line_[1], more);
        line_.resize(static_cast<std::size_t>(1 + got));
    }
    char* begin = &line_[0];
    setg(begin, begin, begin + line_.size());
    return traits_type::to_int_type(*begin);
}

std::streamsize ReplayInput::showmanyc() {
    // The file never makes a read wait; what it holds in its buffer can be
    // handed out without waiting.
    return file_ != nullptr ? file_->in_avail() : rest_.in_avail();
}

KeyPress ReplayKeys::ReadKey(std::ostream& out) {
    if (input_.Replaying()) {
        const int key = input_.TakeKey();
        if (key >= 0) {
            // The file's key never passed through RecordingInput, hence the explicit RecordKey.
            if (recording_ != nullptr) {
                recording_->RecordKey(key);
            }
            return {key, TerminalEcho(std::string(1, static_cast<char>(key)))};
        }
    }
    // Also reached when TakeKey finds no key left in the file.
    return rest_.ReadKey(out);
}

KeyPress ReplayKeys::ReadAnyKey(std::ostream& out) {
    if (!input_.Replaying()) {
        return rest_.ReadAnyKey(out);
    }
    input_.TakeKey(); // the file's key for this wait, passed over unseen
    return live_.ReadAnyKey(out);
}

bool ReplayKeys::Pause(std::ostream& out) {
    if (!input_.Replaying()) {
        return rest_.Pause(out);
    }
    input_.TakeKey(); // as in ReadAnyKey
    return live_.Pause(out);
}
