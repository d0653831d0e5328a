/*
 * Keeps one 32-bit row per layer, with each pair stored in both rows so that a lookup works in
 * either order.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

LayerCollisionMatrix::LayerCollisionMatrix() { rows_.fill(~0u); }

void LayerCollisionMatrix::ignoreLayerCollision(int a, int b, bool ignore) {
  a &= 31;
  b &= 31;
  // Already in the wanted state: the revision stays put and no refresh is triggered.
  if (collides(a, b) != ignore) return;
  if (ignore) {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  } else {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  }
  ++revision_;
}

bool LayerCollisionMatrix::anyCollide(std::uint32_t layersA, std::uint32_t layersB) const {
  for (int layer = 0; layersA; ++layer, layersA >>= 1)
    if ((layersA & 1u) && (rows_[layer] & layersB)) return true;
  return false;
}

}  // namespace engine
