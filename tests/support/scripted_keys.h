// A key source for tests: key presses from a string of the test's own, as a
// terminal would supply them apart from the input stream.
#ifndef QUORIN_TESTS_SUPPORT_SCRIPTED_KEYS_H
#define QUORIN_TESTS_SUPPORT_SCRIPTED_KEYS_H

#include "app/console.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

class ScriptedKeys : public KeySource {
public:
    explicit ScriptedKeys(std::string keys) : keys_(std::move(keys)) {}

    /// The next key of the script, or -1 once it is used up.
    int ReadKey(std::ostream&) override {
        return next_ < keys_.size() ? static_cast<unsigned char>(keys_[next_++]) : -1;
    }

private:
    std::string keys_;
    std::size_t next_ = 0;
};

#endif
