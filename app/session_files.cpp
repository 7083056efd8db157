#include "app/session_files.h"

#include "app/command_line.h"
#include "app/shown_text.h"
#include "app/system_reason.h"

#include <cerrno>

std::string SessionFiles::Open(const Options& options) {
    // Reading and checking change nothing; the folder is made next, and
    // taken back when the recording then cannot be opened; the recording is
    // emptied only when nothing can fail any more.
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
    if (!options.record_file.empty()) {
        const std::string problem = OpenRecording(options.record_file);
        if (!problem.empty()) {
            if (pictures_) {
                pictures_->Unprepare();
            }
            return problem;
        }
    }
    return "";
}

std::string SessionFiles::OpenRecording(const std::string& path) {
    const std::string shown = ShownInMessage(path);
    errno = 0;
    record_file_ = file_access::OpenToRecord(path);
    if (!record_file_.IsOpen()) {
        return "cannot write " + shown + ": " + LastSystemReason();
    }
    // The same file by identity, whatever path, link or hard link led to it:
    // emptying it would destroy the session's own input.
    if (record_file_.SameFileAs(replay_file_)) {
        record_file_.Close();
        return "cannot record into " + shown + ": it is the file replayed";
    }
    if (record_file_.SameFileAs(file_access::File::StandardInput())) {
        record_file_.Close();
        return "cannot record into " + shown + ": it is the standard input";
    }
    errno = 0;
    if (!record_file_.Truncate()) {
        return "cannot write " + shown + ": " + LastSystemReason();
    }
    record_.emplace(record_file_);
    return "";
}
