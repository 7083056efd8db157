// Large blocks where the program knows no way to ask for large pages
// (Windows, the browser): plain aligned blocks, with the system's pages.
#include "containers/memory_pages.h"

#include <new>

namespace memory_pages {

void* AllocateLargeBlock() {
    return ::operator new (kLargeBlock, std::align_val_t{kLargeBlock});
}

void FreeLargeBlock(void* block) noexcept {
    ::operator delete (block, std::align_val_t{kLargeBlock});
}

} // namespace memory_pages
