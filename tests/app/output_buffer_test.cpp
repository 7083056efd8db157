// The program's own output buffer: what is written leaves in as few writes as
// possible, whole and in order, and a failed write fails the stream.
#include "app/output_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Where the buffer under test writes: each write's bytes, or a failure.
std::vector<std::string> writes;
bool failing = false;

bool Record(const char* bytes, std::size_t count) {
    if (failing) {
        return false;
    }
    writes.emplace_back(bytes, count);
    return true;
}

class OutputBufferTest : public testing::Test {
protected:
    void SetUp() override {
        writes.clear();
        failing = false;
    }
};

TEST_F(OutputBufferTest, WritesOnlyWhenFlushedOrFull) {
    OutputBuffer buffer(Record);
    std::ostream out(&buffer);
    out << "Edge #" << 0 << ':' << "line\n";
    EXPECT_TRUE(writes.empty());
    out.flush();
    EXPECT_EQ(writes, std::vector<std::string>{"Edge #0:line\n"});
    out.flush();
    EXPECT_EQ(writes.size(), 1u) << "nothing gathered, nothing written";

    // Filling the array writes it whole; the rest waits.
    const std::string full(OutputBuffer::kSize - 1, 'x');
    out << full << "ab";
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1], full);
    out << 'c';
    out.flush();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2], "abc");
    EXPECT_TRUE(out.good());
}

TEST_F(OutputBufferTest, APieceLargerThanTheArrayGoesStraightAfterWhatWaits) {
    OutputBuffer buffer(Record);
    std::ostream out(&buffer);
    const std::string large(OutputBuffer::kSize + 5, 'y');
    out << "before";
    out.write(large.data(), static_cast<std::streamsize>(large.size()));
    EXPECT_EQ(writes, (std::vector<std::string>{"before", large}));
    out << "after";
    out.flush();
    EXPECT_EQ(writes.back(), "after");
}

TEST_F(OutputBufferTest, AFailedWriteFailsTheStream) {
    OutputBuffer buffer(Record);
    std::ostream out(&buffer);
    out << "lost";
    failing = true;
    out.flush();
    EXPECT_TRUE(out.bad());
    failing = false;
    out.clear();
    out << "kept";
    out.flush();
    EXPECT_EQ(writes, std::vector<std::string>{"kept"});
}

} // namespace
