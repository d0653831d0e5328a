/*
 * Checks raycasts, sphere casts and sphere overlaps against colliders whose faces sit at known
 * coordinates, so the expected distances follow from plain arithmetic. The fixture places three
 * walls in a row, and several tests send a ray along +x from the origin to see which wall answers
 * once range, layer mask and trigger handling have been applied. Other tests add a collider of
 * their own, in front of the walls or well away from them. Queries run straight after set-up; the
 * simulation is stepped just where a test moves or relayers a collider or lets a ball roll.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;

namespace {

// A row of walls along +x: a plain wall at x = 5, a trigger at x = 10 and a wall on layer 4 at
// x = 15, each 1 m thick and 4 m wide, and a floor.
struct QueriesTest : PhysicsFixture {
  BoxCollider* plain = nullptr;
  BoxCollider* zone = nullptr;
  BoxCollider* layered = nullptr;
  QueriesTest() {
    // Half the thickness puts the near faces at x = 4.5, 9.5 and 14.5. In y and z the walls reach
    // from -2 to 2, which the tests that pass beside them rely on.
    plain = &box("plain", Vec3(5.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
    zone = &box("zone", Vec3(10.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
    zone->setTrigger(true);
    layered = &box("layered", Vec3(15.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
    layered->object().setLayer(4);
  }
};

constexpr Vec3 kEast{1.0f, 0.0f, 0.0f};

TEST_F(QueriesTest, RaycastFindsTheNearestColliderWithItsPointNormalAndDistance) {
  const auto hit = physics.raycast(Vec3(0.0f), kEast * 3.0f);  // the direction's length does not matter
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), plain);
  // The walls carry no Rigidbody, so a hit on one names a collider but no body.
  EXPECT_FALSE(hit->rigidbody);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
}

TEST_F(QueriesTest, RaycastHonoursMasksTriggersAndDistance) {
  struct Case {
    const char* what;
    Vec3 origin;
    float distance;
    int mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
  };
  // The origins choose which wall comes first: from x = 7 the plain wall (ending at 5.5) is
  // already behind, and from x = 12 the trigger is too, leaving just the wall on layer 4. "too
  // short" stops at 4.0, half a metre before the first face at 4.5. A mask holds one bit per
  // layer, so 1 << 4 admits layer 4 alone and ~(1 << 4) admits the rest.
  const Case cases[] = {
      {"nearest", Vec3(0.0f), kInfiniteDistance, kAllLayers, QueryTriggers::Collide, "plain"},
      {"too short", Vec3(0.0f), 4.0f, kAllLayers, QueryTriggers::Collide, nullptr},
      {"trigger hit", Vec3(7.0f, 0.0f, 0.0f), 100.0f, kAllLayers, QueryTriggers::Collide, "zone"},
      {"trigger skipped", Vec3(7.0f, 0.0f, 0.0f), 100.0f, kAllLayers, QueryTriggers::Ignore, "layered"},
      {"layer 0 masked out", Vec3(0.0f), 100.0f, 1 << 4, QueryTriggers::Collide, "layered"},
      {"layer 4 masked out", Vec3(12.0f, 0.0f, 0.0f), 100.0f, ~(1 << 4), QueryTriggers::Collide, nullptr},
      {"nothing in the mask", Vec3(0.0f), 100.0f, 0, QueryTriggers::Collide, nullptr},
  };
  for (const Case& c : cases) {
    const auto hit = physics.raycast(c.origin, kEast, c.distance, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.what;
    } else {
      // The next line dereferences the hit, so a missing one ends the test here and later cases do
      // not run.
      ASSERT_TRUE(hit) << c.what;
      EXPECT_EQ(hit->collider->object().name(), c.expected) << c.what;
    }
  }
}

TEST_F(QueriesTest, DegenerateRaysFindNothing) {
  // A zero direction, a range of zero or less and a NaN component all have to come back as an
  // ordinary miss, in the list and sphere variants too.
  EXPECT_FALSE(physics.raycast(Vec3(0.0f), Vec3(0.0f)));
  EXPECT_FALSE(physics.raycast(Vec3(0.0f), kEast, 0.0f));
  EXPECT_FALSE(physics.raycast(Vec3(0.0f), kEast, -5.0f));
  EXPECT_FALSE(physics.raycast(Vec3(0.0f), Vec3(std::nanf(""), 0.0f, 0.0f)));
  EXPECT_TRUE(physics.raycastAll(Vec3(0.0f), Vec3(0.0f)).empty());
  EXPECT_FALSE(physics.sphereCast(Vec3(0.0f), 1.0f, Vec3(0.0f)));
}

TEST_F(QueriesTest, RaycastAllListsEveryHitNearestFirst) {
  const auto hits = physics.raycastAll(Vec3(0.0f), kEast);
  // Triggers count by default, hence three hits; ignoring them drops the zone and leaves two.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.get(), plain);
  EXPECT_EQ(hits[1].collider.get(), zone);
  EXPECT_EQ(hits[2].collider.get(), layered);
  EXPECT_NEAR(hits[2].distance, 14.5f, 1e-3f);
  EXPECT_EQ(physics.raycastAll(Vec3(0.0f), kEast, 100.0f, kAllLayers, QueryTriggers::Ignore).size(), 2u);
}

TEST_F(QueriesTest, SphereCastMeetsWhatARayWouldMiss) {
  // 2.4 m off the axis the ray passes beside the 4 m walls, a 0.5 m sphere still grazes them.
  const Vec3 beside(0.0f, 0.0f, 2.4f);
  EXPECT_FALSE(physics.raycast(beside, kEast, 100.0f));
  // The walls end at z = 2, so their edge is 0.4 m from the sphere's path. Contact comes when the
  // centre is sqrt(0.25 - 0.16) = 0.3 m short of the face, at a distance of about 4.2.
  const auto hit = physics.sphereCast(beside, 0.5f, kEast, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), plain);
  // Bullet rounds box edges by its collision margin (4 cm).
  EXPECT_NEAR(hit->distance, 4.5f - std::sqrt(0.5f * 0.5f - 0.4f * 0.4f), 0.04f);
  const auto masked = physics.sphereCast(beside, 0.5f, kEast, 100.0f, 1 << 4);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider.get(), layered);
  const auto noTriggers = physics.sphereCast(Vec3(7.0f, 0.0f, 0.0f), 0.5f, kEast, 100.0f, kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(noTriggers);
  EXPECT_EQ(noTriggers->collider.get(), layered);
}

TEST_F(QueriesTest, OverlapSphereListsCollidersInOrderOfEnabling) {
  // The sphere spans x = 4.5 to 10.5. Both walls have their nearest face 2 m from its centre, so
  // distance cannot decide the order of the list.
  auto inside = physics.overlapSphere(Vec3(7.5f, 0.0f, 0.0f), 3.0f);
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[0].get(), plain);
  EXPECT_EQ(inside[1].get(), zone);
  EXPECT_EQ(physics.overlapSphere(Vec3(7.5f, 0.0f, 0.0f), 3.0f, kAllLayers, QueryTriggers::Ignore).size(), 1u);
  EXPECT_TRUE(physics.overlapSphere(Vec3(7.5f, 0.0f, 0.0f), 1.0f).empty());
  // This small sphere lies wholly inside the wall: being within the solid counts as overlap,
  // without touching a face.
  EXPECT_EQ(physics.overlapSphere(Vec3(15.0f, 0.0f, 0.0f), 0.1f, 1 << 4).size(), 1u);
  EXPECT_TRUE(physics.overlapSphere(Vec3(15.0f, 0.0f, 0.0f), 0.1f, 1 << 3).empty());
}

TEST_F(QueriesTest, QueriesSeeNewCollidersAtOnceAndForgetDisabledOnes) {
  SphereCollider& fresh = object("fresh", Vec3(2.0f, 0.0f, 0.0f)).addComponent<SphereCollider>();
  // No step runs between adding or disabling the collider and the ray, so the query itself has to
  // see the change.
  auto hit = physics.raycast(Vec3(0.0f), kEast);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &fresh);
  fresh.setEnabled(false);
  hit = physics.raycast(Vec3(0.0f), kEast);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), plain);
}

TEST_F(QueriesTest, QueriesFollowStaticCollidersMovedOrRelayeredAfterAStep) {
  auto& holder = object("holder");
  BoxCollider& wall = box("moving", Vec3(2.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f), &holder);
  steps(2);
  ASSERT_EQ(physics.raycast(Vec3(0.0f), kEast)->collider.get(), &wall);
  holder.transform().setPosition(Vec3(0.0f, 0.0f, 20.0f));  // the wall goes with its parent
  steps(1);
  EXPECT_EQ(physics.raycast(Vec3(0.0f), kEast)->collider.get(), plain);
  auto hit = physics.raycast(Vec3(0.0f, 0.0f, 20.0f), kEast);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &wall);
  // The parent carried the wall to (2, 0, 20), so its near face is 2 - 0.5 = 1.5 m away.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  wall.object().setLayer(4);
  steps(1);
  // The fixture's walls end at z = 2, so with layer 4 masked out nothing is left on this line.
  EXPECT_FALSE(physics.raycast(Vec3(0.0f, 0.0f, 20.0f), kEast, 20.0f, ~(1 << 4)));
}

TEST_F(QueriesTest, HitsOnAChildColliderNameItAndItsBody) {
  auto& root = object("truck", Vec3(0.0f, 10.0f, 0.0f));
  auto& cab = root.addComponent<CapsuleCollider>();
  cab.setAxis(CapsuleAxis::X);
  cab.setHeight(3.0f);
  auto& bed = box("bed", Vec3(0.0f, 10.0f, 4.0f), Vec3(2.0f), &root);
  Rigidbody& rb = root.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  const auto onBed = physics.raycast(Vec3(0.0f, 20.0f, 4.0f), Vec3(0.0f, -1.0f, 0.0f));
  ASSERT_TRUE(onBed);
  EXPECT_EQ(onBed->collider.get(), &bed);
  // The box sits on a child object, yet the hit reports the body on the root above it.
  EXPECT_EQ(onBed->rigidbody.get(), &rb);
  EXPECT_NEAR(onBed->point.y, 11.0f, 1e-3f);
  const auto onCab = physics.raycast(Vec3(1.2f, 20.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f));
  ASSERT_TRUE(onCab);
  EXPECT_EQ(onCab->collider.get(), &cab);
  // The 3 m capsule has its cap centres 1 m from the middle, so x = 1.2 strikes a cap 0.2 m past
  // its centre, where the surface is sqrt(0.25 - 0.04) = 0.458 m above the axis.
  EXPECT_NEAR(onCab->point.y, 10.0f + std::sqrt(0.25f - 0.2f * 0.2f), 0.01f);
}

TEST_F(QueriesTest, RaysMeetAVastBoxExactly) {
  auto& slab = box("slab", Vec3(0.0f, -100.5f, 0.0f), Vec3(4000.0f, 1.0f, 4000.0f));
  for (int i = 0; i < 500; ++i) {
    // Starts spread over 100 m by 100 m, 0.45 m above the slab's top at y = -100; the 0.65 m range
    // ends 0.2 m below it. The normal is compared exactly.
    const Vec3 from(std::fmod(i * 7.31f, 100.0f) - 50.0f, -99.55f, std::fmod(i * 3.17f, 100.0f) - 50.0f);
    const auto hit = physics.raycast(from, Vec3(0.0f, -1.0f, 0.0f), 0.65f);
    ASSERT_TRUE(hit) << i;
    EXPECT_EQ(hit->collider.get(), &slab);
    EXPECT_EQ(hit->normal, Vec3(0.0f, 1.0f, 0.0f)) << i;
    EXPECT_NEAR(hit->point.y, -100.0f, 1e-4f) << i;
  }
}

TEST_F(QueriesTest, ARayStartingInsideABoxDoesNotHitIt) {
  const auto hit = physics.raycast(Vec3(5.0f, 0.0f, 0.0f), kEast);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), zone);
}

TEST_F(QueriesTest, MeshColliderIsHitOnItsTriangles) {
  auto& ramp = object("ramp", Vec3(0.0f, 0.0f, 30.0f)).addComponent<MeshCollider>();
  // A square 4 m across rising 2 m toward +z; the last triangle points past the vertices.
  ramp.setMesh({{-2, 0, -2}, {2, 0, -2}, {2, 2, 2}, {-2, 2, 2}}, {0, 2, 1, 0, 3, 2, 0, 1, 9});
  const auto hit = physics.raycast(Vec3(0.0f, 10.0f, 30.0f), Vec3(0.0f, -1.0f, 0.0f));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &ramp);
  // The ramp climbs from 0 to 2 between z = 28 and z = 32, so its middle is at height 1.
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
  // A rise of 2 over 4 gives a normal along (0, 2, -1), whose y is 2 / sqrt(5) = 0.894. The sign
  // is dropped because either side may be reported.
  EXPECT_NEAR(std::abs(hit->normal.y), 2.0f / std::sqrt(5.0f), 1e-3f);

  // A ball rolls down it.
  Rigidbody& ball = object("ball", Vec3(0.0f, 3.0f, 31.0f)).addComponent<Rigidbody>();
  ball.object().addComponent<SphereCollider>().setRadius(0.3f);
  seconds(1.0f);
  EXPECT_LT(ball.transform().position().z, 30.0f);
  // Free fall for 1 s would take the ball from 3 to about -1.9, so staying above -1 shows that the
  // ramp carried it.
  EXPECT_GT(ball.transform().position().y, -1.0f);
}

}  // namespace
