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
// as the start of its line and reads the rest of the line with an editor of
// its own (echo, Backspace, Ctrl-U, Ctrl-W, Ctrl-D, Enter).
#include "app/console_platform.h"

#include <cerrno>
#include <csignal>
#include <ostream>
#include <streambuf>
#include <string>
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

// The number of bytes at the start of `bytes` (not empty) that make one key
// press: an escape sequence (arrows, function keys, Alt with a key), a UTF-8
// character, or a single byte. `complete` is false when the key may go on in
// bytes that have not been read yet.
std::size_t KeyLength(const std::string& bytes, bool& complete) {
    complete = true;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (first == 0x1b) {
        if (bytes.size() < 2) {
            complete = false;
            return 1;
        }
        if (bytes[1] == '[') {
            // Control sequence: parameter bytes up to a final byte in 0x40-0x7E.
            const std::size_t longest = 34;
            for (std::size_t i = 2; i < bytes.size() && i < longest; ++i) {
                const unsigned char byte = static_cast<unsigned char>(bytes[i]);
                if (byte >= 0x40 && byte <= 0x7e) {
                    return i + 1;
                }
            }
            complete = bytes.size() >= longest;
            return complete ? longest : bytes.size();
        }
        if (bytes[1] == 'O' && bytes.size() < 3) {
            complete = false;
            return 2;
        }
        return bytes[1] == 'O' ? 3 : 2;
    }
    const std::size_t continuation = first >= 0xf0 && first <= 0xf7   ? 3
                                     : first >= 0xe0 && first <= 0xef ? 2
                                     : first >= 0xc0 && first <= 0xdf ? 1
                                                                      : 0;
    std::size_t length = 1;
    while (length <= continuation && length < bytes.size() &&
           (static_cast<unsigned char>(bytes[length]) & 0xc0) == 0x80) {
        ++length;
    }
    complete = length > continuation || length < bytes.size();
    return length;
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

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

// A line being typed, with the editing keys of the terminal's line mode and
// the echo that line mode would show.
class LineEditor {
public:
    enum class State { Typing, LineEnded, InputEnded };

    /// `settings` are the terminal's own: they give the editing keys and
    /// whether typed text is echoed.
    LineEditor(std::string& line, const struct termios& settings)
        : line_(line), echo_((settings.c_lflag & ECHO) != 0) {
        erase_ = settings.c_cc[VERASE];
        kill_ = settings.c_cc[VKILL];
        word_erase_ = settings.c_cc[VWERASE];
        end_ = settings.c_cc[VEOF];
    }

    State Take(unsigned char byte) {
        if (byte == '\r' || byte == '\n') {
            line_ += '\n';
            shown_ += '\n';
            return State::LineEnded;
        }
        if (Is(byte, end_)) {
            // As in line mode: at the start of a line the input ends, otherwise
            // the line goes as it is, without a line end.
            return line_.empty() ? State::InputEnded : State::LineEnded;
        }
        if (Is(byte, erase_) || byte == 0x7f || byte == '\b') {
            EraseCharacter();
        } else if (Is(byte, kill_)) {
            while (!line_.empty()) {
                EraseCharacter();
            }
        } else if (Is(byte, word_erase_)) {
            while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\t')) {
                EraseCharacter();
            }
            while (!line_.empty() && line_.back() != ' ' && line_.back() != '\t') {
                EraseCharacter();
            }
        } else {
            line_ += static_cast<char>(byte);
            shown_ += byte == '\t' ? std::string(" ") : TerminalEcho(std::string(1, byte));
        }
        return State::Typing;
    }

    /// Shows what the bytes taken so far changed on the line.
    void Show() {
        if (echo_) {
            Echo(shown_);
        }
        shown_.clear();
    }

private:
    static bool Is(unsigned char byte, cc_t key) { return key != _POSIX_VDISABLE && byte == key; }

    void EraseCharacter() {
        if (line_.empty()) {
            return;
        }
        // A UTF-8 character goes whole; a control byte was shown as two
        // characters.
        while (line_.size() > 1 && (static_cast<unsigned char>(line_.back()) & 0xc0) == 0x80) {
            line_.pop_back();
        }
        const int width =
            IsControl(static_cast<unsigned char>(line_.back())) && line_.back() != '\t' ? 2 : 1;
        line_.pop_back();
        for (int i = 0; i < width; ++i) {
            shown_ += "\b \b";
        }
    }

    std::string& line_;
    std::string shown_;
    bool echo_;
    cc_t erase_;
    cc_t kill_;
    cc_t word_erase_;
    cc_t end_;
};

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

    void EditLine() {
        struct termios settings;
        if (tcgetattr(STDIN_FILENO, &settings) != 0) {
            // Not a terminal any more: what was kept is all there is.
            line.swap(typed_ahead);
            return;
        }
        LineEditor editor(line, settings);
        LineEditor::State state = LineEditor::State::Typing;
        std::size_t used = 0;
        while (used < typed_ahead.size() && state == LineEditor::State::Typing) {
            state = editor.Take(static_cast<unsigned char>(typed_ahead[used++]));
        }
        typed_ahead.erase(0, used);
        editor.Show();
        if (state != LineEditor::State::Typing) {
            return;
        }
        RawModeScope mode;
        while (state == LineEditor::State::Typing) {
            const int byte = ReadByte();
            if (byte < 0) {
                return;
            }
            state = editor.Take(static_cast<unsigned char>(byte));
            editor.Show();
        }
        if (mode.Active()) {
            TakeWaitingBytes(typed_ahead, mode);
        }
        if (state == LineEditor::State::InputEnded) {
            line.clear();
        }
    }
};

