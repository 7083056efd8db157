// Windows files for the session options, through the C runtime's descriptors.
// _O_EXCL makes creation fail on any existing name, a symbolic link included,
// so a new picture is never written through one.
#include "app/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace file_access {

namespace {

// The volume and file index of an open file, which tell files apart as a
// device and inode number do on POSIX.
bool Identity(int handle, BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE os_handle = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    return os_handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(os_handle, &info) != 0;
}

bool SameIdentity(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

const unsigned kChunk = 1u << 30; // _read and _write take an unsigned count

} // namespace

long File::Read(char* bytes, std::size_t size) {
    return _read(handle_, bytes, static_cast<unsigned>(size < kChunk ? size : kChunk));
}

bool File::Write(const char* bytes, std::size_t size) {
    while (size > 0) {
        const int n = _write(handle_, bytes, static_cast<unsigned>(size < kChunk ? size : kChunk));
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
    struct _stat64 status;
    if (_fstat64(handle_, &status) != 0) {
        return false;
    }
    return (status.st_mode & _S_IFMT) != _S_IFREG || _chsize(handle_, 0) == 0;
}

bool File::SameFileAs(const File& other) const {
    BY_HANDLE_FILE_INFORMATION mine;
    BY_HANDLE_FILE_INFORMATION theirs;
    return IsOpen() && other.IsOpen() && Identity(handle_, mine) &&
           Identity(other.handle_, theirs) && SameIdentity(mine, theirs);
}

bool File::IsDirectory() const {
    struct _stat64 status;
    return _fstat64(handle_, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFDIR;
}

bool File::Close() {
    const int handle = handle_;
    handle_ = -1;
    return handle < 0 || !owned_ || _close(handle) == 0;
}

File OpenToRead(const std::string& path) {
    return File(_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT), true);
}

File OpenToRecord(const std::string& path, bool& created) {
    // As on POSIX: an existing file is opened as it is, a missing one made
    // exclusively, so that `created` names only a file this call made.
    created = false;
    File file(_open(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT), true);
    if (file.IsOpen() || errno != ENOENT) {
        return file;
    }
    file = File(_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE),
                true);
    created = file.IsOpen();
    return file;
}

File CreateNew(const std::string& path) {
    return File(_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE),
                true);
}

void RemoveCreated(const std::string& path, File& file) {
    // An open file cannot be removed here, so the file is closed first.
    BY_HANDLE_FILE_INFORMATION opened;
    if (!file.IsOpen() || !Identity(file.handle_, opened)) {
        file.Close();
        return;
    }
    HANDLE named =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        return;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool same = GetFileInformationByHandle(named, &info) != 0 && SameIdentity(info, opened);
    CloseHandle(named);
    file.Close();
    if (same) {
        _unlink(path.c_str());
    }
}

} // namespace file_access
