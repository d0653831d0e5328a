/*
 * Checks how rigid bodies turn forces, drag, constraints and kinematic moves into motion. A test
 * sets a body up, runs fixed steps of 0.02 s and compares the body and its transform with values
 * worked out by hand. Table tests destroy their bodies after each case and run one more step
 * before the next case spawns at the same place. The determinism test stays outside the fixture
 * and builds its own engines, so that its two runs share no engine.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

using RigidbodyTest = PhysicsFixture;

// Turns off gravity and angular drag so that speed and spin change by what the test applies.
// Callers expect close results, such as 10 m/s after a velocity change of 10.
Rigidbody& floating(RigidbodyTest& t, Vec3 position, float mass = 1.0f) {
  Rigidbody& rb = t.body("floating", position, Vec3(1.0f), mass);
  rb.setUseGravity(false);
  rb.setAngularDrag(0.0f);
  return rb;
}

TEST_F(RigidbodyTest, DragScalesVelocityEachStepByOneMinusDragTimesStep) {
  struct Case {
    float drag;
    int steps;
    float expected;
  };
  const Case cases[] = {
      {0.0f, 50, 10.0f},                      // drag 0 keeps its speed
      {20.0f, 1, 10.0f * 0.6f},               // 1 - 20 * 0.02
      {20.0f, 5, 10.0f * std::pow(0.6f, 5)},  // compounding per step
      {50.0f, 1, 0.0f},                       // 1 - 50 * 0.02 = 0: stopped at once
      {100.0f, 1, 0.0f},                      // never below zero, never reversed
  };
  for (const Case& c : cases) {
    Rigidbody& rb = floating(*this, Vec3(0.0f, 50.0f, 0.0f));
    rb.setDrag(c.drag);
    rb.setVelocity(Vec3(10.0f, 0.0f, 0.0f));
    // Five steps at drag 20 leave 10 * 0.6^5 = 0.78 m/s. At drag 100 the factor would be 1 - 2 =
    // -1, so it has to be cut off at zero or the body would fly backwards.
    steps(c.steps);
    EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << "drag " << c.drag << " after " << c.steps;
    engine.destroy(rb.object());
    steps(1);
  }
}

TEST_F(RigidbodyTest, DragTwentyStopsASlidingBoxWithinAFewSteps) {
  // On ice only drag can stop a box.
  const PhysicsMaterial ice{0.0f, 0.0f};
  ground().setMaterial(ice);
  Rigidbody& held = body("held", Vec3(-3.0f, 0.5f, 0.0f), Vec3(1.0f), 500.0f);
  Rigidbody& free = body("free", Vec3(3.0f, 0.5f, 0.0f), Vec3(1.0f), 500.0f);
  held.object().getComponent<BoxCollider>()->setMaterial(ice);
  free.object().getComponent<BoxCollider>()->setMaterial(ice);
  steps(5);
  held.setDrag(20.0f);
  held.setVelocity(Vec3(0.0f, 0.0f, 8.0f));
  free.setVelocity(Vec3(0.0f, 0.0f, 8.0f));
  // Ten steps leave the braked box 8 * 0.6^10 = 0.05 m/s, under the 0.1 limit.
  steps(10);
  EXPECT_LT(glm::length(held.velocity()), 0.1f);
  EXPECT_NEAR(free.velocity().z, 8.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FallsUnderGravityForOneSecond) {
  Rigidbody& rb = body("ball", Vec3(0.0f, 100.0f, 0.0f), Vec3(1.0f));
  // 50 steps that update velocity before position cover 9.81 * 0.02² * (50 * 51 / 2) = 5.00 m,
  // about 0.10 more than the exact fall and inside the 0.12 tolerance.
  seconds(1.0f);
  EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
  // Semi-implicit steps fall a little further than the exact 4.905 m.
  EXPECT_NEAR(100.0f - rb.transform().position().y, 0.5f * 9.81f, 0.12f);
  EXPECT_NEAR(rb.position().y, rb.transform().position().y, 1e-5f);
}

TEST_F(RigidbodyTest, NoGravityFloats) {
  Rigidbody& rb = floating(*this, Vec3(0.0f, 10.0f, 0.0f));
  seconds(1.0f);
  EXPECT_FLOAT_EQ(rb.transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
  struct Case {
    ForceMode mode;
    float linear;   // m/s after one step for 10 units on 2 kg
    float angular;  // rad/s after one step for 1 unit on a unit box of 12 kg (inertia 2)
  };
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f, 1.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f, 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f, 1.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f, 1.0f},
  };
  for (const Case& c : cases) {
    Rigidbody& mover = floating(*this, Vec3(0.0f, 10.0f, 0.0f), 2.0f);
    // The unit box of 12 kg has inertia 12 * (1 + 1) / 12 = 2, so a torque of 1 gives 0.01 rad/s
    // as Force and 0.5 as Impulse. The other two modes ignore mass and inertia.
    Rigidbody& spinner = floating(*this, Vec3(10.0f, 10.0f, 0.0f), 12.0f);
    mover.addForce(Vec3(10.0f, 0.0f, 0.0f), c.mode);
    spinner.addTorque(Vec3(0.0f, 1.0f, 0.0f), c.mode);
    steps(1);
    EXPECT_NEAR(mover.velocity().x, c.linear, 1e-4f) << int(c.mode);
    EXPECT_NEAR(spinner.angularVelocity().y, c.angular, 1e-4f) << int(c.mode);
    engine.destroy(mover.object());
    engine.destroy(spinner.object());
    steps(1);
  }
}

TEST_F(RigidbodyTest, RelativeForceFollowsTheBodyAndOffCentreForceSpins) {
  Rigidbody& rb = floating(*this, Vec3(0.0f, 10.0f, 0.0f), 1.0f);
  rb.transform().setRotation(quatFromEuler(Vec3(0.0f, 90.0f, 0.0f)));  // forward is +x
  rb.addRelativeForce(Vec3(0.0f, 0.0f, 1.0f), ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-4f);

  Rigidbody& other = floating(*this, Vec3(10.0f, 10.0f, 0.0f), 1.0f);
  // Pushing +x at the top tips it about -z; the top then moves faster than the centre.
  other.addForceAtPosition(Vec3(1.0f, 0.0f, 0.0f), Vec3(10.0f, 10.5f, 0.0f), ForceMode::Impulse);
  // The lever arm is 0.5 m and the inertia 1/6, so the impulse gives -0.5 * 6 = -3 rad/s about z.
  // At the top that adds about 1.5 m/s to the centre's 1 m/s.
  steps(1);
  EXPECT_LT(other.angularVelocity().z, -0.1f);
  EXPECT_GT(other.getPointVelocity(Vec3(10.0f, 10.5f, 0.0f)).x, other.velocity().x);
}

TEST_F(RigidbodyTest, FrozenRotationDoesNotSpin) {
  Rigidbody& rb = floating(*this, Vec3(0.0f, 10.0f, 0.0f));
  rb.setFreezeRotation(true);
  rb.addTorque(Vec3(5.0f, 5.0f, 5.0f), ForceMode::VelocityChange);
  // This push is off centre: its turning part has to vanish while its linear part still gives 1
  // m/s.
  rb.addForceAtPosition(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 10.5f, 0.0f), ForceMode::Impulse);
  steps(5);
  EXPECT_EQ(rb.angularVelocity(), Vec3(0.0f));
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenPositionAxisStaysPut) {
  Rigidbody& rb = body("box", Vec3(0.0f, 10.0f, 0.0f), Vec3(1.0f));
  RigidbodyConstraints c;
  // Gravity stays on for this body, so the frozen axis has to hold against it, while x still moves
  // 1 m in 1 s.
  c.freezePosition.y = true;
  rb.setConstraints(c);
  rb.setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  seconds(1.0f);
  EXPECT_FLOAT_EQ(rb.transform().position().y, 10.0f);
  EXPECT_NEAR(rb.transform().position().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  Rigidbody& rb = floating(*this, Vec3(0.0f, 10.0f, 0.0f));
  rb.setVelocity(Vec3(1.0f, 0.0f, 0.0f));
  steps(5);
  // One step at 1 m/s adds 0.02 m to the new place. The jump of almost 100 m must not be read as
  // movement, or the velocity would explode.
  rb.transform().setPosition(Vec3(100.0f, 20.0f, 0.0f));
  steps(1);
  EXPECT_NEAR(rb.transform().position().x, 100.02f, 1e-4f);
  EXPECT_NEAR(rb.transform().position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, CentreOfMassIsTheVolumeCentroidUntilSet) {
  auto& root = object("dumbbell", Vec3(0.0f, 10.0f, 0.0f));
  box("big", Vec3(0.0f, 10.0f, 2.0f), Vec3(2.0f), &root);    // volume 8
  box("small", Vec3(0.0f, 10.0f, -2.0f), Vec3(1.0f), &root);  // volume 1
  Rigidbody& rb = root.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  // Centres are weighted by volume: (8 * 2 - 1 * 2) / 9 = 1.56 m toward the big box.
  EXPECT_NEAR(rb.centerOfMass().z, (8.0f * 2.0f - 1.0f * 2.0f) / 9.0f, 1e-4f);

  rb.setCenterOfMass(Vec3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(rb.centerOfMass(), Vec3(0.0f, -1.0f, 0.0f));
  EXPECT_NEAR(rb.worldCenterOfMass().y, 9.0f, 1e-4f);
  steps(3);
  // Moving the centre does not move the body.
  EXPECT_NEAR(root.transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(root.transform().position().z, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SpinningBodyTurnsAboutItsCentreOfMass) {
  Rigidbody& rb = floating(*this, Vec3(0.0f, 10.0f, 0.0f));
  rb.setCenterOfMass(Vec3(1.0f, 0.0f, 0.0f));
  // No linear velocity is set, so the centre of mass stays put while the object's origin circles
  // it at 1 m.
  rb.setAngularVelocity(Vec3(0.0f, glm::radians(90.0f), 0.0f));
  seconds(1.0f);
  // A quarter turn about (1, 10, 0) takes the object's origin from (0, 10, 0) to (1, 10, 1).
  EXPECT_NEAR(rb.transform().position().x, 1.0f, 0.02f);
  EXPECT_NEAR(rb.transform().position().z, 1.0f, 0.02f);
  EXPECT_NEAR(rb.worldCenterOfMass().x, 1.0f, 1e-3f);
}

// Moves its kinematic body along +x at 2 m/s, one move per physics step.
class Conveyor : public Component {
 public:
  // Starts each move from the body's present position, so 0.04 m is added per step and 100 steps
  // give 4 m. The object needs a Rigidbody.
  void onFixedUpdate() override {
    auto* rb = object().getComponent<Rigidbody>();
    rb->movePosition(rb->position() + Vec3(2.0f * engine().time().deltaTime(), 0.0f, 0.0f));
  }
};

TEST_F(RigidbodyTest, KinematicBodyFollowsItsMovesAndPushesDynamicOnes) {
  ground();
  Rigidbody& pusher = body("pusher", Vec3(-2.0f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 3.0f), 1.0f);
  pusher.setKinematic(true);
  pusher.object().addComponent<Conveyor>();
  Rigidbody& crate = body("crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), 10.0f);
  steps(1);
  const float startX = pusher.transform().position().x;
  seconds(2.0f);
  // Neither gravity nor the crate slows the kinematic body.
  EXPECT_NEAR(pusher.transform().position().x - startX, 4.0f, 0.05f);
  EXPECT_NEAR(pusher.transform().position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(pusher.velocity().x, 2.0f, 0.01f);
  // The crate was pushed ahead of it.
  EXPECT_GT(crate.transform().position().x, 2.0f);
  // Half widths of 0.5 m each put the centres 1 m apart in contact; 0.9 allows for a little
  // overlap.
  EXPECT_GT(crate.transform().position().x, pusher.transform().position().x + 0.9f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForces) {
  Rigidbody& rb = body("k", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f));
  rb.setKinematic(true);
  rb.addForce(Vec3(100.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  steps(10);
  EXPECT_EQ(rb.transform().position(), Vec3(0.0f, 5.0f, 0.0f));
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndAForceWakesIt) {
  ground();
  Rigidbody& rb = body("box", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), 5.0f);
  seconds(4.0f);
  EXPECT_TRUE(rb.isSleeping());
  rb.addForce(Vec3(0.0f, 0.0f, 50.0f), ForceMode::Impulse);
  // Checked before a step, so addForce itself has to wake the body.
  EXPECT_FALSE(rb.isSleeping());
  steps(5);
  EXPECT_GT(rb.transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, DisabledBodyLeavesItsCollidersStaticAndKeepsItsVelocity) {
  ground();
  Rigidbody& rb = body("box", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f));
  steps(10);
  const float y = rb.transform().position().y;
  const Vec3 v = rb.velocity();
  rb.setEnabled(false);
  steps(10);
  EXPECT_EQ(rb.transform().position().y, y);
  EXPECT_EQ(rb.velocity(), v);
  // Something dropped on it lands on the still box.
  Rigidbody& top = body("top", Vec3(0.0f, y + 3.0f, 0.0f), Vec3(0.5f));
  // The small box falls 2.25 m in about 0.7 s, which leaves time to settle. Half heights of 0.5
  // and 0.25 m put its centre 0.75 m above the still box.
  seconds(2.0f);
  EXPECT_NEAR(top.transform().position().y, y + 0.75f, 0.05f);
}

// Runs the same pile-up twice in fresh engines and compares every pose bit for bit.
std::vector<Vec3> pileUp() {
  Engine e;
  e.addModule<PhysicsModule>();
  e.scenes().loadScene(e.scenes().registerFixture("pile", [](Scene& s) {
    auto& g = s.createObject("ground").addComponent<BoxCollider>();
    g.setSize(Vec3(50.0f, 1.0f, 50.0f));
    // Shifted, turned and unequally heavy boxes make an untidy pile, where a difference in contact
    // order can show up in the positions.
    for (int i = 0; i < 8; ++i) {
      auto& o = s.createObject("box" + std::to_string(i));
      o.transform().setPosition(Vec3(0.1f * i, 1.0f + 1.1f * i, 0.05f * i));
      o.transform().setRotation(quatFromEuler(Vec3(0.0f, 10.0f * i, 5.0f)));
      o.addComponent<BoxCollider>();
      o.addComponent<Rigidbody>().setMass(1.0f + i);
    }
  }));
  for (int i = 0; i < 150; ++i) e.frame(Time::kFixedDeltaTime);
  std::vector<Vec3> out;
  e.scenes().forEachObject([&](SceneObject& o) { out.push_back(o.transform().position()); });
  return out;
}

TEST(RigidbodyDeterminism, SameSceneSameSteps) {
  const auto first = pileUp();
  const auto second = pileUp();
  ASSERT_EQ(first.size(), second.size());
  // EXPECT_EQ on floats allows no tolerance, and matching by index relies on both runs listing
  // their objects in the same order.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
