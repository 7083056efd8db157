#include "app/shown_text.h"

#include "app/console.h"

std::string ShownInMessage(const std::string& text) {
    // TerminalEcho leaves a carriage return and a tab as they are, which a
    // message line must not keep either.
    const std::string echoed = TerminalEcho(text);
    std::string shown;
    shown.reserve(echoed.size());
    for (char c : echoed) {
        if (c == '\r' || c == '\t') {
            shown += '^';
            shown += static_cast<char>(c ^ 0x40);
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ShownAsTyped(const std::string& line) {
    if (!line.empty() && line.back() == '\n') {
        return TerminalEcho(line.substr(0, line.size() - 1)) + '\n';
    }
    return TerminalEcho(line);
}

std::string CannotWriteWarning(const std::string& path, const std::string& reason,
                               const char* consequence) {
    return "quorin-demos: cannot write " + ShownInMessage(path) + ": " + reason + "; " +
           consequence;
}
