// An output stream over a buffer of the test's own, so that what the code
// under test writes can be compared in-process without allocating while it
// writes.
#ifndef QUORIN_TESTS_SUPPORT_STREAM_CAPTURE_H
#define QUORIN_TESTS_SUPPORT_STREAM_CAPTURE_H

#include <ostream>
#include <streambuf>
#include <string>

/// An output buffer with its room reserved up front, so that writing to it
/// never allocates: an armed allocation failure can then only hit the code
/// under test. Holds up to `capacity` characters; more sets the stream's
/// badbit.
class ReservedOutput : public std::streambuf {
public:
    explicit ReservedOutput(std::size_t capacity = 1 << 20) { text_.reserve(capacity); }
    const std::string& Text() const { return text_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || text_.size() == text_.capacity()) {
            return traits_type::eof();
        }
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::string text_;
};

/// A stream that writes into a ReservedOutput; pass Out() to the code under
/// test and compare Text() afterwards.
class OutputCapture {
public:
    explicit OutputCapture(std::size_t capacity = 1 << 20) : buffer_(capacity), out_(&buffer_) {}
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    std::ostream& Out() { return out_; }

    /// Everything written to Out() so far.
    const std::string& Text() const { return buffer_.Text(); }

private:
    ReservedOutput buffer_;
    std::ostream out_;
};

#endif
