#include "engine/core/HeapArenas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void useFewHeapArenas() {
#if defined(__GLIBC__)
  // Two rather than one: the main thread and the rest do not wait on each other's frees.
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace engine
