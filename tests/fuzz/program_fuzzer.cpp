// libFuzzer target: runs the whole program in-process on arbitrary input
// bytes, under the rules for piped input, and requires a normal end: status
// 0 and no exception. Crashes, leaks and undefined behaviour are caught by the
// sanitizers the target is built with.
#include "app/console.h"
#include "app/menu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// Swallows everything written to it.
class NullOutput : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    NullOutput sink;
    std::ostream out(&sink);
    StreamKeys keys(in);
    Console console(in, out, keys);
    int status = -1;
    try {
        status = RunProgram(console);
    } catch (...) {
        std::abort();
    }
    if (status != 0) {
        std::abort();
    }
    return 0;
}
