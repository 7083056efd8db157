// The system's reason for the last failed file operation, as the messages
// about files and folders name it.
#ifndef QUORIN_APP_SYSTEM_REASON_H
#define QUORIN_APP_SYSTEM_REASON_H

#include <cerrno>
#include <cstring>
#include <string>

/// The text of errno, or "unknown error" when the failed operation left none.
/// Set errno to 0 before the operation.
inline std::string LastSystemReason() {
    return errno != 0 ? std::strerror(errno) : "unknown error";
}

#endif
