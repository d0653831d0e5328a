#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 layers collide (and meet as triggers). All pairs do at first. Layer
// numbers wrap into 0..31 like SceneObject::setLayer.
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix();

  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool isIgnored(int a, int b) const { return !collides(a, b); }
  bool collides(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }
  // The layers that `layer` collides with, as a mask.
  std::uint32_t collisionMask(int layer) const { return rows_[layer & 31]; }
  // True when some layer of `a` collides with some layer of `b`.
  bool anyCollide(std::uint32_t layersA, std::uint32_t layersB) const;
  // Bumped by every change, so that the world can refresh the pairs it has already made.
  std::uint64_t revision() const { return revision_; }

 private:
  std::array<std::uint32_t, kLayerCount> rows_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
