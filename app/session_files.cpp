#include "app/session_files.h"

#include "app/command_line.h"
#include "app/shown_text.h"
#include "app/system_reason.h"

#include <cerrno>

std::string SessionFiles::Open(const Options& options) {
    // Reading and checking change nothing; the folder, and a recording or
    // trace that is missing, are made next, and taken back when a later
    // check fails; the recording and the trace are emptied only when nothing
    // can fail any more.
    if (!options.replay_file.empty()) {
        errno = 0;
        replay_file_ = file_access::OpenToRead(options.replay_file);
        if (!replay_file_.IsOpen()) {
            return "cannot read " + ShownInMessage(options.replay_file) + ": " + LastSystemReason();
        }
        replay_.emplace(replay_file_, options.replay_file);
    }
    if (!options.dot_dir.empty()) {
        pictures_ = std::make_unique<PictureFolder>(options.dot_dir, errors_);
        std::string problem = pictures_->Check();
        if (problem.empty()) {
            problem = pictures_->Prepare();
        }
        if (!problem.empty()) {
            return problem;
        }
    }
    std::string problem = OpenToWrite(record_, options.record_file);
    if (problem.empty()) {
        problem = OpenToWrite(trace_, options.trace_file);
    }
    if (problem.empty()) {
        problem = Clash(record_, "record", nullptr, nullptr);
    }
    if (problem.empty()) {
        problem = Clash(trace_, "trace", &record_, "it is the recording");
    }
    if (!problem.empty()) {
        return Undo(problem);
    }
    for (WrittenFile* written : {&record_, &trace_}) {
        if (!written->file.IsOpen()) {
            continue;
        }
        errno = 0;
        if (!written->file.Truncate()) {
            return Undo("cannot write " + ShownInMessage(written->path) + ": " +
                        LastSystemReason());
        }
        written->output.emplace(written->file);
    }
    return "";
}

std::string SessionFiles::OpenToWrite(WrittenFile& written, const std::string& path) {
    if (path.empty()) {
        return "";
    }
    written.path = path;
    errno = 0;
    written.file = file_access::OpenToRecord(path, written.created);
    if (!written.file.IsOpen()) {
        return "cannot write " + ShownInMessage(path) + ": " + LastSystemReason();
    }
    return "";
}

std::string SessionFiles::Clash(const WrittenFile& written, const char* what,
                                const WrittenFile* other, const char* other_is) const {
    if (!written.file.IsOpen()) {
        return "";
    }
    // The same file by identity, whatever path, link or hard link led to it:
    // emptying it would destroy the session's own input, or the other file.
    const char* reason = nullptr;
    if (written.file.SameFileAs(replay_file_)) {
        reason = "it is the file replayed";
    } else if (written.file.SameFileAs(file_access::File::StandardInput())) {
        reason = "it is the standard input";
    } else if (other != nullptr && written.file.SameFileAs(other->file)) {
        reason = other_is;
    }
    if (reason == nullptr) {
        return "";
    }
    return std::string("cannot ") + what + " into " + ShownInMessage(written.path) + ": " + reason;
}

std::string SessionFiles::Undo(const std::string& problem) {
    for (WrittenFile* written : {&trace_, &record_}) {
        if (written->created) {
            file_access::RemoveCreated(written->path, written->file);
        }
        written->file.Close();
        written->created = false;
    }
    if (pictures_) {
        pictures_->Unprepare();
    }
    return problem;
}
