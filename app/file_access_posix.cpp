// POSIX files for the session options; the browser build's file system takes
// the same calls.
#include "app/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_access {

namespace {

const int kCloseOnExec = O_CLOEXEC;

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

long File::Read(char* bytes, std::size_t size) {
    for (;;) {
        const ssize_t n = read(handle_, bytes, size);
        if (n >= 0 || errno != EINTR) {
            return static_cast<long>(n);
        }
    }
}

bool File::Write(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(handle_, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool File::Truncate() {
    struct stat status;
    if (fstat(handle_, &status) != 0) {
        return false;
    }
    return !S_ISREG(status.st_mode) || ftruncate(handle_, 0) == 0;
}

bool File::SameFileAs(const File& other) const {
    struct stat mine;
    struct stat theirs;
    return IsOpen() && other.IsOpen() && fstat(handle_, &mine) == 0 &&
           fstat(other.handle_, &theirs) == 0 && SameIdentity(mine, theirs);
}

bool File::IsDirectory() const {
    struct stat status;
    return fstat(handle_, &status) == 0 && S_ISDIR(status.st_mode);
}

bool File::Close() {
    const int handle = handle_;
    handle_ = -1;
    if (handle < 0 || !owned_) {
        return true;
    }
    // After an interrupted close the descriptor is gone on Linux: never retry.
    return close(handle) == 0 || errno == EINTR;
}

File OpenToRead(const std::string& path) {
    File file(open(path.c_str(), O_RDONLY | kCloseOnExec), true);
    if (file.IsOpen() && file.IsDirectory()) {
        file.Close();
        errno = EISDIR;
    }
    return file;
}

File OpenToRecord(const std::string& path, bool& created) {
    // No O_TRUNC: an existing file keeps its content until Truncate. A file
    // that is missing is made exclusively, so that `created` is true only for
    // a file this call made; where that meets a file after all (a link that
    // leads nowhere yet, or a file made in between), it is opened as the
    // shell would.
    created = false;
    File file(open(path.c_str(), O_WRONLY | kCloseOnExec), true);
    if (file.IsOpen() || errno != ENOENT) {
        return file;
    }
    file = File(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kCloseOnExec, 0666), true);
    if (file.IsOpen()) {
        created = true;
        return file;
    }
    return File(open(path.c_str(), O_WRONLY | O_CREAT | kCloseOnExec, 0666), true);
}

File CreateNew(const std::string& path) {
    return File(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | kCloseOnExec, 0666),
                true);
}

void RemoveCreated(const std::string& path, File& file) {
    struct stat named;
    struct stat opened;
    const bool same = file.IsOpen() && lstat(path.c_str(), &named) == 0 &&
                      fstat(file.handle_, &opened) == 0 && SameIdentity(named, opened);
    file.Close();
    if (same) {
        unlink(path.c_str());
    }
}

} // namespace file_access
