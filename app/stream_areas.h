// In-place access to the buffers of any stream buffer, for the console's
// busiest paths: the unread bytes of an input buffer (its get area) and the
// free room of an output buffer (its put area). A stream buffer shows its
// areas only to the classes derived from it; a pointer to the member, named
// through such a class, reaches them on every buffer.
#ifndef QUORIN_APP_STREAM_AREAS_H
#define QUORIN_APP_STREAM_AREAS_H

#include <cstddef>
#include <streambuf>

class StreamAreas : public std::streambuf {
public:
    /// The first unread byte of \p buffer's get area, and the end of the area.
    static const char* ReadNext(std::streambuf& buffer) { return (buffer.*&StreamAreas::gptr)(); }
    static const char* ReadEnd(std::streambuf& buffer) { return (buffer.*&StreamAreas::egptr)(); }

    /// Takes \p count bytes from ReadNext on, which must lie in the area.
    static void ReadSkip(std::streambuf& buffer, std::ptrdiff_t count) {
        (buffer.*&StreamAreas::gbump)(static_cast<int>(count));
    }

    /// Where the next byte written to \p buffer goes, and the end of its room.
    static char* WriteNext(std::streambuf& buffer) { return (buffer.*&StreamAreas::pptr)(); }
    static char* WriteEnd(std::streambuf& buffer) { return (buffer.*&StreamAreas::epptr)(); }

    /// Counts \p count bytes stored from WriteNext on, within the room, as
    /// written.
    static void WriteSkip(std::streambuf& buffer, std::ptrdiff_t count) {
        (buffer.*&StreamAreas::pbump)(static_cast<int>(count));
    }
};

#endif
