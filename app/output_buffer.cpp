/*
 * Stream output gathers in the fixed array; overflow, xsputn and sync all empty it through
 * WriteGathered, which resets the array before handing its bytes to write_.
 */
#include "app/output_buffer.h"

#include <cstring>

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!WriteGathered()) {
        return traits_type::eof();
    }
    // An end-of-file character only empties the array, and not_eof reports that as success.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    const std::size_t size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), bytes, size);
        pbump(static_cast<int>(size));
        return count;
    }
    if (!WriteGathered()) {
        return 0;
    }
    // Once emptied, the array cannot hold a piece of kSize bytes or more, so such a piece is
    // written straight on instead of copied.
    if (size >= kSize) {
        return write_(bytes, size) ? count : 0;
    }
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
}

int OutputBuffer::sync() {
    return WriteGathered() ? 0 : -1;
}

bool OutputBuffer::WriteGathered() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    // The array is reset before the write, so a failed write drops what was gathered.
    setp(bytes_, bytes_ + kSize);
    return size == 0 || write_(bytes_, size);
}
