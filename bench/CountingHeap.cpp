// The shipped programs' operator new and delete (runtime/ProgramHeap.cpp), counting every
// allocation, for the bench's allocations-per-poll and per-tick figures.
#include "CountingHeap.h"

#include <windows.h>

#include <cstdlib>
#include <new>

namespace {
// Shared by every operator new below; the interlocked increment keeps the count exact when several
// threads allocate at once.
volatile LONG g_nAllocations = 0;

void* Allocate(std::size_t size)
{
    InterlockedIncrement(&g_nAllocations);
    // A zero-byte request asks malloc for one byte, so an empty new still gets its own block
    // rather than the null that malloc(0) may return.
    return std::malloc(size != 0 ? size : 1);
}
}  // namespace

long BenchAllocations()
{
    // A compare-exchange of 0 with 0 never changes the counter and returns its current value, so
    // this works as an atomic read.
    return InterlockedCompareExchange(&g_nAllocations, 0, 0);
}

void* operator new(std::size_t size)
{
    void* p = Allocate(size);
    // The throwing form aborts rather than throwing std::bad_alloc.
    if (p == nullptr)
        std::abort();
    return p;
}

void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms count the call even when malloc fails and they return null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Frees are not counted; only allocations feed the bench figures.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
