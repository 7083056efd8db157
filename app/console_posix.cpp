// POSIX terminal access for the console layer: a single key press in
// non-canonical mode without echo, with the terminal's settings restored
// right after the read, and also when a signal ends or stops the program in
// the middle of it.
#include "app/console_platform.h"

#include <cerrno>
#include <csignal>
#include <ostream>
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
// destructor restores the settings on every way out of the read.
class RawModeScope {
public:
    RawModeScope() {
        if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) {
            return;
        }
        raw_settings = saved_settings;
        raw_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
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

    /// Makes the following reads return at once, or after a tenth of a second
    /// at most, when no byte is waiting.
    void UseShortWait() {
        raw_settings.c_cc[VMIN] = 0;
        raw_settings.c_cc[VTIME] = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
    }

private:
    static constexpr std::size_t kSignalCount =
        sizeof(kRestoringSignals) / sizeof(kRestoringSignals[0]);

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

// Takes the rest of a key that sends several bytes at once: an escape
// sequence (arrows, function keys) or a multi-byte UTF-8 character.
void SkipRestOfKey(int first, RawModeScope& mode) {
    if (first == 0x1b) {
        mode.UseShortWait();
        int introducer = ReadByte();
        if (introducer == '[') {
            // Control sequence: parameter bytes up to a final byte in 0x40-0x7E.
            for (int i = 0; i < 32; ++i) {
                int byte = ReadByte();
                if (byte < 0 || (byte >= 0x40 && byte <= 0x7e)) {
                    break;
                }
            }
        } else if (introducer == 'O') {
            ReadByte();
        }
        return;
    }
    int continuation = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0;
    if (continuation > 0) {
        mode.UseShortWait();
        for (int i = 0; i < continuation; ++i) {
            ReadByte();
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

int TerminalKeys::ReadKey(std::ostream& out) {
    RawModeScope mode;
    // The prompt before a key read has no line end. Showing it only once the
    // terminal no longer echoes keeps a key pressed right away from being
    // echoed by the terminal.
    out.flush();
    int key = ReadByte();
    if (key >= 0 && mode.Active()) {
        SkipRestOfKey(key, mode);
    }
    return key;
}

bool TerminalKeys::Pause(std::ostream& out) {
    return KeySource::Pause(out);
}

void ClearTerminal(std::ostream& out) {
    // Home, clear the screen, clear the scroll-back.
    out << "\x1b[H\x1b[2J\x1b[3J" << std::flush;
}

} // namespace console_platform
