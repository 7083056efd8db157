#include "app/picture_manifest.h"

#include "app/system_reason.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

const char kSymbolicLink[] = "it is a symbolic link";
const char kNotRegular[] = "it is not a regular file";
const char kHardLink[] = "it has more than one name (a hard link)";

// Appends `text` as a JSON string: quoted, with quotes, backslashes and
// control characters escaped.
void AppendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// The platform's part: opening the manifest for appending (and reading its
// last byte) without following a symbolic link or taking over another file,
// one write, and closing. Opening answers a descriptor, or -1 with errno set
// or `refused` saying what was refused.
#ifdef _WIN32
// Windows has no O_NOFOLLOW; a symbolic link (which takes a privilege to
// make) is refused by looking at the name first.
int OpenForAppending(const std::string& path, std::string& refused) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_symlink(status)) {
        refused = kSymbolicLink;
        return -1;
    }
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            refused = kNotRegular;
            return -1;
        }
        if (std::filesystem::hard_link_count(path, error) > 1 && !error) {
            refused = kHardLink;
            return -1;
        }
    }
    return _open(path.c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

int LastByte(int file) {
    const long long end = _lseeki64(file, 0, SEEK_END);
    unsigned char byte;
    if (end <= 0 || _lseeki64(file, end - 1, SEEK_SET) != end - 1 || _read(file, &byte, 1) != 1) {
        return -1;
    }
    return byte;
}

int WriteSome(int file, const char* data, std::size_t size) {
    return _write(file, data, static_cast<unsigned>(size));
}

void CloseFile(int file) {
    _close(file);
}
#else
int OpenForAppending(const std::string& path, std::string& refused) {
    // O_NONBLOCK: a FIFO in the manifest's place must not hold the session
    // up; it is refused below like anything else that is not a regular file.
    const int flags = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    const int file = open(path.c_str(), flags, 0666);
    if (file < 0) {
        const int reason = errno;
        std::error_code error;
        if (reason == ELOOP &&
            std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            refused = kSymbolicLink;
        }
        errno = reason;
        return -1;
    }
    struct stat status {};
    if (fstat(file, &status) != 0) {
        const int reason = errno;
        close(file);
        errno = reason;
        return -1;
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink > 1) {
        refused = S_ISREG(status.st_mode) ? kHardLink : kNotRegular;
        close(file);
        return -1;
    }
    return file;
}

int LastByte(int file) {
    const off_t end = lseek(file, 0, SEEK_END);
    unsigned char byte;
    if (end <= 0 || pread(file, &byte, 1, end - 1) != 1) {
        return -1;
    }
    return byte;
}

int WriteSome(int file, const char* data, std::size_t size) {
    return static_cast<int>(write(file, data, size));
}

void CloseFile(int file) {
    close(file);
}
#endif

} // namespace

std::string PictureManifestLine(int number, const std::vector<std::string>& files) {
    std::string line = "{\"demonstration\":" + std::to_string(number) + ",\"files\":[";
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        AppendJsonString(line, files[i]);
    }
    line += "]}\n";
    return line;
}

std::string AppendToPictureManifest(const std::string& folder, const std::string& line) {
    const std::string path = folder + "/" + kPictureManifestName;
    std::string refused;
    errno = 0;
    const int file = OpenForAppending(path, refused);
    if (file < 0) {
        return refused.empty() ? LastSystemReason() : refused;
    }
    // A line cut short by an earlier failed write (a full disk) stays a line
    // of its own, so that the new one is whole.
    const int last = LastByte(file);
    const std::string text = last >= 0 && last != '\n' ? "\n" + line : line;
    // O_APPEND puts every write at the end, even when another session
    // appends to the same manifest at the same time; the line goes in one
    // write, and a short write goes on from where it stopped.
    std::size_t written = 0;
    std::string reason;
    while (written < text.size()) {
        errno = 0;
        const int count = WriteSome(file, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            reason = LastSystemReason();
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    CloseFile(file);
    return reason;
}
