// The folder that --dot fills: one Graphviz file per picture, numbered in the
// order of the session's demonstrations, and the manifest that lists each
// demonstration's files (app/picture_manifest.h). Every picture is a new
// file: a name that exists already (a file, a folder, a symbolic link) is
// never written through, emptied or removed.
#ifndef QUORIN_APP_PICTURE_FOLDER_H
#define QUORIN_APP_PICTURE_FOLDER_H

#include "app/dot_picture.h"

#include <iosfwd>
#include <string>
#include <vector>

class PictureFolder {
public:
    /// A folder at `path`, not yet made; problems go to `errors`.
    PictureFolder(std::string path, std::ostream& errors)
        : path_(std::move(path)), errors_(errors) {}

    /// Checks, changing nothing, that the path names a folder or nothing yet:
    /// answers the problem ("cannot create DIR: reason"), or an empty text.
    std::string Check() const;

    /// Makes the folder, and the folders above it, where they are missing.
    /// Answers the problem, or an empty text. Writes nothing in the folder:
    /// a folder that takes no files shows at the first picture. The session's
    /// pictures are numbered after the highest number of a picture already
    /// in the folder (NN-what.dot), so a second session into the same folder
    /// neither mixes with the first nor meets its names. Costs one read of
    /// the folder.
    std::string Prepare();

    /// Removes the folders that Prepare made, when the session does not
    /// start after all.
    void Unprepare();

    /// Starts the next demonstration's pictures: they share one number.
    void NextDemonstration() {
        ++number_;
        saved_.clear();
    }

    /// Writes `picture` into a new file NN-`name`.dot, NN the demonstration's
    /// number. A write that fails is reported once on the error stream, and
    /// the file it began is removed; the session goes on.
    void Save(const std::string& name, const DotPicture& picture);

    /// Ends the demonstration: appends its line to the manifest, naming the
    /// files saved since NextDemonstration in the order written (one open
    /// and one write). Does nothing when it saved none. A failure is reported
    /// as Save's are.
    void EndDemonstration();

private:
    void Report(const std::string& path, const std::string& reason);

    std::string path_;
    std::ostream& errors_;
    std::vector<std::string> made_; // by Prepare, the innermost first
    int number_ = 0;
    std::vector<std::string> saved_; ///< the demonstration's files, in the order written
    bool failed_ = false;
};

#endif
