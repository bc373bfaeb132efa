/*
 * Replaces the global operator new, new[] and all four deletes so that each new or new[] call
 * bumps a relaxed atomic counter before taking memory from malloc. The deletes hand memory back to
 * free, and Allocations reads the running count.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request still asks malloc for one byte, so it gets a distinct non-null pointer; a
  // null from malloc becomes bad_alloc.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace testing_support {

long Allocations() { return g_allocations.load(); }

}  // namespace testing_support
