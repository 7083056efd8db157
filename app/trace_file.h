// The file that --trace writes: the algorithms' steps as JSON Lines, a
// header line first, then each demonstration's events (app/trace_observers.h),
// written as the demonstrations run and flushed at the end of each. The
// format is described in docs/trace.md. The file itself is opened and
// checked with the session's other files (app/session_files.h).
#ifndef QUORIN_APP_TRACE_FILE_H
#define QUORIN_APP_TRACE_FILE_H

#include <iosfwd>
#include <streambuf>
#include <string>
#include <utility>

/// The trace's format and version, as its header names them.
inline constexpr char kTraceFormat[] = "quorin-trace/1";

class TraceFile {
public:
    /// A trace written to \p file, which must outlive it, named \p path in
    /// messages; problems go to \p errors. Puts the header line in front;
    /// nothing reaches the file before the first demonstration ends.
    TraceFile(std::streambuf& file, std::string path, std::ostream& errors);

    /// Flushes what is left (see EndDemonstration).
    ~TraceFile();

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    /// Adds \p line and an end of line. Costs the line's length; the buffer
    /// writes when it is full. Does nothing once a write has failed.
    void Write(const std::string& line);

    /// Flushes the file, so that it holds every demonstration so far. A write
    /// that fails is reported once on the error stream; the session goes on
    /// and the trace stops there.
    void EndDemonstration();

private:
    // Reports a failed write once: the file's buffer failed in its last
    // system call, whose reason errno still holds.
    void Fail();

    std::streambuf& file_;
    std::string path_;
    std::ostream& errors_;
    bool failed_ = false;
};

#endif
