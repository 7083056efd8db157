// Same-size slots for the records of one owner (a graph), taken from blocks
// that the owner allocates a few at a time and releases all at once, so that
// building a graph makes a few dozen allocations instead of one per record and
// its records lie next to each other in memory.
//
// The first blocks are small and double in size; once an arena has outgrown
// them, every further block is a large block of memory_pages.h (2 MiB,
// mapped as one large page where the system can), so that a large graph's
// records touch a handful of pages instead of a thousand. Beside its records
// an arena can hold memory of other kinds that lives as long as its blocks
// (AllocateAside: an index's rows), carved from the free end of its large
// block, so that it shares the records' pages.
//
// Every record can still be freed on its own with `delete` (the record types
// route their operator delete to SlotArena::Free), also after it left its
// graph through a public unlinking call and after the graph was cleared or
// destroyed: a block that still holds a live record when its owner releases
// it is handed over to that record and freed with the last of its records. A
// record made with a plain `new` outside any arena gets a small block of one
// slot of its own. Free finds a record's block from the record's address:
// a record in a small block lies at an address of 8 modulo 16, with the
// pointer to its block in the 8 bytes before it; a record in a large block
// lies at an address of 0 modulo 16 and its block starts at the large-block
// boundary below it, so its slot needs no pointer.
//
// A record can also reach the arena that holds it (Changed): an owner that
// keeps private indexes over its records' public fields learns that way of a
// change made through a record's own operation.
//
// Blocks come from the global operator new, so an exhausted memory shows as
// std::bad_alloc, with the arena unchanged. Not thread-safe: an arena and the
// records in it belong to one thread, as the graphs do.
#ifndef QUORIN_CONTAINERS_SLOT_ARENA_H
#define QUORIN_CONTAINERS_SLOT_ARENA_H

#include "containers/memory_pages.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

class SlotArena {
public:
    /// The largest alignment a record in a slot may need.
    static constexpr std::size_t kAlign = alignof(void*);

    /// An empty arena for records of \p recordSize bytes. Allocates nothing.
    explicit SlotArena(std::size_t recordSize) : recordSize_(recordSize) {}

    /// Releases the blocks (see Release).
    ~SlotArena() { Release(); }

    SlotArena(const SlotArena&) = delete;
    SlotArena& operator=(const SlotArena&) = delete;

    /// Memory for one record of \p size bytes: a free slot of a block, else
    /// a slot of a new block (a small one twice the previous one's, up to
    /// kMaxSlots slots; after those, a large block). A size other than the
    /// arena's gets a block of its own. Throws std::bad_alloc with nothing
    /// changed when a block cannot be allocated.
    void* Allocate(std::size_t size) {
        if (size != recordSize_) {
            return Alone(size);
        }
        if (current_ == nullptr || !current_->HasRoom()) {
            current_ = BlockWithRoom();
        }
        return current_->Take();
    }

    /// \p bytes of memory aligned to 16 that lasts until the arena lets go
    /// of its blocks (Release, or the arena's end), taken from the free end
    /// of the arena's current large block; null, with nothing changed, when
    /// the arena has no large block yet or that block has no room for them.
    /// The bytes are not cleared and are never freed on their own. Costs
    /// O(1); allocates nothing.
    void* AllocateAside(std::size_t bytes) noexcept {
        Block* b = current_;
        const std::size_t rounded = (bytes + 15) / 16 * 16;
        if (b == nullptr || !b->large || static_cast<std::size_t>(b->limit - b->unused) < rounded) {
            return nullptr;
        }
        b->limit -= rounded;
        return b->limit;
    }

    /// Frees every block that holds no live record and hands the others over
    /// to their records; the arena is then empty. Costs O(blocks).
    void Release() noexcept {
        for (Block* b = blocks_; b != nullptr;) {
            Block* next = b->next;
            b->owner = nullptr;
            if (b->live == 0) {
                Delete(b);
            }
            b = next;
        }
        blocks_ = nullptr;
        last_ = nullptr;
        current_ = nullptr;
        nextSlots_ = kFirstSlots;
    }

    /// Exchanges the blocks, and the counts of Changes, of two arenas for
    /// records of the same size. Costs O(blocks of both).
    void Swap(SlotArena& other) noexcept {
        std::swap(blocks_, other.blocks_);
        std::swap(last_, other.last_);
        std::swap(current_, other.current_);
        std::swap(nextSlots_, other.nextSlots_);
        std::swap(changes_, other.changes_);
        Adopt();
        other.Adopt();
    }

    /// How many times records of this arena reported a change (Changed),
    /// counted from 0 and never reset: an owner compares it with the count it
    /// saw last. Costs O(1).
    unsigned long Changes() const noexcept { return changes_; }

    /// Counts one change in the arena that holds \p record, a record made by
    /// `new` (in an arena or alone); nothing when no arena holds it any more,
    /// when it was made alone, or when \p record is null. Costs O(1).
    static void Changed(const void* record) noexcept {
        if (record == nullptr) {
            return;
        }
        const Block* b = BlockOf(record);
        if (b->owner != nullptr) {
            ++b->owner->changes_;
        }
    }

    /// Memory for one record of \p size bytes in a small block of its own,
    /// freed by Free like any slot. Throws std::bad_alloc when memory runs
    /// out.
    static void* Alone(std::size_t size) {
        return NewSmallBlock(SmallStride(size), 1, nullptr)->Take();
    }

