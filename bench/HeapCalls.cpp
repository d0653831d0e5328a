// The C heap's entry points, each counted and handed on to glibc's own allocator.
#include "HeapCalls.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PATROL_HEAP_CALLS_COUNTED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PATROL_HEAP_CALLS_COUNTED 0
#endif
#endif
#if !defined(PATROL_HEAP_CALLS_COUNTED) && defined(__GLIBC__)
// __GLIBC__ comes from the C library's own headers, not the compiler, so this test has to stay
// below the includes.
#define PATROL_HEAP_CALLS_COUNTED 1
#endif
#if !defined(PATROL_HEAP_CALLS_COUNTED)
#define PATROL_HEAP_CALLS_COUNTED 0
#endif

namespace {
// Constant-initialised, so calls made before any static constructor has run are counted too.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> frees{0};

// Relaxed order is enough: the totals guard no other memory.
void countAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace bench {

bool heapCallsCounted() { return PATROL_HEAP_CALLS_COUNTED; }

HeapCalls heapCallsSoFar() {
  // Two separate loads, so while other threads allocate the pair may not belong to one instant.
  return {allocations.load(std::memory_order_relaxed), frees.load(std::memory_order_relaxed)};
}

}  // namespace bench

#if PATROL_HEAP_CALLS_COUNTED
extern "C" {
// glibc's names for its own allocator; calling malloc from the malloc below would recurse without
// end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t bytes) {
  countAllocation();
  return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) {
  countAllocation();
  return __libc_calloc(count, bytes);
}

void* realloc(void* old, std::size_t bytes) {
  // One allocation whatever the outcome: a block moved or released here adds nothing to frees.
  countAllocation();
  return __libc_realloc(old, bytes);
}

void free(void* p) {
  if (p) frees.fetch_add(1, std::memory_order_relaxed);
  __libc_free(p);
}

void* memalign(std::size_t alignment, std::size_t bytes) {
  countAllocation();
  return __libc_memalign(alignment, bytes);
}

// Counted once, inside memalign.
void* aligned_alloc(std::size_t alignment, std::size_t bytes) { return memalign(alignment, bytes); }

int posix_memalign(void** out, std::size_t alignment, std::size_t bytes) {
  // A power of two shares no bit with the number below it: 16 & 15 is 0, while 24 & 23 is 16 and
  // is refused before anything is counted.
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = memalign(alignment, bytes);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}
#endif
