/*
 * Implements the block-buffered file streams: underflow refills the get area from one File::Read
 * and throws ReadError on failure, while overflow, xsputn and sync all empty the put area through
 * WriteBlock, which records the first failed write.
 */
#include "app/file_streams.h"

#include "app/shown_text.h"
#include "app/system_reason.h"

#include <cerrno>
#include <cstring>

FileInput::int_type FileInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // errno is cleared so that the reason reported comes from this read and not from an earlier
    // call.
    errno = 0;
    const long count = file_.Read(block_, sizeof block_);
    if (count < 0) {
        throw ReadError("cannot read " + ShownInMessage(name_) + ": " + LastSystemReason());
    }
    if (count == 0) {
        return traits_type::eof();
    }
    // The get area covers only the bytes that arrived; a read of 100 bytes sets egptr to block_ +
    // 100.
    setg(block_, block_, block_ + count);
    return traits_type::to_int_type(*gptr());
}

bool FileOutput::WriteBlock() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    // The block is made empty before the failure check, so after a failure new bytes still fit and
    // are simply dropped at the next flush.
    setp(block_, block_ + sizeof block_);
    if (failed_) {
        return false;
    }
    errno = 0;
    if (size > 0 && !file_.Write(block_, size)) {
        failed_ = true;
        reason_ = LastSystemReason();
        return false;
    }
    return true;
}

FileOutput::int_type FileOutput::overflow(int_type c) {
    if (!WriteBlock()) {
        return traits_type::eof();
    }
    // After WriteBlock the block is empty, so the character always fits; an eof argument only
    // flushes.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FileOutput::xsputn(const char* bytes, std::streamsize count) {
    std::streamsize done = 0;
    while (done < count) {
        // Copies in parts the size of the room left; 10000 bytes into an empty block go as 8192, a
        // flush, then 1808, and a failed flush returns the count copied so far.
        const std::streamsize room = epptr() - pptr();
        if (room == 0) {
            if (!WriteBlock()) {
                return done;
            }
            continue;
        }
        const std::streamsize part = count - done < room ? count - done : room;
        std::memcpy(pptr(), bytes + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    return done;
}

int FileOutput::sync() {
    return WriteBlock() ? 0 : -1;
}
