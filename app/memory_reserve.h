// A block of memory set aside at the start, given back when an allocation
// first fails, so that the failure can still be reported: throwing it and
// unwinding to the top need a little memory of their own, which an exhausted
// heap would not give, and the runtime would then abort the program.
#ifndef QUORIN_APP_MEMORY_RESERVE_H
#define QUORIN_APP_MEMORY_RESERVE_H

/// Allocates the reserve and installs the handler that gives it back and
/// throws std::bad_alloc when operator new finds no memory. Returns false
/// when even the reserve could not be had: memory has run out already.
/// Call once, first thing in main.
bool KeepMemoryReserve();

#endif
