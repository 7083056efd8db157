// POSIX terminal access for the console layer: a single key press in
// non-canonical mode without echo, with the terminal's settings restored
// right after the read, and also when a signal ends or stops the program in
// the middle of it; and the line reads from the same terminal.
//
// Bytes typed during a key read arrive while the terminal does not echo. Left
// in the terminal's queue, they would never be shown, and line mode would
// hand them over as a line of their own without Enter. So a key read takes
// every byte that is waiting once it has the key and keeps the rest for the
// reads that follow: a key read takes them first, and a line read shows them
// as the start of its line and reads the rest of the line with the line
// editor of line_editor.h (echo, Backspace, Ctrl-U, Ctrl-W, Ctrl-D, Enter).
#include "app/console_platform.h"
#include "app/line_editor.h"

#include <cerrno>
#include <csignal>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace {

// The settings to put back when a signal arrives during a key read. Signal
// handlers can reach nothing else, so this one piece of state is file-wide;
// it is only valid while `raw_mode_active` is set.
struct termios saved_settings;
struct termios raw_settings;
volatile std::sig_atomic_t raw_mode_active = 0;

const int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

void OnSignalDuringRead(int signal_number);

void InstallHandler(int signal_number, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnSignalDuringRead;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, &previous);
}

// Puts the terminal back, then lets the signal take its default course: the
// program ends, or, for a stop (Ctrl-Z), comes back here when it is resumed,
// and the key read goes on in non-canonical mode.
void OnSignalDuringRead(int signal_number) {
    int saved_errno = errno;
    if (raw_mode_active) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    }
    struct sigaction ours {};
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal_number, &fallback, &ours);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
    // Only a stop comes back: resume the read as it was.
    sigaction(signal_number, &ours, nullptr);
    if (raw_mode_active) {
        tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
    }
    errno = saved_errno;
}

// Non-canonical mode without echo for the lifetime of the object; the
// destructor restores the settings on every way out of the read. Input is
// taken as the terminal sends it: no CR-to-LF translation (Enter arrives as a
// carriage return) and no flow control (Ctrl-S and Ctrl-Q are keys). Ctrl-C
// and Ctrl-Z still raise their signals.
class RawModeScope {
public:
    RawModeScope() {
        if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) {
            return;
        }
        raw_settings = saved_settings;
        raw_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw_settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
        raw_settings.c_cc[VMIN] = 1;
        raw_settings.c_cc[VTIME] = 0;
        for (std::size_t i = 0; i < kSignalCount; ++i) {
            InstallHandler(kRestoringSignals[i], previous_[i]);
        }
        raw_mode_active = 1;
        // TCSANOW, not TCSAFLUSH: keys typed ahead must not be thrown away.
        if (tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings) != 0) {
            Restore();
            return;
        }
        active_ = true;
    }

    ~RawModeScope() {
        if (active_) {
            Restore();
        }
    }

    RawModeScope(const RawModeScope&) = delete;
    RawModeScope& operator=(const RawModeScope&) = delete;

    bool Active() const { return active_; }

    /// Makes the following reads return after a tenth of a second at most
    /// when no byte is waiting.
    void UseShortWait() { SetWait(1); }

    /// Makes the following reads return at once when no byte is waiting.
    void UseNoWait() { SetWait(0); }

    /// The settings from before the read.
    const struct termios& Saved() const { return saved_settings; }

private:
    static constexpr std::size_t kSignalCount =
        sizeof(kRestoringSignals) / sizeof(kRestoringSignals[0]);

    void SetWait(cc_t tenths) {
        raw_settings.c_cc[VMIN] = 0;
        raw_settings.c_cc[VTIME] = tenths;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
    }

    void Restore() {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
        raw_mode_active = 0;
        for (std::size_t i = 0; i < kSignalCount; ++i) {
            sigaction(kRestoringSignals[i], &previous_[i], nullptr);
        }
    }

    bool active_ = false;
    struct sigaction previous_[kSignalCount] = {};
};

// Reads one byte from the terminal: the byte, or -1 at end of input, on an
// error, or when a short wait ran out.
int ReadByte() {
    unsigned char byte;
    for (;;) {
        ssize_t n = read(STDIN_FILENO, &byte, 1);
        if (n == 1) {
            return byte;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return -1;
    }
}

// Appends to `bytes` every byte that is waiting to be read, without waiting.
void TakeWaitingBytes(std::string& bytes, RawModeScope& mode) {
    mode.UseNoWait();
    char chunk[256];
    for (;;) {
        ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, static_cast<std::size_t>(n));
        } else if (!(n < 0 && errno == EINTR)) {
            return;
        }
    }
}

// Shows text on the terminal, where the terminal shows its own echo.
void Echo(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(STDIN_FILENO, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (!(n < 0 && errno == EINTR)) {
            return;
        }
    }
}

