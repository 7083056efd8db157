// Replacement of the global allocation functions for the test binary; see
// alloc_failure.h. Memory comes from malloc, so sanitizers and valgrind still
// see every block.
#include "tests/support/alloc_failure.h"

#include <cstdlib>
#include <new>

namespace {

// Countdown to the failing allocation: 0 means disarmed.
unsigned long countdown = 0;
bool fired = false;
long outstanding = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (countdown != 0 && --countdown == 0) {
        fired = true;
        throw std::bad_alloc();
    }
    if (size == 0) {
        size = 1;
    }
    // aligned_alloc wants a size that is a multiple of the alignment.
    void* block =
        alignment == 0
            ? std::malloc(size)
            : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++outstanding;
    return block;
}

void* AllocateNoThrow(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Release(void* block) noexcept {
    if (block != nullptr) {
        --outstanding;
        std::free(block);
    }
}

} // namespace

namespace alloc_failure {

void FailAt(unsigned long n) {
    countdown = n;
    fired = false;
}

void Disarm() {
    countdown = 0;
}

bool Fired() {
    return fired;
}

long Outstanding() {
    return outstanding;
}

} // namespace alloc_failure

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

// The aligned forms (the large blocks of containers/memory_pages.h) count
// and fail like the others.
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
