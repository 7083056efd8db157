#include "app/picture_folder.h"

#include "app/picture_manifest.h"
#include "app/system_reason.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

std::string PictureFolder::Prepare() {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) {
        return "cannot create " + path_ + ": " + error.message();
    }
    if (!std::filesystem::is_directory(path_, error)) {
        return "cannot create " + path_ + ": " +
               std::make_error_code(std::errc::not_a_directory).message();
    }
    // A file made and removed again tells whether the folder takes files.
    const std::string probe = path_ + "/.quorin-demos-probe";
    errno = 0;
    std::ofstream file(probe, std::ios::binary);
    if (!file) {
        return "cannot write in " + path_ + ": " + LastSystemReason();
    }
    file.close();
    std::filesystem::remove(probe, error);
    return "";
}

void PictureFolder::Save(const std::string& name, const DotPicture& picture) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", number_);
    const std::string file_name = number + ("-" + name) + ".dot";
    const std::string path = path_ + "/" + file_name;
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        WriteDot(file, picture);
        file.flush();
    }
    if (file) {
        saved_.push_back(file_name);
    }
    if (!file && !failed_) {
        failed_ = true;
        errors_ << "quorin-demos: cannot write " << path << ": " << LastSystemReason()
                << "; the session goes on" << std::endl;
    }
}

void PictureFolder::EndDemonstration() {
    if (saved_.empty()) {
        return;
    }
    const std::string reason = AppendToPictureManifest(path_, PictureManifestLine(number_, saved_));
    saved_.clear();
    if (!reason.empty() && !failed_) {
        failed_ = true;
        errors_ << "quorin-demos: cannot write " << path_ << "/" << kPictureManifestName << ": "
                << reason << "; the session goes on" << std::endl;
    }
}