// The keys with which the terminal's line mode edits a line.
LineEditingKeys EditingKeysOf(const struct termios& settings) {
    const auto key = [](cc_t c) {
        return c == _POSIX_VDISABLE ? LineEditingKeys::kNoKey : static_cast<int>(c);
    };
    LineEditingKeys keys;
    keys.erase = key(settings.c_cc[VERASE]);
    keys.kill = key(settings.c_cc[VKILL]);
    keys.word_erase = key(settings.c_cc[VWERASE]);
    keys.end = key(settings.c_cc[VEOF]);
    return keys;
}

// Reads one line as line mode gives it: the line with its line end, the text
// typed before Ctrl-D, or nothing at the end of input.
void ReadLineInLineMode(std::string& line) {
    char chunk[4096];
    for (;;) {
        ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n > 0) {
            line.assign(chunk, static_cast<std::size_t>(n));
            return;
        }
        if (!(n < 0 && errno == EINTR)) {
            return;
        }
    }
}

} // namespace

namespace console_platform {

void PrepareStandardStreams() {
    // POSIX streams carry bytes unchanged already.
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool OutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

// Lines from the terminal. A line read with nothing typed ahead is left to the
// terminal's line mode; otherwise the typed-ahead bytes start the line, shown
// as if typed now, and the line editor reads the rest of it.
struct TerminalKeys::Input : public std::streambuf {
    std::string typed_ahead; // read from the terminal, not taken yet
    std::string line;        // the line the stream is reading

    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        line.clear();
        if (typed_ahead.empty()) {
            ReadLineInLineMode(line);
        } else {
            EditLine();
        }
        if (line.empty()) {
            return traits_type::eof();
        }
        setg(&line[0], &line[0], &line[0] + line.size());
        return traits_type::to_int_type(line[0]);
    }

    // The terminal's line mode is imitated: its editing keys, its echo
    // where it echoes, and every other byte taken into the line as it is.
    void EditLine() {
        struct termios settings;
        if (tcgetattr(STDIN_FILENO, &settings) != 0) {
            // Not a terminal any more: what was kept is all there is.
            line.swap(typed_ahead);
            return;
        }
        const bool echo = (settings.c_lflag & ECHO) != 0;
        LineEditor editor(EditingKeysOf(settings), OtherKeys::Typed);
        typed_ahead.erase(0, editor.Take(typed_ahead));
        Show(editor, echo);
        if (editor.GetState() == LineEditor::State::Typing) {
            RawModeScope mode;
            while (editor.GetState() == LineEditor::State::Typing) {
                const int byte = ReadByte();
                if (byte < 0) {
                    // The line goes as far as it was typed.
                    line = editor.TakeLine();
                    return;
                }
                const char c = static_cast<char>(byte);
                editor.Take(std::string_view(&c, 1));
                Show(editor, echo);
            }
            if (mode.Active()) {
                TakeWaitingBytes(typed_ahead, mode);
            }
        }
        if (editor.GetState() != LineEditor::State::InputEnded) {
            line = editor.TakeLine();
        }
    }

    static void Show(LineEditor& editor, bool echo) {
        const std::string text = editor.TakeEcho();
        if (echo) {
            Echo(text);
        }
    }
};

TerminalKeys::TerminalKeys() : input_(new Input) {}

TerminalKeys::~TerminalKeys() = default;

std::streambuf* TerminalKeys::Lines() {
    return input_.get();
}

KeyPress TerminalKeys::ReadKey(std::ostream& out) {
    std::string& typed_ahead = input_->typed_ahead;
    if (!typed_ahead.empty()) {
        out.flush();
        return TakeKeyPress(typed_ahead);
    }
    RawModeScope mode;
    // The prompt before a key read has no line end. Showing it only once the
    // terminal no longer echoes keeps a key pressed right away from being
    // echoed by the terminal.
    out.flush();
    const int key = ReadByte();
    if (key < 0) {
        return {};
    }
    typed_ahead.assign(1, static_cast<char>(key));
    if (mode.Active()) {
        // The rest of a key of several bytes, and whatever else was typed.
        TakeWaitingBytes(typed_ahead, mode);
        while (!FirstKey(typed_ahead).complete) {
            mode.UseShortWait();
            const int byte = ReadByte();
            if (byte < 0) {
                break;
            }
            typed_ahead += static_cast<char>(byte);
            TakeWaitingBytes(typed_ahead, mode);
        }
    }
    return TakeKeyPress(typed_ahead);
}

bool ShowSteps(bool from_command_line) {
    return from_command_line;
}

void ClearTerminal(std::ostream& out) {
    out << kClearTerminal << std::flush;
}

} // namespace console_platform
