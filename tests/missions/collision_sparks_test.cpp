// Sparks where the patrol car hits a wall: one spray at the contact, gone two seconds later.
#include "../car/CarFixture.h"
#include "content/missions/CollisionSparks.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Vec3;

// Drives the police car into a wall and watches the pool of sprays that listens on the car
// collision channel. A spray counts as shown while its object is active, so the test waits for the
// first active child, checks where it is, and later checks that the same objects are inactive
// again.
struct CollisionSparksTest : CarFixture {
  static std::vector<engine::SceneObject*> shown(engine::SceneObject& pool) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* spray : pool.transform().children())
      if (spray->activeSelf()) out.push_back(spray);
    return out;
  }
};

TEST_F(CollisionSparksTest, ACrashIntoAWallThrowsSparksAtTheContactForTwoSeconds) {
  ground();
  engine::SceneObject& pool =
      build([&](engine::Scene& s) -> engine::SceneObject& { return content::buildCollisionSparks(s, engine.channels().get<Vec3>(content::kCarCollisionChannel)); });
  build([](engine::Scene& s) {
    auto& wall = s.createObject("Wall");
    // Centred on z = 30 and 1 deep, the wall has its near face at 29.5, the z expected of the
    // sparks.
    wall.transform().setPosition({0, 1.5f, 30});
    wall.addComponent<engine::BoxCollider>().setSize({20, 3, 1});
  });
  auto& car = policeCar();
  seconds(0.5);
  EXPECT_TRUE(shown(pool).empty()) << "standing on its wheels touches nothing";

  setSpeed(car, 60);
  double hit = -1;
  // Without a crash the loop gives up at 10 seconds with hit still -1, and the assertion after it
  // ends the test before front() is called on an empty list.
  while (now() < 10 && hit < 0) {
    step();
    if (!shown(pool).empty()) hit = now();
  }
  ASSERT_GE(hit, 0) << "no sparks from the crash";
  const std::vector<engine::SceneObject*> sprays = shown(pool);
  const Vec3 at = sprays.front()->transform().position();
  EXPECT_NEAR(at.z, 29.5f, 0.6f) << "on the wall's face";
  EXPECT_TRUE(sprays.front()->getComponent<engine::ParticleSystem>()->isPlaying());

  seconds(2.2);
  for (engine::SceneObject* spray : sprays) EXPECT_FALSE(spray->activeSelf()) << "back in the pool after two seconds";
}

}  // namespace
