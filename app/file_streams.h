// Stream buffers over files: what the program reads from its standard input
// and a replayed file, and what it writes to its standard output, a recording
// and the pictures. Each keeps a block of its own, so reading and writing
// cost one system call per block, never one per byte, and each names the
// system's reason when the file fails.
#ifndef QUORIN_APP_FILE_STREAMS_H
#define QUORIN_APP_FILE_STREAMS_H

#include "app/file_access.h"

#include <stdexcept>
#include <streambuf>
#include <string>

/// Thrown by a read whose file failed (not one that ended): the text says
/// which file and why, as one line.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An input buffer that reads `file` a block at a time. A read error throws
/// ReadError ("cannot read NAME: reason"); every stream read passes it on
/// when the stream's exceptions include badbit.
class FileInput : public std::streambuf {
public:
    /// `file` must outlive the buffer; `name` names it in the error's text.
    FileInput(file_access::File& file, std::string name) : file_(file), name_(std::move(name)) {}

protected:
    int_type underflow() override;

private:
    file_access::File& file_;
    std::string name_;
    char block_[8192];
};

/// An output buffer that writes to `file` a block at a time, and all it holds
/// when flushed. The first failed write is kept (Failed, Reason); what is
/// written after it is dropped, and every later flush reports the failure.
class FileOutput : public std::streambuf {
public:
    /// `file` must outlive the buffer.
    explicit FileOutput(file_access::File& file) : file_(file) {
        setp(block_, block_ + sizeof block_);
    }

    /// True once a write has failed.
    bool Failed() const { return failed_; }

    /// The system's reason for the first failed write, or an empty text.
    const std::string& Reason() const { return reason_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // Writes what the block holds; false once a write has failed.
    bool WriteBlock();

    file_access::File& file_;
    bool failed_ = false;
    std::string reason_;
    char block_[8192];
};

#endif
