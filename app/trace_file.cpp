/*
 * Writes trace lines straight into a stream buffer, starting with a header line, and flushes the
 * buffer when each demonstration ends and when the trace is destroyed. The first write or flush
 * that fails is reported once and sets failed_, after which every later write and flush is
 * skipped.
 */
#include "app/trace_file.h"

#include "app/json_line.h"
#include "app/shown_text.h"
#include "app/system_reason.h"

#include <cerrno>
#include <ostream>

TraceFile::TraceFile(std::streambuf& file, std::string path, std::ostream& errors)
    : file_(file), path_(std::move(path)), errors_(errors) {
    JsonLine header;
    header.OpenObject()
        .Key("format")
        .Text(kTraceFormat)
        .Key("program")
        .Text(std::string("quorin-demos ") + QUORIN_VERSION)
        .Close();
    Write(header.Str());
}

TraceFile::~TraceFile() {
    EndDemonstration();
}

void TraceFile::Write(const std::string& line) {
    if (failed_) {
        return;
    }
    // Cleared so that Fail reports only what this write's system call set, or "unknown error" when
    // the buffer failed without setting errno.
    errno = 0;
    const auto size = static_cast<std::streamsize>(line.size());
    // A short sputn and an eof from sputc both count as a failure; the end of line is added here,
    // so callers pass lines without one.
    if (file_.sputn(line.data(), size) != size ||
        file_.sputc('\n') == std::char_traits<char>::eof()) {
        Fail();
    }
}

void TraceFile::EndDemonstration() {
    // Cleared for the same reason as in Write, so the reason reported belongs to this flush.
    errno = 0;
    if (!failed_ && file_.pubsync() != 0) {
        Fail();
    }
}

void TraceFile::Fail() {
    // The line is made before it is written: writing to the error stream may
    // flush standard output, which sets errno anew.
    failed_ = true;
    errors_ << CannotWriteWarning(path_, LastSystemReason(),
                                  "the session goes on without the trace")
            << std::endl;
}
