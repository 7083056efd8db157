// The one way the program allocates its nodes, records and arrays: allocate,
// or throw the caller's "Memory Overflow" text with nothing allocated, so that
// every container and graph can report exhausted memory in its own words and
// stay as it was.
#ifndef QUORIN_CONTAINERS_GUARDED_NEW_H
#define QUORIN_CONTAINERS_GUARDED_NEW_H

#include "containers/exception_info.h"

#include <cstddef>
#include <new>
#include <utility>

/// Allocates a T initialised with `args` (braced, so plain records take their
/// fields in order). When memory runs out, throws ExceptionInfo(`overflow`)
/// instead of std::bad_alloc; nothing is then allocated. One allocation.
template <class T, class... Args> T* GuardedNew(const char* overflow, Args&&... args) {
    try {
        return new T{std::forward<Args>(args)...};
    } catch (const std::bad_alloc&) {
        throw ExceptionInfo(overflow);
    }
}

/// Allocates a T initialised with `args` in `arena`, through T's placement
/// operator new taking the arena; otherwise as GuardedNew: throws
/// ExceptionInfo(`overflow`) instead of std::bad_alloc, with nothing allocated.
template <class T, class Arena, class... Args>
T* GuardedNewIn(Arena& arena, const char* overflow, Args&&... args) {
    try {
        return new (arena) T{std::forward<Args>(args)...};
    } catch (const std::bad_alloc&) {
        throw ExceptionInfo(overflow);
    }
}

/// Allocates an array of `count` value-initialised T, to be freed with
/// delete[]. When memory runs out, throws ExceptionInfo(`overflow`) instead
/// of std::bad_alloc. One allocation.
template <class T> T* GuardedNewArray(const char* overflow, std::size_t count) {
    try {
        return new T[count]();
    } catch (const std::bad_alloc&) {
        throw ExceptionInfo(overflow);
    }
}

#endif
