#pragma once
// Counts of the C heap's calls made by this process (every malloc, calloc, realloc, aligned
// allocation and free, whichever library or operator new made it), for the benchmarks that
// show a steady frame allocates nothing. Counted only in a build without the address
// sanitizer, which brings its own heap; elsewhere `counted()` is false.
#include <cstdint>

namespace bench {

struct HeapCalls {
  std::uint64_t allocations = 0;  // malloc, calloc, aligned allocations and realloc
  std::uint64_t frees = 0;        // free of a non-null pointer
};

bool heapCallsCounted();
HeapCalls heapCallsSoFar();

}  // namespace bench
