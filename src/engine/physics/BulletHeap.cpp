// Bullet's allocations served from free lists kept by size: a body rebuilt, a pair of
// colliders meeting or parting and a broadphase leaf moved take back blocks the world let go
// of before, so a steady step makes no call on the C heap. Installed before main, ahead of any
// Bullet object. Not under the address sanitizer, which should see Bullet's blocks itself.
#include "engine/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define PATROL_BULLET_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PATROL_BULLET_HEAP 0
#endif
#endif
#if !defined(PATROL_BULLET_HEAP)
#define PATROL_BULLET_HEAP 1
#endif

#if PATROL_BULLET_HEAP
namespace engine {

namespace {

constexpr std::size_t kGrain = 16;         // bytes: block sizes are multiples of this
constexpr std::size_t kLargest = 2048;     // bytes: bigger blocks go to the C heap and back
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::uint32_t kFromCHeap = ~0u;  // size class of a block the C heap made

// Ahead of every block, keeping the block at malloc's alignment.
struct alignas(kGrain) Header {
  std::uint32_t sizeClass;
  void* made;  // what the C heap gave, for a block from it
};

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::mutex lock;
  std::array<FreeBlock*, kClasses> free{};
};

Lists& lists() {
  // Never destroyed: Bullet objects in other statics may be freed after this file's statics.
  static Lists* const l = new Lists;
  return *l;
}

// Bullet's blocks are aligned to 16 bytes, as malloc's blocks and the header keep them; one
// that asks for more, or a big one, comes from the C heap and goes back to it.
void* allocate(std::size_t bytes, int alignment) {
  const std::size_t total = bytes + sizeof(Header);
  const auto align = static_cast<std::size_t>(std::max(alignment, 1));
  if (total > kLargest || align > kGrain) {
    const std::size_t extra = align > kGrain ? align : 0;
    void* made = std::malloc(total + extra);
    if (!made) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(made) + sizeof(Header);
    auto* block = reinterpret_cast<void*>(extra ? (first + align - 1) / align * align : first);
    Header* h = static_cast<Header*>(block) - 1;
    h->sizeClass = kFromCHeap;
    h->made = made;
    return block;
  }
  const auto sizeClass = static_cast<std::uint32_t>((total + kGrain - 1) / kGrain - 1);
  Lists& l = lists();
  Header* h = nullptr;
  {
    const std::lock_guard guard(l.lock);
    if (FreeBlock* b = l.free[sizeClass]) {
      l.free[sizeClass] = b->next;
      h = reinterpret_cast<Header*>(b);
    }
  }
  if (!h) h = static_cast<Header*>(std::malloc((sizeClass + 1) * kGrain));
  if (!h) return nullptr;
  h->sizeClass = sizeClass;
  return h + 1;
}

void release(void* block) {
  if (!block) return;
  Header* h = static_cast<Header*>(block) - 1;
  if (h->sizeClass == kFromCHeap) {
    std::free(h->made);
    return;
  }
  const std::uint32_t sizeClass = h->sizeClass;  // the free list's link takes its place
  Lists& l = lists();
  auto* b = reinterpret_cast<FreeBlock*>(h);
  const std::lock_guard guard(l.lock);
  b->next = l.free[sizeClass];
  l.free[sizeClass] = b;
}

const bool kInstalled = (btAlignedAllocSetCustomAligned(allocate, release), true);

}  // namespace

bool bulletHeapInstalled() { return kInstalled; }

}  // namespace engine
#else
namespace engine {
bool bulletHeapInstalled() { return false; }
}  // namespace engine
#endif
