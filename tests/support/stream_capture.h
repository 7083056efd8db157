// Test helpers that point std::cout at a buffer of the test's own, so that
// what the code under test prints can be compared in-process.
#ifndef QUORIN_TESTS_SUPPORT_STREAM_CAPTURE_H
#define QUORIN_TESTS_SUPPORT_STREAM_CAPTURE_H

#include <iostream>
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

/// Sends std::cout to a ReservedOutput for its lifetime.
class StdoutCapture {
public:
    StdoutCapture() : old_(std::cout.rdbuf(&buffer_)) {}
    ~StdoutCapture() {
        std::cout.rdbuf(old_);
        std::cout.clear();
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    /// Everything written to std::cout since the capture began.
    const std::string& Text() const { return buffer_.Text(); }

private:
    ReservedOutput buffer_;
    std::streambuf* old_;
};

#endif