TerminalKeys::TerminalKeys() : input_(new Input) {}

TerminalKeys::~TerminalKeys() = default;

std::streambuf* TerminalKeys::Lines() {
    return input_.get();
}

int TerminalKeys::ReadKey(std::ostream& out) {
    std::string shown;
    return ReadKeyShown(out, shown);
}

int TerminalKeys::ReadKeyShown(std::ostream& out, std::string& shown) {
    std::string& typed_ahead = input_->typed_ahead;
    bool complete = true;
    if (!typed_ahead.empty()) {
        out.flush();
        const std::size_t length = KeyLength(typed_ahead, complete);
        shown = TerminalEcho(typed_ahead.substr(0, length));
        const int key = static_cast<unsigned char>(typed_ahead[0]);
        typed_ahead.erase(0, length);
        return key;
    }
    RawModeScope mode;
    // The prompt before a key read has no line end. Showing it only once the
    // terminal no longer echoes keeps a key pressed right away from being
    // echoed by the terminal.
    out.flush();
    const int key = ReadByte();
    if (key < 0) {
        return -1;
    }
    std::string bytes(1, static_cast<char>(key));
    if (mode.Active()) {
        // The rest of a key of several bytes, and whatever else was typed.
        TakeWaitingBytes(bytes, mode);
        while (KeyLength(bytes, complete), !complete) {
            mode.UseShortWait();
            const int byte = ReadByte();
            if (byte < 0) {
                break;
            }
            bytes += static_cast<char>(byte);
            TakeWaitingBytes(bytes, mode);
        }
    }
    const std::size_t length = KeyLength(bytes, complete);
    shown = TerminalEcho(bytes.substr(0, length));
    typed_ahead.assign(bytes, length, std::string::npos);
    return key;
}

bool TerminalKeys::Pause(std::ostream& out) {
    return KeySource::Pause(out);
}

bool ShowSteps(bool from_command_line) {
    return from_command_line;
}

void ClearTerminal(std::ostream& out) {
    // Home, clear the screen, clear the scroll-back.
    out << "\x1b[H\x1b[2J\x1b[3J" << std::flush;
}

} // namespace console_platform
