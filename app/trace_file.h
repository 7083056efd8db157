// The file that --trace writes: the algorithms' steps as JSON Lines, a
// header line first, then each demonstration's events (app/trace_observers.h),
// written as the demonstrations run and flushed at the end of each. The
// format is described in docs/trace.md.
#ifndef QUORIN_APP_TRACE_FILE_H
#define QUORIN_APP_TRACE_FILE_H

#include <fstream>
#include <iosfwd>
#include <string>
#include <utility>

/// The trace's format and version, as its header names them.
inline constexpr char kTraceFormat[] = "quorin-trace/1";

class TraceFile {
public:
    /// A trace to be written at \p path; problems go to \p errors.
    TraceFile(std::string path, std::ostream& errors) : path_(std::move(path)), errors_(errors) {}

    /// Flushes what is left (see EndDemonstration).
    ~TraceFile();

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    /// Creates or empties the file and puts the header line in front, unless
    /// the path names the file replayed (\p replayed) or the recording
    /// (\p recorded; either may be empty). Answers the problem as one line's
    /// text ("cannot write FILE: reason"), or an empty text when the file is
    /// ready. Nothing reaches the disk before the first demonstration ends.
    std::string Open(const std::string& replayed, const std::string& recorded);

    /// Adds \p line and an end of line. Costs the line's length; the stream
    /// writes when its buffer is full. Does nothing once a write has failed.
    void Write(const std::string& line);

    /// Flushes the file, so that it holds every demonstration so far. A write
    /// that fails is reported once on the error stream; the session goes on
    /// and the trace stops there.
    void EndDemonstration();

private:
    // Reports a failed write once.
    void Check();

    std::string path_;
    std::ostream& errors_;
    std::ofstream file_;
    bool failed_ = false;
};

#endif
