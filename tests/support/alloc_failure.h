// Test-only control over the global allocator of the test binary.
//
// The test binary replaces the global operator new and delete. Each call of a
// throwing operator new counts as one allocation. A test arms the allocator so
// that the n-th allocation from now throws std::bad_alloc, then runs the code
// under test; the usual loop arms n = 1, 2, ... until the code completes
// without the failure having fired, so every allocation site is reached once.
#ifndef QUORIN_TESTS_SUPPORT_ALLOC_FAILURE_H
#define QUORIN_TESTS_SUPPORT_ALLOC_FAILURE_H

namespace alloc_failure {

/// Makes the n-th allocation from now (counting from 1) throw std::bad_alloc.
/// Only that one fails; later allocations succeed again.
void FailAt(unsigned long n);

/// Cancels an armed failure that has not fired yet.
void Disarm();

/// True when the failure armed by the last FailAt has fired.
bool Fired();

/// Number of allocations made through the replaced operators and not yet
/// freed. Compare it before and after a piece of code to find a leak.
long Outstanding();

/// Arms FailAt(n) for the lifetime of the object and disarms on the way out.
class ScopedFailAt {
public:
    explicit ScopedFailAt(unsigned long n) { FailAt(n); }
    ~ScopedFailAt() { Disarm(); }
    ScopedFailAt(const ScopedFailAt&) = delete;
    ScopedFailAt& operator=(const ScopedFailAt&) = delete;
};

} // namespace alloc_failure

#endif
