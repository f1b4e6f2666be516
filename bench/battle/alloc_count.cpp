// Counts heap allocations so the benchmark can report them per step.
#include <cstdlib>
#include <new>

#include "alloc_count.h"

namespace benchalloc {
long g_count = 0;
}

// malloc may return null for a zero size, so at least one byte is requested and null can only mean
// failure. Every call counts, even one that then throws.
void* operator new(std::size_t n) {
  ++benchalloc::g_count;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the counting operator, so an array allocation adds one.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
