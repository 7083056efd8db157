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

    /// The next key of the script, echoed as itself, or none once the script
    /// is used up.
    KeyPress ReadKey(std::ostream&) override {
        if (next_ == keys_.size()) {
            return {};
        }
        const char key = keys_[next_++];
        return {static_cast<unsigned char>(key), std::string(1, key)};
    }

private:
    std::string keys_;
    std::size_t next_ = 0;
};

#endif
