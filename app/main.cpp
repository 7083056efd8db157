// Entry point of quorin-demos: the command line, the session's files, the
// console over the process's standard streams (with a recording or a
// replayed file where the command line asks for one), the program, and a
// clean end when an error reaches the top or the output cannot be written.
#include "app/command_line.h"
#include "app/console.h"
#include "app/console_platform.h"
#include "app/file_access.h"
#include "app/file_streams.h"
#include "app/memory_reserve.h"
#include "app/menu.h"
#include "app/session_files.h"
#include "app/session_input.h"
#include "app/session_record.h"
#include "app/trace_file.h"
#include "containers/exception_info.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The words in which every report of exhausted memory ends.
const char kOutOfMemory[] = "Memory Overflow";

// Errors go to std::cerr, which stays tied to C's unbuffered stderr: writing
// to it needs no memory of its own.
void ReportError(const char* text) {
    std::cerr << "quorin-demos: " << text << std::endl;
}

// Runs what the command line asks for, writing to `out`; the exit status.
int RunCommandLine(int argc, char** argv, std::ostream& out) {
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
        WriteUsage(out);
        return 0;
    }
    if (options.version) {
        WriteVersion(out);
        return 0;
    }
    SessionFiles files(std::cerr);
    const std::string problem = files.Open(options);
    if (!problem.empty()) {
        ReportError(problem.c_str());
        return 2;
    }

    // On a terminal, lines and keys come from one source, which keeps what
    // was typed ahead of a key read for the reads that follow. Piped input is
    // read in blocks of its own buffer.
    console_platform::TerminalKeys terminal_keys;
    const bool on_terminal = console_platform::InputIsTerminal();
    file_access::File standard_input = file_access::File::StandardInput();
    FileInput piped(standard_input, "the standard input");
    std::optional<RecordFile> record;
    if (files.Record() != nullptr) {
        record.emplace(*files.Record(), options.record_file, std::cerr);
    }
    std::optional<TraceFile> trace;
    if (files.Trace() != nullptr) {
        trace.emplace(*files.Trace(), options.trace_file, std::cerr);
    }
    SessionInput input(on_terminal ? *terminal_keys.Lines() : piped,
                       on_terminal ? &terminal_keys : nullptr, files.Replay(),
                       record ? &*record : nullptr, out);
    Console console(input.Lines(), out, input.Keys(),
                    console_platform::OutputIsTerminal() ? &console_platform::ClearTerminal
                                                         : nullptr);
    const ScreenSettings settings{options.steps, files.Pictures(), trace ? &*trace : nullptr};
    return RunProgram(console, settings);
}

} // namespace

int main(int argc, char** argv) {
    if (!KeepMemoryReserve()) {
        std::fputs("quorin-demos: Memory Overflow\n", stderr);
        return 1;
    }
    // Standard output has a buffer of its own, which allocates nothing and
    // keeps the reason of a failed write for the report at the end.
    file_access::File standard_output = file_access::File::StandardOutput();
    FileOutput output_buffer(standard_output);
    std::ostream out(&output_buffer);
    // Lines leave at the reads that wait, not one by one; a warning on
    // standard error first shows what was written before it.
    std::cerr.tie(&out);
    struct Untie {
        ~Untie() { std::cerr.tie(nullptr); }
    } untie_before_out_goes;

    // An error that reaches the top (memory exhausted, a replayed file that
    // cannot be read) ends the program: what was written so far is shown,
    // the error goes to standard error as one line, and the status is 1. The
    // key reads have put the terminal's settings back by the time it gets
    // here.
    int status = 1;
    try {
        status = RunCommandLine(argc, argv, out);
    } catch (const std::bad_alloc&) {
        out.flush();
        ReportError(kOutOfMemory);
    } catch (const ExceptionInfo& error) {
        out.flush();
        ReportError(error.Message);
    } catch (const std::exception& error) {
        out.flush();
        ReportError(error.what());
    }
    // As GNU tools do, a failed write to standard output fails the program.
    out.flush();
    if (output_buffer.Failed()) {
        std::cerr << "quorin-demos: write error: " << output_buffer.Reason() << std::endl;
        return 1;
    }
    return status;
}
