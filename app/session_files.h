// The files and the folder that the command line names (--replay, --record,
// --dot), checked and opened before the session starts.
#ifndef QUORIN_APP_SESSION_FILES_H
#define QUORIN_APP_SESSION_FILES_H

#include "app/file_access.h"
#include "app/file_streams.h"
#include "app/picture_folder.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

struct Options;

class SessionFiles {
public:
    /// Files not yet opened; the picture folder reports its problems later
    /// on `errors`.
    explicit SessionFiles(std::ostream& errors) : errors_(errors) {}
    SessionFiles(const SessionFiles&) = delete;
    SessionFiles& operator=(const SessionFiles&) = delete;

    /// Opens what `options` name: the replayed file for reading, the picture
    /// folder (made where missing), and the recording, which must be neither
    /// the replayed file nor the standard input and is emptied last, once
    /// every other check has passed. Answers the problem as one line's text,
    /// or an empty text when all is ready; after a problem nothing is left
    /// made or emptied. Costs a few system calls.
    std::string Open(const Options& options);

    /// The replayed file's input, or null without --replay.
    std::streambuf* Replay() { return replay_ ? &*replay_ : nullptr; }

    /// The recording's output, or null without --record.
    std::streambuf* Record() { return record_ ? &*record_ : nullptr; }

    /// The picture folder, or null without --dot.
    PictureFolder* Pictures() { return pictures_.get(); }

private:
    std::string OpenRecording(const std::string& path);

    std::ostream& errors_;
    file_access::File replay_file_;
    std::optional<FileInput> replay_;
    file_access::File record_file_;
    std::optional<FileOutput> record_;
    std::unique_ptr<PictureFolder> pictures_;
};

#endif
