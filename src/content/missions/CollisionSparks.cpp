#include "content/missions/CollisionSparks.h"

#include "content/missions/Effects.h"
#include "game/missions/Pooling.h"

namespace content {

namespace {

// Enough for a scrape along a wall; a pile-up drops the extra ones.
constexpr int kSprays = 6;

}  // namespace

engine::SceneObject& buildCollisionSparks(engine::Scene& scene, engine::EventChannel<engine::Vec3>& carCollision) {
  auto& o = scene.createObject("CollisionSparks");
  auto& pool = o.addComponent<game::Pooling>();
  pool.objectToPool = addSparks;
  pool.amountToPool = kSprays;
  pool.carCollision = &carCollision;
  return o;
}

}  // namespace content
