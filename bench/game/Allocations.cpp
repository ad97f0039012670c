/*
 * Replaces the global new and delete with malloc and free, counting calls to new on the way. The
 * total never falls, so a caller compares two readings.
 */
#include "game/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

std::int64_t Bench::Allocations() {
    return allocations;
}

// The forms for arrays and without exceptions go through these.

void* operator new(std::size_t size) {
    // Relaxed order is enough, since the count guards no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
