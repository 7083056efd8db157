#include "app/picture_folder.h"

#include "app/file_access.h"
#include "app/file_streams.h"
#include "app/picture_manifest.h"
#include "app/shown_text.h"
#include "app/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string CannotCreate(const std::string& path, const std::string& reason) {
    return "cannot create " + ShownInMessage(path) + ": " + reason;
}

// The number of a picture's name as the program writes it, NN-what.dot
// (at least two digits, more once the session's count passes 99), or 0 for
// any other name. Numbers of more than nine digits are not the program's.
int PictureNumber(const std::string& name) {
    std::size_t digits = 0;
    int number = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
        if (digits == 9) {
            return 0;
        }
        number = number * 10 + (name[digits] - '0');
        ++digits;
    }
    const std::string suffix = ".dot";
    const bool ours = digits >= 2 && name.size() > digits + suffix.size() && name[digits] == '-' &&
                      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    return ours ? number : 0;
}

// The highest picture number in `folder`: a new session's pictures are
// numbered after it, so that no session's files are mixed with another's.
int HighestPictureNumber(const std::string& folder) {
    int highest = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        highest = std::max(highest, PictureNumber(entry->path().filename().string()));
    }
    return highest;
}

} // namespace

std::string PictureFolder::Check() const {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path_, error))) {
        return ""; // to be made, with the folders above it
    }
    // A symbolic link is followed; one that leads nowhere (or in a circle)
    // is named with the reason the system gives for it.
    const fs::file_status target = fs::status(path_, error);
    if (error) {
        return CannotCreate(path_, error.message());
    }
    if (!fs::is_directory(target)) {
        return CannotCreate(path_, std::make_error_code(std::errc::not_a_directory).message());
    }
    return "";
}

std::string PictureFolder::Prepare() {
    const std::string problem = Check();
    if (!problem.empty()) {
        return problem;
    }
    // The folders that are missing, from the innermost out, are the ones
    // this run makes and may remove again.
    std::error_code error;
    fs::path missing = fs::path(path_);
    if (!missing.has_filename()) {
        missing = missing.parent_path();
    }
    std::vector<std::string> chain;
    while (!missing.empty() && !fs::exists(fs::symlink_status(missing, error))) {
        chain.push_back(missing.string());
        missing = missing.parent_path();
    }
    fs::create_directories(path_, error);
    if (error) {
        made_ = chain;
        Unprepare();
        return CannotCreate(path_, error.message());
    }
    if (!fs::is_directory(path_, error)) {
        return CannotCreate(path_, std::make_error_code(std::errc::not_a_directory).message());
    }
    made_ = chain;
    number_ = HighestPictureNumber(path_);
    return "";
}

void PictureFolder::Unprepare() {
    std::error_code error;
    for (const std::string& folder : made_) {
        // Removes only a folder that is still empty.
        fs::remove(folder, error);
    }
    made_.clear();
}

void PictureFolder::Save(const std::string& name, const DotPicture& picture) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", number_);
    const std::string file_name = number + ("-" + name) + ".dot";
    const std::string path = path_ + "/" + file_name;
    errno = 0;
    file_access::File file = file_access::CreateNew(path);
    if (!file.IsOpen()) {
        Report(path, LastSystemReason());
        return;
    }
    FileOutput buffer(file);
    try {
        std::ostream out(&buffer);
        WriteDot(out, picture);
        out.flush();
    } catch (...) {
        // Memory ran out while the picture was written: no half picture stays.
        file_access::RemoveCreated(path, file);
        throw;
    }
    if (buffer.Failed()) {
        file_access::RemoveCreated(path, file);
        Report(path, buffer.Reason());
        return;
    }
    errno = 0;
    if (!file.Close()) {
        Report(path, LastSystemReason());
        return;
    }
    saved_.push_back(file_name);
}

void PictureFolder::Report(const std::string& path, const std::string& reason) {
    if (!failed_) {
        failed_ = true;
        errors_ << CannotWriteWarning(path, reason, "the session goes on") << std::endl;
    }
}

void PictureFolder::EndDemonstration() {
    if (saved_.empty()) {
        return;
    }
    const std::string reason = AppendToPictureManifest(path_, PictureManifestLine(number_, saved_));
    saved_.clear();
    if (!reason.empty()) {
        Report(path_ + "/" + kPictureManifestName, reason);
    }
}
