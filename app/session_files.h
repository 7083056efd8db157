// The files and the folder that the command line names (--replay, --record,
// --trace, --dot), checked and opened before the session starts.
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
    /// folder (made where missing), the recording and the trace, which must
    /// be neither the replayed file, nor the standard input, nor each other.
    /// The recording and the trace are emptied last, once every other check
    /// has passed. Answers the problem as one line's text, or an empty text
    /// when all is ready; after a problem nothing is left made or emptied.
    /// Costs a few system calls.
    std::string Open(const Options& options);

    /// The replayed file's input, or null without --replay.
    std::streambuf* Replay() { return replay_ ? &*replay_ : nullptr; }

    /// The recording's output, or null without --record.
    std::streambuf* Record() { return record_.Output(); }

    /// The trace's output, or null without --trace.
    std::streambuf* Trace() { return trace_.Output(); }

    /// The picture folder, or null without --dot.
    PictureFolder* Pictures() { return pictures_.get(); }

private:
    /// A file the session writes from its start: opened without being
    /// emptied, and taken back if this run made it and the start fails.
    struct WrittenFile {
        std::string path;
        file_access::File file;
        bool created = false;
        std::optional<FileOutput> output;

        std::streambuf* Output() { return output ? &*output : nullptr; }
    };

    // Opens `written` for `path`, when there is a path: the problem, or an
    // empty text.
    static std::string OpenToWrite(WrittenFile& written, const std::string& path);

    // Why the session may not write `written` (`what`: "record", "trace"),
    // or an empty text: it must not be the replayed file, the standard input
    // or `other` (when not null; then `other_is` says why).
    std::string Clash(const WrittenFile& written, const char* what, const WrittenFile* other,
                      const char* other_is) const;

    // Takes back what Open made before a problem, and answers the problem.
    std::string Undo(const std::string& problem);

    std::ostream& errors_;
    file_access::File replay_file_;
    std::optional<FileInput> replay_;
    WrittenFile record_;
    WrittenFile trace_;
    std::unique_ptr<PictureFolder> pictures_;
};

#endif
