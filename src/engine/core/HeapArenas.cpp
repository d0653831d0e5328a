#include "engine/core/HeapArenas.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

void useFewHeapArenas() {
#if defined(M_ARENA_MAX)
  // Four: fewer make the start wait, while the sound makers' threads allocate, on the lock of
  // the arena they share with the main thread.
  mallopt(M_ARENA_MAX, 4);
#endif
}

}  // namespace engine
