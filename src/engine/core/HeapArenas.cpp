#include "engine/core/HeapArenas.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

void useFewHeapArenas() {
#if defined(M_ARENA_MAX)
  // Two rather than one: the main thread and the rest do not wait on each other's frees.
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace engine
