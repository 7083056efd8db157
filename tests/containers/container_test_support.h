// Shared pieces of the container tests: the element types the containers are
// used with, distinct sample values of each, a counting element type, and the
// loop that makes every allocation of an operation fail in turn.
#ifndef QUORIN_TESTS_CONTAINERS_CONTAINER_TEST_SUPPORT_H
#define QUORIN_TESTS_CONTAINERS_CONTAINER_TEST_SUPPORT_H

#include "containers/exception_info.h"
#include "tests/support/fail_each_allocation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace container_test {

/// A record that pointer elements point to. All samples have equal contents,
/// so a container that compared the records instead of their addresses would
/// confuse them.
struct Record {
    int Value;
};
inline Record SampleRecords[10] = {};

/// An element that counts its constructions and destructions, so a test can
/// check that every element a container made was also destroyed.
class Counted {
public:
    Counted() : Value(0) { ++Constructed; }
    explicit Counted(int value) : Value(value) { ++Constructed; }
    Counted(const Counted& other) : Value(other.Value) { ++Constructed; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { ++Destroyed; }

    bool operator==(const Counted& other) const { return Value == other.Value; }
    friend std::ostream& operator<<(std::ostream& out, const Counted& c) {
        return out << "Counted(" << c.Value << ")";
    }

    static void Reset() { Constructed = Destroyed = 0; }

    int Value;
    static inline int Constructed = 0;
    static inline int Destroyed = 0;
};

/// The element types of the system (a name, an index, a record pointer) and
/// the counting type.
using ElementTypes = ::testing::Types<char, unsigned int, Record*, Counted>;

class ElementTypeNames {
public:
    template <typename T> static std::string GetName(int) {
        if constexpr (std::is_same_v<T, char>) {
            return "Char";
        } else if constexpr (std::is_same_v<T, unsigned int>) {
            return "Unsigned";
        } else if constexpr (std::is_pointer_v<T>) {
            return "Pointer";
        } else {
            return "Counted";
        }
    }
};

/// The i-th of ten distinct values of T (i from 0 to 9). For char these are
/// 'P', 'Q', 'R', ...; for unsigned int 1, 2, 3, ...
template <typename T> T V(int i) {
    if constexpr (std::is_same_v<T, char>) {
        return static_cast<char>('P' + i);
    } else if constexpr (std::is_same_v<T, unsigned int>) {
        return static_cast<unsigned int>(i + 1);
    } else if constexpr (std::is_pointer_v<T>) {
        return &SampleRecords[i];
    } else {
        return Counted(i + 1);
    }
}

/// Base fixture of the typed tests: with the counting type, every element
/// constructed during a test must have been destroyed by its end.
template <typename T> class ElementTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::Reset(); }
    void TearDown() override {
        if constexpr (std::is_same_v<T, Counted>) {
            EXPECT_EQ(Counted::Constructed, Counted::Destroyed);
        }
    }
};

/// The text of the ExceptionInfo that `op` throws, or a marker when it throws
/// nothing or something else.
template <typename Op> std::string ThrownText(Op&& op) {
    try {
        op();
    } catch (const ExceptionInfo& e) {
        return e.Message;
    } catch (...) {
        return "<other exception>";
    }
    return "<no exception>";
}

/// Runs `op` with each of its allocations failing in turn (see
/// TextsAtEachAllocation) and answers how many runs failed. After every failed
/// run it expects exactly `text` to have been thrown and calls `unchanged` to
/// check the container.
template <typename Op, typename Check>
int FailEachAllocation(const char* text, Op op, Check unchanged) {
    const std::vector<std::string> texts = alloc_failure::TextsAtEachAllocation(
        [&](unsigned long n) {
            const ExceptionInfo thrown = alloc_failure::ThrownWhenFailingAt(n, op);
            if (thrown.Message[0] != '\0') {
                EXPECT_STREQ(text, thrown.Message) << "allocation " << n;
                unchanged();
            }
            return thrown;
        },
        false);
    return static_cast<int>(texts.size());
}

} // namespace container_test

#endif
