/*
 * Appends each piece to text_ as it comes; every key and value first calls BeforeValue, which
 * writes ", " unless its container is still empty or a key has just been written, and Open
 * remembers each depth's closing bracket.
 */
#include "app/json_line.h"

#include <cassert>

JsonLine& JsonLine::Open(char bracket) {
    assert(depth_ < kDepth);
    BeforeValue();
    text_ += bracket;
    // The closer is stored per depth so that Close needs no argument.
    closers_[depth_] = bracket == '{' ? '}' : ']';
    // A new container starts empty so that its first value gets no comma.
    empty_[depth_] = true;
    ++depth_;
    return *this;
}

JsonLine& JsonLine::Close() {
    assert(depth_ > 0);
    --depth_;
    text_ += closers_[depth_];
    return *this;
}

JsonLine& JsonLine::Key(const char* key) {
    BeforeValue();
    text_ += '"';
    text_ += key;
    text_ += "\": ";
    after_key_ = true;
    return *this;
}

void JsonLine::BeforeValue() {
    // A value that follows a key takes no separator, since the key already wrote ": ".
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (depth_ > 0) {
        // In [1, 2] the 1 clears the flag and finds it set, so it gets no comma; the 2 finds it
        // clear and gets ", ".
        if (!empty_[depth_ - 1]) {
            text_ += ", ";
        }
        empty_[depth_ - 1] = false;
    }
}

void JsonLine::AppendCharacter(unsigned char byte) {
    if (byte == '"' || byte == '\\') {
        text_ += '\\';
        text_ += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7f) {
        static const char kHex[] = "0123456789abcdef";
        text_ += "\\u00";
        text_ += kHex[byte >> 4];
        text_ += kHex[byte & 0xf];
    } else {
        text_ += static_cast<char>(byte);
    }
}

JsonLine& JsonLine::Name(char name) {
    BeforeValue();
    text_ += '"';
    AppendCharacter(static_cast<unsigned char>(name));
    text_ += '"';
    return *this;
}

JsonLine& JsonLine::Text(const std::string& bytes) {
    BeforeValue();
    text_ += '"';
    for (const char byte : bytes) {
        AppendCharacter(static_cast<unsigned char>(byte));
    }
    text_ += '"';
    return *this;
}

JsonLine& JsonLine::Number(long long value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Boolean(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}
