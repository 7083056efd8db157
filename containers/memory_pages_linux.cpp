// Large blocks on Linux: transparent huge pages, asked for with
// madvise(MADV_HUGEPAGE) on each 2 MiB-aligned block, which the kernel then
// maps as one huge page at the first touch where it has one (in its
// "madvise" and "always" modes; in "never" mode the block keeps 4 KiB pages).
#include "containers/memory_pages.h"

#include <new>
#include <sys/mman.h>

namespace memory_pages {

void* AllocateLargeBlock() {
    void* block = ::operator new (kLargeBlock, std::align_val_t{kLargeBlock});
    // Only advice: a kernel without huge pages answers an error and the
    // block works as it is.
    madvise(block, kLargeBlock, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block) noexcept {
    ::operator delete (block, std::align_val_t{kLargeBlock});
}

} // namespace memory_pages
