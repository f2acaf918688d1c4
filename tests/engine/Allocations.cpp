/*
 * Replaces the global operator new and delete with malloc and free, counting each successful or
 * failed new.
 */
#include "engine/Allocations.h"

#include <cstdlib>
#include <new>

#ifndef __SANITIZE_ADDRESS__

// Per thread, so it needs no lock and other threads don't disturb it.
static thread_local long allocations = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

long AllocationsSoFar() { return allocations; }

#endif
