#pragma once
// Bullet's allocations through free lists kept by size (see BulletHeap.cpp). Internal to
// engine/physics.

namespace engine {

// Whether Bullet allocates from the free lists in this build (not under the address
// sanitizer). The physics world asks, which also links the lists in before main.
bool bulletHeapInstalled();

}  // namespace engine
