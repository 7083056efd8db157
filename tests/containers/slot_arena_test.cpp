#include "containers/slot_arena.h"

#include "tests/support/alloc_failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <set>
#include <vector>

namespace {

// A record shaped like the graphs' ones, with the slot operators they have.
struct Record {
    Record* next;
    int mark;
    long weight;

    static void* operator new(std::size_t size) { return SlotArena::Alone(size); }
    static void* operator new(std::size_t size, SlotArena& arena) { return arena.Allocate(size); }
    static void operator delete(void* record) noexcept { SlotArena::Free(record); }
    static void operator delete(void* record, SlotArena&) noexcept { SlotArena::Free(record); }
};

TEST(SlotArena, RecordsAreDistinctAlignedAndKeepTheirValues) {
    std::vector<Record*> records;
    records.reserve(3000);
    const long before = alloc_failure::Outstanding();
    {
        SlotArena arena(sizeof(Record));
        EXPECT_EQ(alloc_failure::Outstanding(), before); // an empty arena holds nothing
        for (int i = 0; i < 3000; ++i) {
            records.push_back(new (arena) Record{nullptr, i, -i});
        }
        // Far fewer blocks than records.
        EXPECT_LT(alloc_failure::Outstanding() - before, 20);
        EXPECT_EQ(std::set<Record*>(records.begin(), records.end()).size(), records.size());
        for (int i = 0; i < 3000; ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(records[i]) % alignof(Record), 0u) << i;
            EXPECT_EQ(records[i]->mark, i);
            EXPECT_EQ(records[i]->weight, -i);
        }
        for (Record* r : records) {
            delete r;
        }
        arena.Release();
        EXPECT_EQ(alloc_failure::Outstanding(), before);
    }
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

TEST(SlotArena, FreedSlotsAreReusedWithoutAllocating) {
    SlotArena arena(sizeof(Record));
    std::vector<Record*> records;
    for (int i = 0; i < 100; ++i) {
        records.push_back(new (arena) Record{nullptr, i, i});
    }
    const long full = alloc_failure::Outstanding();
    for (int i = 0; i < 100; i += 2) {
        delete records[i];
    }
    for (int i = 0; i < 100; i += 2) {
        records[i] = new (arena) Record{nullptr, -i, -i};
    }
    EXPECT_EQ(alloc_failure::Outstanding(), full);
    EXPECT_EQ(std::set<Record*>(records.begin(), records.end()).size(), records.size());
    for (int i = 1; i < 100; i += 2) {
        EXPECT_EQ(records[i]->mark, i);
    }
    for (Record* r : records) {
        delete r;
    }
}

// A record still live when its arena lets go of the blocks (a graph's record
// unlinked by the caller) keeps its block until it is deleted.
TEST(SlotArena, ARecordOutlivesItsArena) {
    const long before = alloc_failure::Outstanding();
    Record* kept = nullptr;
    {
        SlotArena arena(sizeof(Record));
        for (int i = 0; i < 40; ++i) {
            Record* r = new (arena) Record{nullptr, i, i};
            if (i == 20) {
                kept = r;
            } else {
                delete r;
            }
        }
    }
    EXPECT_EQ(alloc_failure::Outstanding(), before + 1);
    EXPECT_EQ(kept->mark, 20);
    delete kept;
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

TEST(SlotArena, PlainNewAndOtherSizesGetABlockOfTheirOwn) {
    const long before = alloc_failure::Outstanding();
    Record* alone = new Record{nullptr, 7, 8};
    EXPECT_EQ(alloc_failure::Outstanding(), before + 1);
    EXPECT_EQ(alone->weight, 8);
    delete alone;
    SlotArena arena(sizeof(Record) + 8);
    void* other = arena.Allocate(sizeof(Record));
    EXPECT_EQ(alloc_failure::Outstanding(), before + 1);
    SlotArena::Free(other);
    SlotArena::Free(nullptr);
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

// A record reports a change to the arena whose block holds it, and to no
// other: not after the arena let go of the block, not when made alone. After
// Swap the blocks report to the arena that holds them now, and the counts
// went along with them.
TEST(SlotArena, RecordsReportChangesToTheArenaHoldingThem) {
    SlotArena first(sizeof(Record));
    SlotArena second(sizeof(Record));
    std::vector<Record*> records;
    for (int i = 0; i < 60; ++i) { // three blocks: 16, 32 and 64 slots
        records.push_back(new (first) Record{nullptr, i, i});
    }
    Record* other = new (second) Record{nullptr, 0, 0};
    Record* alone = new Record{nullptr, 0, 0};
    EXPECT_EQ(first.Changes(), 0u);
    for (Record* r : {records[0], records[20], records[59], records[59]}) {
        SlotArena::Changed(r);
    }
    SlotArena::Changed(alone);
    SlotArena::Changed(nullptr);
    EXPECT_EQ(first.Changes(), 4u);
    EXPECT_EQ(second.Changes(), 0u);

    first.Swap(second);
    EXPECT_EQ(first.Changes(), 0u);
    EXPECT_EQ(second.Changes(), 4u);
    SlotArena::Changed(records[50]);
    SlotArena::Changed(other);
    EXPECT_EQ(first.Changes(), 1u);
    EXPECT_EQ(second.Changes(), 5u);

    second.Release();
    SlotArena::Changed(records[0]);
    EXPECT_EQ(second.Changes(), 5u);
    for (Record* r : records) {
        delete r;
    }
    delete other;
    delete alone;
}

// A block that cannot be allocated throws std::bad_alloc and changes nothing:
// the next allocation succeeds and the records made before are intact.
TEST(SlotArena, AFailedBlockAllocationChangesNothing) {
    std::vector<Record*> records;
    records.reserve(200);
    const long before = alloc_failure::Outstanding();
    SlotArena arena(sizeof(Record));
    int failures = 0;
    for (int i = 0; i < 200; ++i) {
        const long outstanding = alloc_failure::Outstanding();
        bool threw = false;
        {
            alloc_failure::ScopedFailAt fail(1);
            try {
                records.push_back(new (arena) Record{nullptr, i, i});
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            EXPECT_EQ(threw, alloc_failure::Fired()) << i;
        }
        if (threw) {
            ++failures;
            EXPECT_EQ(alloc_failure::Outstanding(), outstanding) << i;
            records.push_back(new (arena) Record{nullptr, i, i});
        }
    }
    EXPECT_GT(failures, 1);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(records[i]->mark, i);
        delete records[i];
    }
    arena.Release();
    EXPECT_EQ(alloc_failure::Outstanding(), before);
}

} // namespace
