// The folder that --dot fills: one Graphviz file per picture, numbered in the
// order of the session's demonstrations, and the manifest that lists each
// demonstration's files (app/picture_manifest.h).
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

    /// Makes the folder where it is missing and checks that files can be
    /// written in it. Answers the problem ("cannot create DIR: reason"), or
    /// an empty text when there is none.
    std::string Prepare();

    /// Starts the next demonstration's pictures: they share one number.
    void NextDemonstration() {
        ++number_;
        saved_.clear();
    }

    /// Writes `picture` as NN-`name`.dot, NN the demonstration's number. A
    /// write that fails is reported once on the error stream; the session
    /// goes on.
    void Save(const std::string& name, const DotPicture& picture);

    /// Ends the demonstration: appends its line to the manifest, naming the
    /// files saved since NextDemonstration in the order written (one open
    /// and one write). Does nothing when it saved none. A failure is reported
    /// as Save's are.
    void EndDemonstration();

private:
    std::string path_;
    std::ostream& errors_;
    int number_ = 0;
    std::vector<std::string> saved_; ///< the demonstration's files, in the order written
    bool failed_ = false;
};

#endif
