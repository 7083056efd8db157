// Entry point of quorin-demos: the command line, the console over the
// process's standard streams (with a recording or a replayed file where the
// command line asks for one), the program, and a clean end when an error
// reaches the top.
#include "app/command_line.h"
#include "app/console.h"
#include "app/console_platform.h"
#include "app/menu.h"
#include "app/picture_folder.h"
#include "app/session_record.h"
#include "app/system_reason.h"
#include "app/trace_file.h"
#include "containers/exception_info.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// Opens the files and the folder the command line names. Answers the problem
// as one line's text, or an empty text when everything is ready.
std::string OpenSessionFiles(const Options& options, std::ifstream& replay, std::ofstream& record,
                             std::unique_ptr<PictureFolder>& pictures) {
    if (!options.replay_file.empty()) {
        std::error_code error;
        if (std::filesystem::is_directory(options.replay_file, error)) {
            return "cannot read " + options.replay_file + ": " +
                   std::make_error_code(std::errc::is_a_directory).message();
        }
        errno = 0;
        replay.open(options.replay_file, std::ios::binary);
        if (!replay) {
            return "cannot read " + options.replay_file + ": " + LastSystemReason();
        }
    }
    if (!options.record_file.empty()) {
        std::error_code error;
        if (!options.replay_file.empty() &&
            std::filesystem::equivalent(options.record_file, options.replay_file, error)) {
            return "cannot record into " + options.record_file + ": it is the file replayed";
        }
        errno = 0;
        record.open(options.record_file, std::ios::binary | std::ios::trunc);
        if (!record) {
            return "cannot write " + options.record_file + ": " + LastSystemReason();
        }
    }
    if (!options.dot_dir.empty()) {
        pictures = std::make_unique<PictureFolder>(options.dot_dir, std::cerr);
        return pictures->Prepare();
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before anything else happens; a mistake in it
    // ends the program with status 2 and one line on standard error.
    const ParsedCommandLine command_line = ParseCommandLine(argc, argv);
    if (!command_line.error.empty()) {
        WriteUsageError(std::cerr, command_line.error);
        return 2;
    }
    const Options& options = command_line.options;
    console_platform::PrepareStandardStreams();
    if (options.help) {
        WriteUsage(std::cout);
        return 0;
    }
    if (options.version) {
        WriteVersion(std::cout);
        return 0;
    }
    std::ifstream replay_file;
    std::ofstream record_file;
    std::unique_ptr<PictureFolder> pictures;
    std::string problem = OpenSessionFiles(options, replay_file, record_file, pictures);
    std::optional<TraceFile> trace;
    if (problem.empty() && !options.trace_file.empty()) {
        trace.emplace(options.trace_file, std::cerr);
        problem = trace->Open(options.replay_file, options.record_file);
    }
    if (!problem.empty()) {
        std::cerr << "quorin-demos: " << problem << std::endl;
        return 2;
    }
    // The standard streams keep buffers of their own instead of passing each
    // character through C's stdio, and the reads show the prompt themselves,
    // only when they have to wait, so std::cin is not tied to std::cout.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    // On a terminal, lines and keys come from one source, which keeps what
    // was typed ahead of a key read for the reads that follow.
    console_platform::TerminalKeys terminal_keys;
    const bool on_terminal = console_platform::InputIsTerminal();
    std::streambuf* lines = on_terminal ? terminal_keys.Lines() : std::cin.rdbuf();

    // A replayed file comes before the keyboard; a recording takes what the
    // program reads from either, keys included.
    const bool replaying = replay_file.is_open();
    const bool recording = record_file.is_open();
    ReplayInput replay(*replay_file.rdbuf(), *lines, std::cout);
    if (replaying) {
        lines = &replay;
    }
    RecordFile record(record_file, options.record_file, std::cerr);
    RecordingInput recorded_lines(*lines, record);
    if (recording) {
        lines = &recorded_lines;
    }
    std::istream in(lines);

    StreamKeys piped_keys(in);
    RecordingKeys recorded_terminal_keys(terminal_keys, recorded_lines);
    KeySource* keys = &piped_keys;
    if (on_terminal) {
        keys = recording ? static_cast<KeySource*>(&recorded_terminal_keys) : &terminal_keys;
    }
    ReplayKeys replay_keys(replay, *keys, recording ? &recorded_lines : nullptr);
    if (replaying) {
        keys = &replay_keys;
    }
    Console console(in, std::cout, *keys,
                    console_platform::OutputIsTerminal() ? &console_platform::ClearTerminal
                                                         : nullptr);
    const ScreenSettings settings{options.steps, pictures.get(), trace ? &*trace : nullptr};

    // An error that reaches the top (memory exhausted while a graph is typed
    // in, for one) ends the program: what was written so far is shown, the
    // error goes to standard error as one line, and the status is 1. The key
    // reads have put the terminal's settings back by the time it gets here.
    try {
        return RunProgram(console, settings);
    } catch (const ExceptionInfo& error) {
        std::cout.flush();
        std::cerr << "quorin-demos: " << error.Message << std::endl;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "quorin-demos: " << error.what() << std::endl;
    }
    return 1;
}
