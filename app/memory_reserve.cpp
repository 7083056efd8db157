#include "app/memory_reserve.h"

#include <cstdlib>
#include <new>

namespace {

// Enough for the exception objects and the frames that the report of the
// failure takes, many times over.
const std::size_t kReserveSize = 64 * 1024;

void* reserve = nullptr;

void GiveBackReserve() {
    std::free(reserve);
    reserve = nullptr;
    // Not returning: the allocation that failed must fail, or a program
    // short of memory would go on without its reserve.
    throw std::bad_alloc();
}

} // namespace

bool KeepMemoryReserve() {
    reserve = std::malloc(kReserveSize);
    if (reserve == nullptr) {
        return false;
    }
    std::set_new_handler(GiveBackReserve);
    return true;
}
