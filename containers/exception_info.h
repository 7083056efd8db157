// The one error type of the program: a fixed-size text, thrown by value where a
// failure is detected (memory exhausted, a broken list structure, a misused
// container). Nothing in the program catches it.
#ifndef QUORIN_CONTAINERS_EXCEPTION_INFO_H
#define QUORIN_CONTAINERS_EXCEPTION_INFO_H

#include <cstddef>

class ExceptionInfo {
public:
    /// Copies `text` in; a text of more than 254 characters is cut there, so the
    /// array always ends with a zero byte.
    explicit ExceptionInfo(const char* text) {
        std::size_t i = 0;
        if (text != nullptr) {
            for (; i + 1 < sizeof(Message) && text[i] != '\0'; ++i) {
                Message[i] = text[i];
            }
        }
        for (; i < sizeof(Message); ++i) {
            Message[i] = '\0';
        }
    }

    char Message[255];
};

#endif