    /// Gives back the slot of the record at \p record (null is ignored). The
    /// slot is reused by its arena; a block no arena holds any more is freed
    /// with its last record.
    static void Free(void* record) noexcept {
        if (record == nullptr) {
            return;
        }
        Block* b = BlockOf(record);
        --b->live;
        if (b->owner == nullptr) {
            if (b->live == 0) {
                Delete(b);
            }
            return;
        }
        *static_cast<char**>(record) = b->freeSlots;
        b->freeSlots = static_cast<char*>(record);
    }

private:
    static constexpr std::size_t kFirstSlots = 16;
    static constexpr std::size_t kMaxSlots = 1024;
    // Where a record of a small block lies, modulo kTagModulus; a record of
    // a large block lies at 0.
    static constexpr std::uintptr_t kTagModulus = 16;
    static constexpr std::uintptr_t kSmallTag = 8;
    static_assert(sizeof(void*) <= kSmallTag, "a block pointer must fit before its record");
    static_assert(kAlign <= kSmallTag, "a record of a small block must be aligned");

    struct Block {
        Block* next;        // The owner's next block.
        SlotArena* owner;   // The arena that holds the block, or null.
        std::size_t live;   // Records in the block not yet freed.
        bool large;         // A large block of memory_pages.h, else a small one.
        std::size_t stride; // From one record to the next.
        char* unused;       // The first record address never handed out.
        char* limit;        // Where the records' room ends (aside memory above).
        char* freeSlots;    // Freed records, linked through their first bytes.

        bool HasRoom() const {
            return freeSlots != nullptr || static_cast<std::size_t>(limit - unused) >= stride;
        }

        // A free record address; the block must have room.
        void* Take() {
            char* record;
            if (freeSlots != nullptr) {
                record = freeSlots;
                freeSlots = *reinterpret_cast<char**>(record);
            } else {
                record = unused;
                unused += stride;
                if (!large) {
                    reinterpret_cast<Block**>(record)[-1] = this;
                }
            }
            ++live;
            return record;
        }
    };

    static constexpr std::size_t RoundUp(std::size_t n, std::size_t to) {
        return (n + to - 1) / to * to;
    }

    // The distance between two records of a small block: the record and the
    // block pointer before it, a multiple of kTagModulus so that every
    // record lies at kSmallTag.
    static constexpr std::size_t SmallStride(std::size_t recordSize) {
        return RoundUp(kSmallTag + recordSize, kTagModulus);
    }

    // The distance between two records of a large block.
    static constexpr std::size_t LargeStride(std::size_t recordSize) {
        return RoundUp(recordSize, kTagModulus);
    }

    static Block* BlockOf(const void* record) {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(record);
        if (address % kTagModulus == kSmallTag) {
            return reinterpret_cast<Block* const*>(record)[-1];
        }
        return reinterpret_cast<Block*>(address & ~(memory_pages::kLargeBlock - 1));
    }

    static Block* NewSmallBlock(std::size_t stride, std::size_t capacity, SlotArena* owner) {
        // The header, the first record's block pointer, a step of less than
        // kTagModulus bytes to the first record at kSmallTag, the records.
        const std::size_t bytes = sizeof(Block) + kSmallTag + (kTagModulus - 1) + stride * capacity;
        char* memory = static_cast<char*>(::operator new(bytes));
        char* first = memory + sizeof(Block) + kSmallTag;
        first += (kTagModulus + kSmallTag - reinterpret_cast<std::uintptr_t>(first) % kTagModulus) %
                 kTagModulus;
        return new (memory)
            Block{nullptr, owner, 0, false, stride, first, first + stride * capacity, nullptr};
    }

    static Block* NewLargeBlock(std::size_t stride, SlotArena* owner) {
        char* memory = static_cast<char*>(memory_pages::AllocateLargeBlock());
        char* first = memory + RoundUp(sizeof(Block), kTagModulus);
        return new (memory) Block{
            nullptr, owner, 0, true, stride, first, memory + memory_pages::kLargeBlock, nullptr};
    }

    static void Delete(Block* b) noexcept {
        if (b->large) {
            memory_pages::FreeLargeBlock(b);
        } else {
            ::operator delete(b);
        }
    }

    // Makes this arena the owner of its blocks (after Swap).
    void Adopt() noexcept {
        for (Block* b = blocks_; b != nullptr; b = b->next) {
            b->owner = this;
        }
    }

    // A block of this arena with a free slot: one that records were freed
    // from, else a new one at the end of the list.
    Block* BlockWithRoom() {
        for (Block* b = blocks_; b != nullptr; b = b->next) {
            if (b->HasRoom()) {
                return b;
            }
        }
        Block* b;
        if (nextSlots_ <= kMaxSlots) {
            b = NewSmallBlock(SmallStride(recordSize_), nextSlots_, this);
            nextSlots_ *= 2;
        } else {
            b = NewLargeBlock(LargeStride(recordSize_), this);
        }
        (last_ != nullptr ? last_->next : blocks_) = b;
        last_ = b;
        return b;
    }

    std::size_t recordSize_;
    Block* blocks_ = nullptr;
    Block* last_ = nullptr;
    Block* current_ = nullptr;
    std::size_t nextSlots_ = kFirstSlots;
    unsigned long changes_ = 0;
};

#endif
