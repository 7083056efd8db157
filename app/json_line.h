// One line of JSON, built value by value: the form the trace of --trace is
// written in. Separators are ", " and ": ", as in {"a": [1, 2], "b": null}.
// A vertex name, or a text such as a screen line, is a row of bytes; each
// byte is written as the character whose code point is the byte's value
// (byte 0xE9 as "\u00e9"), so that every one of the 256 byte values can be
// written and read back, and the line stays plain ASCII whatever the bytes:
// quote and backslash get a backslash, control characters (0x00 to 0x1F and
// 0x7F) and bytes from 0x80 on are written as \u00XX in lower-case hex.
#ifndef QUORIN_APP_JSON_LINE_H
#define QUORIN_APP_JSON_LINE_H

#include <string>

class JsonLine {
public:
    /// Opens an object or an array; Close ends the innermost one. Costs O(1).
    JsonLine& OpenObject() { return Open('{'); }
    JsonLine& OpenArray() { return Open('['); }
    JsonLine& Close();

    /// The key of the next value in the open object: \p key must be plain
    /// printable ASCII without quote or backslash. Costs O(length).
    JsonLine& Key(const char* key);

    /// A one-byte name as a string of one character. Costs O(1).
    JsonLine& Name(char name);
    /// A row of bytes as a string, one character per byte. Costs O(length).
    JsonLine& Text(const std::string& bytes);
    /// A number, true or false, null. Costs O(1).
    JsonLine& Number(long long value);
    JsonLine& Boolean(bool value);
    JsonLine& Null();

    /// The line written so far, without an end of line.
    const std::string& Str() const { return text_; }

private:
    // The most containers open at once; the trace needs three.
    static constexpr int kDepth = 8;

    JsonLine& Open(char bracket);
    // Writes the separator that goes before a value (or a key).
    void BeforeValue();
    void AppendCharacter(unsigned char byte);

    std::string text_;
    char closers_[kDepth] = {};
    bool empty_[kDepth] = {}; // whether the container at each depth holds nothing yet
    int depth_ = 0;
    bool after_key_ = false;
};

#endif
