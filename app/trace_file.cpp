#include "app/trace_file.h"

#include "app/json_line.h"
#include "app/system_reason.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace {

// Whether \p a and \p b name the same existing file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return !b.empty() && std::filesystem::equivalent(a, b, error);
}

} // namespace

TraceFile::~TraceFile() {
    if (file_.is_open()) {
        EndDemonstration();
    }
}

std::string TraceFile::Open(const std::string& replayed, const std::string& recorded) {
    if (SameFile(path_, replayed)) {
        return "cannot trace into " + path_ + ": it is the file replayed";
    }
    if (SameFile(path_, recorded)) {
        return "cannot trace into " + path_ + ": it is the recording";
    }
    errno = 0;
    file_.open(path_, std::ios::binary | std::ios::trunc);
    if (!file_) {
        return "cannot write " + path_ + ": " + LastSystemReason();
    }
    JsonLine header;
    header.OpenObject()
        .Key("format")
        .Text(kTraceFormat)
        .Key("program")
        .Text(std::string("quorin-demos ") + QUORIN_VERSION)
        .Close();
    Write(header.Str());
    return "";
}

void TraceFile::Write(const std::string& line) {
    if (failed_) {
        return;
    }
    errno = 0;
    file_ << line << '\n';
    Check();
}

void TraceFile::EndDemonstration() {
    if (failed_) {
        return;
    }
    errno = 0;
    file_.flush();
    Check();
}

void TraceFile::Check() {
    if (file_ || failed_) {
        return;
    }
    failed_ = true;
    errors_ << "quorin-demos: cannot write " << path_ << ": " << LastSystemReason()
            << "; the session goes on without the trace" << std::endl;
}
