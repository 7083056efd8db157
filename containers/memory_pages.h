// Large blocks of memory in large pages, for the containers' biggest
// allocations (the records of a large graph and its index).
//
// The first touch of every 4 KiB page costs a page fault, and on a virtual
// machine also the mapping of the page by the host: several microseconds
// each, which for the records of the largest graph the dialog accepts (about
// a thousand pages) came to more than everything else the program did. A
// block of kLargeBlock bytes aligned to kLargeBlock can be mapped as one
// 2 MiB page instead, at the first touch, where the system offers them.
//
// One source file per platform implements it: memory_pages_linux.cpp asks
// for transparent huge pages; memory_pages_portable.cpp, the fallback for
// the other platforms, hands out plain aligned blocks.
#ifndef QUORIN_CONTAINERS_MEMORY_PAGES_H
#define QUORIN_CONTAINERS_MEMORY_PAGES_H

#include <cstddef>

namespace memory_pages {

/// The size and the alignment of a large block: one large page of the x86-64
/// and ARM64 processors.
inline constexpr std::size_t kLargeBlock = std::size_t{2} << 20;

/// Allocates kLargeBlock bytes aligned to kLargeBlock through the global
/// aligned operator new, so that exhausted memory shows as std::bad_alloc,
/// and asks the system to map them as one large page where it can. The bytes
/// are not cleared. Costs the allocation; the page is mapped at the first
/// touch.
void* AllocateLargeBlock();

/// Frees a block from AllocateLargeBlock; null is ignored.
void FreeLargeBlock(void* block) noexcept;

} // namespace memory_pages

#endif
