// Same-size slots for the records of one owner (a graph), taken from blocks
// that the owner allocates a few at a time and releases all at once, so that
// building a graph makes a few dozen allocations instead of one per record and
// its records lie next to each other in memory.
//
// Every slot starts with a pointer to its block, so a record can still be
// freed on its own with `delete` (the record types route their operator
// delete to SlotArena::Free), also after it left its graph through a public
// unlinking call and after the graph was cleared or destroyed: a block that
// still holds a live record when its owner releases it is handed over to
// that record and freed with the last of its records. A record made with a
// plain `new` outside any arena gets a block of one slot of its own.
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

#include <cstddef>
#include <new>
#include <utility>

class SlotArena {
public:
    /// The largest alignment a record in a slot may need.
    static constexpr std::size_t kAlign = alignof(void*);

    /// An empty arena for records of \p recordSize bytes. Allocates nothing.
    explicit SlotArena(std::size_t recordSize)
        : recordSize_(recordSize), slotSize_(SlotBytes(recordSize)) {}

    /// Releases the blocks (see Release).
    ~SlotArena() { Release(); }

    SlotArena(const SlotArena&) = delete;
    SlotArena& operator=(const SlotArena&) = delete;

    /// Memory for one record of \p size bytes: a free slot of a block, else
    /// a slot of a new block (twice the previous one's, up to kMaxSlots). A
    /// size other than the arena's gets a block of its own. Throws
    /// std::bad_alloc with nothing changed when a block cannot be allocated.
    void* Allocate(std::size_t size) {
        if (size != recordSize_) {
            return Alone(size);
        }
        if (current_ == nullptr || !current_->HasRoom()) {
            current_ = BlockWithRoom();
        }
        return current_->Take();
    }

    /// Frees every block that holds no live record and hands the others over
    /// to their records; the arena is then empty. Costs O(blocks).
    void Release() noexcept {
        for (Block* b = blocks_; b != nullptr;) {
            Block* next = b->next;
            b->owner = nullptr;
            if (b->live == 0) {
                ::operator delete(b);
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
        const char* slot = static_cast<const char*>(record) - kHeader;
        const Block* b = *reinterpret_cast<Block* const*>(slot);
        if (b->owner != nullptr) {
            ++b->owner->changes_;
        }
    }

    /// Memory for one record of \p size bytes in a block of its own, freed by
    /// Free like any slot. Throws std::bad_alloc when memory runs out.
    static void* Alone(std::size_t size) { return NewBlock(SlotBytes(size), 1, nullptr)->Take(); }

    /// Gives back the slot of the record at \p record (null is ignored). The
    /// slot is reused by its arena; a block no arena holds any more is freed
    /// with its last record.
    static void Free(void* record) noexcept {
        if (record == nullptr) {
            return;
        }
        char* slot = static_cast<char*>(record) - kHeader;
        Block* b = *reinterpret_cast<Block**>(slot);
        --b->live;
        if (b->owner == nullptr) {
            if (b->live == 0) {
                ::operator delete(b);
            }
            return;
        }
        *reinterpret_cast<char**>(record) = b->freeSlots;
        b->freeSlots = slot;
    }

private:
    static constexpr std::size_t kHeader = sizeof(void*);
    static constexpr std::size_t kFirstSlots = 16;
    static constexpr std::size_t kMaxSlots = 1024;

    struct Block {
        Block* next;          // The owner's next block.
        SlotArena* owner;     // The arena that holds the block, or null.
        std::size_t live;     // Records in the block not yet freed.
        std::size_t capacity; // Slots in the block.
        std::size_t used;     // Slots handed out at least once, from the start.
        std::size_t slotSize; // Bytes per slot.
        char* freeSlots;      // Freed slots, linked through their records' bytes.

        char* Slots() { return reinterpret_cast<char*>(this) + RoundUp(sizeof(Block)); }
        bool HasRoom() const { return freeSlots != nullptr || used < capacity; }

        // A free slot's record address; the block must have room.
        void* Take() {
            char* slot;
            if (freeSlots != nullptr) {
                slot = freeSlots;
                freeSlots = *reinterpret_cast<char**>(slot + kHeader);
            } else {
                slot = Slots() + used * slotSize;
                ++used;
                *reinterpret_cast<Block**>(slot) = this;
            }
            ++live;
            return slot + kHeader;
        }
    };

    // A slot: the pointer to its block, then the record, padded so that the
    // next slot's record is aligned too.
    static constexpr std::size_t SlotBytes(std::size_t recordSize) {
        return (kHeader + recordSize + kAlign - 1) / kAlign * kAlign;
    }

    // Block headers are rounded to the alignment of the global operator new,
    // so the first slot starts as aligned as the block.
    static constexpr std::size_t RoundUp(std::size_t n) {
        constexpr std::size_t a = alignof(std::max_align_t);
        return (n + a - 1) / a * a;
    }

    static Block* NewBlock(std::size_t slotSize, std::size_t capacity, SlotArena* owner) {
        void* memory = ::operator new(RoundUp(sizeof(Block)) + slotSize * capacity);
        return new (memory) Block{nullptr, owner, 0, capacity, 0, slotSize, nullptr};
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
        Block* b = NewBlock(slotSize_, nextSlots_, this);
        nextSlots_ = nextSlots_ * 2 < kMaxSlots ? nextSlots_ * 2 : kMaxSlots;
        (last_ != nullptr ? last_->next : blocks_) = b;
        last_ = b;
        return b;
    }

    std::size_t recordSize_;
    std::size_t slotSize_;
    Block* blocks_ = nullptr;
    Block* last_ = nullptr;
    Block* current_ = nullptr;
    std::size_t nextSlots_ = kFirstSlots;
    unsigned long changes_ = 0;
};

#endif
