// Files as the session options use them: opened for reading, opened for a
// recording without being emptied yet, created only where no file of the name
// exists (never through a symbolic link), read and written in blocks, told
// apart by identity, and removed only when this run made them. One source
// file per platform implements it (file_access_posix.cpp, which the browser
// build shares, and file_access_win32.cpp). A failed operation leaves the
// system's reason in errno (see system_reason.h).
#ifndef QUORIN_APP_FILE_ACCESS_H
#define QUORIN_APP_FILE_ACCESS_H

#include <cstddef>
#include <string>

namespace file_access {

/// An open file, closed when the object goes (unless it is one of the
/// standard streams, which stay open). Movable, not copyable.
class File {
public:
    File() = default;
    ~File() { Close(); }
    File(File&& other) noexcept : handle_(other.handle_), owned_(other.owned_) {
        other.handle_ = -1;
    }
    File& operator=(File&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.handle_;
            owned_ = other.owned_;
            other.handle_ = -1;
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// The process's standard input or output (descriptors 0 and 1 on every
    /// platform), left open by the destructor.
    static File StandardInput() { return File(0, false); }
    static File StandardOutput() { return File(1, false); }

    bool IsOpen() const { return handle_ >= 0; }

    /// Reads up to `size` bytes, waiting only until some are there: the
    /// count, 0 at the end of the file, -1 on an error. One system call
    /// (more when a signal interrupts it).
    long Read(char* bytes, std::size_t size);

    /// Writes all `size` bytes; false on an error. Costs the writes.
    bool Write(const char* bytes, std::size_t size);

    /// Empties the file when it is a regular file; others stay as they are.
    bool Truncate();

    /// True when this and `other` are open on the same file (same device and
    /// file number), whatever names led to them.
    bool SameFileAs(const File& other) const;

    /// True when the file is a folder.
    bool IsDirectory() const;

    /// Closes the file; false when closing reports an error (a write that
    /// failed late). Closing a standard stream only lets go of it.
    bool Close();

private:
    File(int handle, bool owned) : handle_(handle), owned_(owned) {}
    friend File OpenToRead(const std::string& path);
    friend File OpenToRecord(const std::string& path, bool& created);
    friend File CreateNew(const std::string& path);
    friend void RemoveCreated(const std::string& path, File& file);

    int handle_ = -1;
    bool owned_ = false;
};

/// Opens `path` for reading. A folder is refused (errno EISDIR). Not open on
/// failure.
File OpenToRead(const std::string& path);

/// Opens `path` for writing a recording or a trace, following symbolic links
/// as the shell's `>` does: creates it when it is missing (`created` says
/// whether this call made it, so that a start that fails later can take it
/// back with RemoveCreated), and leaves an existing file's content alone
/// until Truncate. Not open on failure.
File OpenToRecord(const std::string& path, bool& created);

/// Creates `path` for writing only where no file, folder or symbolic link of
/// that name exists (errno EEXIST otherwise), so nothing is ever overwritten
/// or written through a link. Not open on failure.
File CreateNew(const std::string& path);

/// Closes `file`, a file this run created, and removes `path` when it still
/// names that file (and not another one put in its place since).
void RemoveCreated(const std::string& path, File& file);

} // namespace file_access

#endif
