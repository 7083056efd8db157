// libFuzzer target: runs the whole program in-process on arbitrary input
// bytes and requires a normal end: status 0 and no exception. Crashes, leaks
// and undefined behaviour are caught by the sanitizers the target is built
// with.
//
// The first byte chooses the options, so that the step printers, the
// pictures, the session files and the key handling are fuzzed too:
//   bit 0  --steps
//   bit 1  --dot, into a scratch folder emptied after every run
//   bit 2  --record, into memory
//   bit 3  --replay: the next two bytes (little-endian) give the length of
//          the replayed file, which follows them
//   bit 4  keys from a source of their own, as a terminal gives them: the
//          next byte gives the length of the key script, which follows
// The rest is the piped input. The input and the session files are streams
// in memory, put together as the program puts its own (SessionInput).
//
// A recording must replay to the same session: when the run recorded without
// replaying, the recording is run again as piped input (with --steps when the
// run had it), and its output must equal the first run's.
#include "app/command_line.h"
#include "app/console.h"
#include "app/menu.h"
#include "app/picture_folder.h"
#include "app/screens.h"
#include "app/session_input.h"
#include "app/session_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Swallows everything written to it.
class NullOutput : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Key presses from a script, as a terminal would supply them apart from the
// input stream.
class ScriptKeys : public KeySource {
public:
    explicit ScriptKeys(std::string keys) : keys_(std::move(keys)) {}
    KeyPress ReadKey(std::ostream&) override {
        if (next_ == keys_.size()) {
            return {};
        }
        const char key = keys_[next_++];
        return {static_cast<unsigned char>(key), TerminalEcho(std::string(1, key))};
    }

private:
    std::string keys_;
    std::size_t next_ = 0;
};

// A folder of this process's own for the pictures, emptied after each run and
// removed at the end.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("quorin-fuzz-" + std::to_string(getpid()));
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    void Empty() {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(path, error)) {
            fs::remove(entry.path(), error);
        }
    }
};

// Takes `count` bytes from the front of the data (fewer when it has fewer).
std::string Take(const std::uint8_t*& data, std::size_t& size, std::size_t count) {
    count = count < size ? count : size;
    std::string taken(reinterpret_cast<const char*>(data), count);
    data += count;
    size -= count;
    return taken;
}

struct Run {
    std::string output;
    std::string recording;
};

// Runs the program once with `options` on the piped `input`, the replayed
// file `replay` (with --replay) and the key script `keys` (when not null).
Run RunSession(const Options& options, const std::string& input, const std::string& replay,
               const std::string* keys, PictureFolder* pictures) {
    std::istringstream in(input);
    std::istringstream replayed(replay);
    std::ostringstream out;
    NullOutput sink;
    std::ostream errors(&sink);
    std::stringbuf record_buffer;
    std::optional<RecordFile> record;
    if (!options.record_file.empty()) {
        record.emplace(record_buffer, options.record_file, errors);
    }
    std::optional<ScriptKeys> terminal;
    if (keys != nullptr) {
        terminal.emplace(*keys);
    }
    Run run;
    {
        SessionInput session(*in.rdbuf(), terminal ? &*terminal : nullptr,
                             options.replay_file.empty() ? nullptr : replayed.rdbuf(),
                             record ? &*record : nullptr, out);
        Console console(session.Lines(), out, session.Keys());
        int status = -1;
        try {
            status = RunProgram(console, ScreenSettings{options.steps, pictures});
        } catch (...) {
            std::abort();
        }
        if (status != 0) {
            std::abort();
        }
    }
    run.output = out.str();
    run.recording = record_buffer.str();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchFolder scratch;
    const int choice = size > 0 ? data[0] : 0;
    if (size > 0) {
        ++data;
        --size;
    }
    Options options;
    options.steps = (choice & 1) != 0;
    if ((choice & 2) != 0) {
        options.dot_dir = scratch.path.string();
    }
    if ((choice & 4) != 0) {
        options.record_file = "fuzz.rec";
    }
    std::string replay;
    if ((choice & 8) != 0) {
        options.replay_file = "fuzz.replay";
        const std::string length = Take(data, size, 2);
        std::size_t count = 0;
        for (std::size_t i = length.size(); i-- > 0;) {
            count = count * 256 + static_cast<unsigned char>(length[i]);
        }
        replay = Take(data, size, count);
    }
    std::optional<std::string> keys;
    if ((choice & 16) != 0) {
        const std::string length = Take(data, size, 1);
        keys = Take(data, size, length.empty() ? 0 : static_cast<unsigned char>(length[0]));
    }
    const std::string input = Take(data, size, size);

    static NullOutput null_sink;
    static std::ostream null_errors(&null_sink);
    std::optional<PictureFolder> pictures;
    if (!options.dot_dir.empty()) {
        pictures.emplace(options.dot_dir, null_errors);
        if (!pictures->Prepare().empty()) {
            std::abort();
        }
    }
    const Run run = RunSession(options, input, replay, keys ? &*keys : nullptr,
                               pictures ? &*pictures : nullptr);
    scratch.Empty();

    if (!options.record_file.empty() && options.replay_file.empty()) {
        Options piped;
        piped.steps = options.steps;
        const Run again = RunSession(piped, run.recording, "", nullptr, nullptr);
        if (again.output != run.output) {
            std::abort();
        }
    }
    return 0;
}
