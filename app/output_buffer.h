// The program's own buffer for its standard output: what is written gathers
// in one array and leaves in as few writes as the console's rules allow, when
// the array is full and when the stream is flushed. The console flushes
// before every read that may wait for the user, so nothing is held back while
// a prompt waits; lines end in '\n' without a flush of their own.
#ifndef QUORIN_APP_OUTPUT_BUFFER_H
#define QUORIN_APP_OUTPUT_BUFFER_H

#include <cstddef>
#include <streambuf>

class OutputBuffer : public std::streambuf {
public:
    /// Hands all \p count bytes on to where the output goes, or answers
    /// false when they could not all go there.
    using WriteFunction = bool (*)(const char* bytes, std::size_t count);

    /// Bytes gathered before they are written.
    static constexpr std::size_t kSize = 32 * 1024;

    /// A buffer that hands what it gathers to \p write.
    explicit OutputBuffer(WriteFunction write) : write_(write) { setp(bytes_, bytes_ + kSize); }

    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

protected:
    /// Writes the full array, then gathers \p c. Costs one write.
    int_type overflow(int_type c) override;

    /// Gathers \p count bytes, writing the array out first when they do not
    /// fit; a piece larger than the array is written straight on. Costs a
    /// copy, and a write when the array fills.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

    /// Writes what was gathered. Costs one write, none when nothing waits.
    int sync() override;

private:
    // Writes what was gathered and empties the array; false when the write
    // failed (what was gathered is dropped then, as a failed stream drops it).
    bool WriteGathered();

    WriteFunction write_;
    char bytes_[kSize];
};

#endif
