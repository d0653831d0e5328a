#pragma once
// Decides which pairs of collision objects Bullet looks at, and mixes the materials of the
// pairs it finds. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
  ~PairFilter() override;

  // Pairs need a body on one side, a trigger or a dynamic body among them, parts of different
  // bodies, and layers that collide.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

  // Bullet offers per-part filtering and material mixing only as global hooks; one world at a
  // time owns them.
  void install();

 private:
  const LayerCollisionMatrix& layers_;
  bool installed_ = false;
};

}  // namespace engine
