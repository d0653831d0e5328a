#include "PhysicsFixture.h"

using namespace engine;

namespace {

struct ContactsTest : PhysicsFixture {
  // A still trigger cube of 2 m at the origin.
  BoxCollider& trigger(Vec3 position = Vec3(0.0f)) {
    BoxCollider& t = box("zone", position, Vec3(2.0f));
    t.setTrigger(true);
    return t;
  }
  // A weightless ball gliding along +x.
  Rigidbody& ball(Vec3 position, float speed, std::string name = "ball") {
    auto& o = object(std::move(name), position);
    o.addComponent<SphereCollider>().setRadius(0.5f);
    auto& rb = o.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity(Vec3(speed, 0.0f, 0.0f));
    return rb;
  }
};

// Notes the step of each trigger hook.
class StepProbe : public ContactProbe {
 public:
  int step = 0, enterStep = -1, exitStep = -1;
  void onFixedUpdate() override { ++step; }
  void onTriggerEnter(Collider& other) override {
    ContactProbe::onTriggerEnter(other);
    enterStep = step;
  }
  void onTriggerExit(Collider& other) override {
    ContactProbe::onTriggerExit(other);
    exitStep = step;
  }
};

TEST_F(ContactsTest, TriggerEntersOnceStaysEachStepAndExitsOnceOnBothSides) {
  auto& zone = trigger().object().addComponent<StepProbe>();
  Rigidbody& b = ball(Vec3(-4.0f, 0.0f, 0.0f), 5.0f);
  auto& passer = b.object().addComponent<StepProbe>();
  seconds(2.0f);
  for (StepProbe* p : {&zone, &passer}) {
    EXPECT_EQ(p->triggerEnters, 1);
    EXPECT_EQ(p->triggerExits, 1);
    ASSERT_GT(p->exitStep, p->enterStep);
    // Stay on every step after the entering one until the leaving one.
    EXPECT_EQ(p->triggerStays, p->exitStep - p->enterStep - 1);
    EXPECT_EQ(p->collisionEnters, 0);
  }
  // 0.1 m a step through 3 m of overlap.
  EXPECT_NEAR(zone.exitStep - zone.enterStep, 30, 1);
  EXPECT_EQ(zone.seen, (std::vector<std::string>{"ball", "-ball"}));
  EXPECT_EQ(passer.seen, (std::vector<std::string>{"zone", "-zone"}));
  EXPECT_NEAR(b.velocity().x, 5.0f, 1e-5f);  // a trigger does not block
}

TEST_F(ContactsTest, ABodysObjectHearsWhatItsChildCollidersTouch) {
  trigger();
  auto& root = object("car", Vec3(-4.0f, 0.0f, 0.0f));
  auto& child = object("bumper", Vec3(-4.0f, 0.0f, 0.0f), &root);
  child.addComponent<SphereCollider>().setRadius(0.5f);
  auto& rb = root.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity(Vec3(5.0f, 0.0f, 0.0f));
  auto& rootProbe = root.addComponent<ContactProbe>();
  auto& childProbe = child.addComponent<ContactProbe>();
  seconds(1.0f);
  EXPECT_EQ(rootProbe.seen, (std::vector<std::string>{"zone"}));
  EXPECT_EQ(childProbe.seen, (std::vector<std::string>{"zone"}));
}

TEST_F(ContactsTest, StaticAndKinematicCollidersTouchNothingButTriggers) {
  auto& zone = trigger().object().addComponent<ContactProbe>();
  box("wall", Vec3(0.0f), Vec3(1.0f));
  Rigidbody& k = body("lift", Vec3(0.0f), Vec3(1.0f));
  k.setKinematic(true);
  auto& lift = k.object().addComponent<ContactProbe>();
  steps(5);
  EXPECT_EQ(zone.seen, (std::vector<std::string>{"lift"}));  // not the static wall
  EXPECT_EQ(lift.collisionEnters, 0);                         // nor does the lift collide with it
}

TEST_F(ContactsTest, LandingBoxReportsContactsNormalsAndImpactVelocity) {
  auto& g = ground();
  auto& floor = g.object().addComponent<ContactProbe>();
  Rigidbody& rb = body("crate", Vec3(0.0f, 5.5f, 0.0f), Vec3(1.0f));
  auto& crate = rb.object().addComponent<ContactProbe>();
  seconds(1.5f);
  EXPECT_EQ(crate.collisionEnters, 1);
  EXPECT_EQ(floor.collisionEnters, 1);
  EXPECT_GT(crate.collisionStays, 10);
  EXPECT_EQ(crate.collisionStays, floor.collisionStays);

  steps(1);
  const Collision& c = crate.lastCollision;
  EXPECT_EQ(c.collider.get(), &g);
  EXPECT_EQ(c.object.get(), &g.object());
  ASSERT_GE(c.contacts.size(), 3u);
  for (const ContactPoint& p : c.contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
    EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
    EXPECT_LE(p.separation, 0.01f);
  }
  EXPECT_NEAR(floor.lastCollision.contacts.front().normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(floor.lastCollision.object.get(), &rb.object());
}

// Keeps the relative velocity of the first collision it hears.
class ImpactProbe : public Component {
 public:
  Vec3 impact{0.0f};
  int count = 0;
  void onCollisionEnter(const Collision& c) override {
    if (count++ == 0) impact = c.relativeVelocity;
  }
};

TEST_F(ContactsTest, RelativeVelocityOnEnterIsTheImpactSpeed) {
  auto& floor = ground().object().addComponent<ImpactProbe>();
  Rigidbody& rb = body("crate", Vec3(0.0f, 5.5f, 0.0f), Vec3(1.0f));
  auto& crate = rb.object().addComponent<ImpactProbe>();
  seconds(1.5f);
  const float fall = std::sqrt(2.0f * 9.81f * 5.0f);
  // The other's velocity relative to the receiver: the ground rises toward the crate.
  EXPECT_NEAR(crate.impact.y, fall, 0.4f);
  EXPECT_NEAR(floor.impact.y, -fall, 0.4f);
}

TEST_F(ContactsTest, DisablingAColliderInsideATriggerExitsOnceAndReenablingEntersAgain) {
  auto& zone = trigger().object().addComponent<ContactProbe>();
  Rigidbody& b = ball(Vec3(0.0f), 0.0f);
  steps(3);
  ASSERT_EQ(zone.triggerEnters, 1);
  b.object().getComponent<SphereCollider>()->setEnabled(false);
  steps(3);
  EXPECT_EQ(zone.triggerExits, 1);
  b.object().getComponent<SphereCollider>()->setEnabled(true);
  steps(3);
  EXPECT_EQ(zone.seen, (std::vector<std::string>{"ball", "-ball", "ball"}));

  b.object().setActive(false);
  steps(3);
  EXPECT_EQ(zone.seen.back(), "-ball");
  EXPECT_EQ(zone.triggerExits, 2);
}

// Shared by the probes of an object that gets destroyed, so that the counts outlive it.
struct Tally {
  int enters = 0, exits = 0, stays = 0;
};
class TallyProbe : public Component {
 public:
  explicit TallyProbe(Tally& t) : tally(t) {}
  Tally& tally;
  void onTriggerEnter(Collider&) override { ++tally.enters; }
  void onTriggerStay(Collider&) override { ++tally.stays; }
  void onTriggerExit(Collider&) override { ++tally.exits; }
};

TEST_F(ContactsTest, DestroyingAnObjectInsideATriggerEndsThePairWithoutHarm) {
  Tally zoneTally, ballTally, otherTally;
  auto& zone = trigger();
  zone.object().addComponent<TallyProbe>(zoneTally);
  Rigidbody& doomed = ball(Vec3(0.0f), 0.0f, "doomed");
  doomed.object().addComponent<TallyProbe>(ballTally);
  Rigidbody& survivor = ball(Vec3(0.3f, 0.0f, 0.0f), 0.0f, "survivor");
  survivor.object().addComponent<TallyProbe>(otherTally);
  steps(3);
  ASSERT_EQ(zoneTally.enters, 2);

  engine.destroy(doomed.object());
  steps(3);
  EXPECT_EQ(zoneTally.exits, 1);   // the doomed ball left as it died
  EXPECT_EQ(ballTally.exits, 0);   // a dying object hears nothing more
  const int stays = zoneTally.stays;
  steps(2);
  EXPECT_EQ(zoneTally.stays, stays + 2);  // the survivor still stays

  engine.destroy(zone.object());
  steps(3);
  EXPECT_EQ(otherTally.exits, 1);
  EXPECT_EQ(zoneTally.exits, 1);
}

// Destroys and hides things from inside the callbacks.
class Vandal : public Component {
 public:
  void onTriggerEnter(Collider& other) override {
    engine().destroy(other.object());
    object().setActive(false);
  }
};

TEST_F(ContactsTest, CallbacksMayDestroyAndDeactivate) {
  Tally zoneTally;
  auto& zone = trigger();
  zone.object().addComponent<TallyProbe>(zoneTally);
  zone.object().addComponent<Vandal>();
  const Ref<SceneObject> zoneRef(&zone.object());
  std::vector<Tally> tallies(3);
  std::vector<Ref<SceneObject>> victims;
  for (int i = 0; i < 3; ++i) {
    Rigidbody& b = ball(Vec3(0.1f * i, 0.0f, 0.0f), 0.0f, "victim" + std::to_string(i));
    b.object().addComponent<TallyProbe>(tallies[i]);
    b.object().addComponent<Vandal>();
    victims.emplace_back(&b.object());
  }
  steps(5);
  EXPECT_FALSE(zoneRef);
  // The zone hid itself after its first victim and heard no more.
  EXPECT_EQ(zoneTally.enters, 1);
  EXPECT_FALSE(victims[0]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tallies[i].enters, 1) << i;
    EXPECT_EQ(tallies[i].exits, 0) << i;  // hidden or dead before the zone went
  }
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
  auto& g = ground();
  g.object().setLayer(9);
  physics.layerCollisionMatrix().ignoreLayerCollision(8, 9);
  Rigidbody& ghost = body("ghost", Vec3(0.0f, 2.0f, 0.0f), Vec3(1.0f));
  ghost.object().setLayer(8);
  Rigidbody& solid = body("solid", Vec3(5.0f, 2.0f, 0.0f), Vec3(1.0f));
  seconds(1.0f);
  EXPECT_LT(ghost.transform().position().y, -1.0f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);

  // Ignoring a pair that already touches lets go of it.
  physics.layerCollisionMatrix().ignoreLayerCollision(0, 9);
  seconds(1.0f);
  EXPECT_LT(solid.transform().position().y, -1.0f);
}

TEST_F(ContactsTest, IgnoredLayersMeetNoTriggers) {
  auto& zone = trigger().object().addComponent<ContactProbe>();
  physics.layerCollisionMatrix().ignoreLayerCollision(0, 3);
  Rigidbody& b = ball(Vec3(-3.0f, 0.0f, 0.0f), 5.0f);
  b.object().setLayer(3);
  seconds(1.5f);
  EXPECT_EQ(zone.triggerEnters, 0);
  EXPECT_FALSE(physics.layerCollisionMatrix().collides(3, 0));
  EXPECT_TRUE(physics.layerCollisionMatrix().collides(3, 3));
  EXPECT_TRUE(physics.layerCollisionMatrix().isIgnored(32 + 3, 0));  // layers wrap like objects'
}

TEST_F(ContactsTest, ChildCollidersFormOneCompoundBody) {
  auto& g = ground();
  auto& floor = g.object().addComponent<ContactProbe>();
  // A dumbbell: two boxes on child objects, 4 m apart, with nothing between them.
  auto& root = object("dumbbell", Vec3(0.0f, 2.0f, 0.0f));
  BoxCollider& left = box("left", Vec3(-2.0f, 2.0f, 0.0f), Vec3(1.0f), &root);
  BoxCollider& right = box("right", Vec3(2.0f, 2.0f, 0.0f), Vec3(1.0f), &root);
  Rigidbody& rb = root.addComponent<Rigidbody>();
  rb.setMass(10.0f);
  seconds(2.0f);
  // It rests level on both ends, each end touching the ground through its own collider.
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(left.transform().position().x, -2.0f, 0.01f);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-2f);
  EXPECT_EQ(left.attachedRigidbody(), &rb);
  EXPECT_EQ(floor.lastCollision.object.get() == &left.object() || floor.lastCollision.object.get() == &right.object(),
            true);
  EXPECT_EQ(floor.collisionEnters, 2);

  // A collider between the ends is not part of it: the middle is empty.
  EXPECT_FALSE(physics.raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 4.8f).has_value());
}

TEST_F(ContactsTest, MaterialsMixBouncinessAndFriction) {
  const PhysicsMaterial rubber{0.6f, 1.0f};
  ground().setMaterial(rubber);
  Rigidbody& bouncy = body("bouncy", Vec3(0.0f, 3.5f, 0.0f), Vec3(1.0f));
  bouncy.object().getComponent<BoxCollider>()->setMaterial(rubber);
  Rigidbody& dull = body("dull", Vec3(3.0f, 3.5f, 0.0f), Vec3(1.0f));
  dull.object().getComponent<BoxCollider>()->setMaterial({0.6f, 0.0f});
  // Both land after 0.78 s; then the mean bounciness (1 and 0.5) throws them back.
  seconds(0.9f);
  float bouncyTop = 0.0f, dullTop = 0.0f;
  for (int i = 0; i < 50; ++i) {
    steps(1);
    bouncyTop = std::max(bouncyTop, bouncy.transform().position().y);
    dullTop = std::max(dullTop, dull.transform().position().y);
  }
  EXPECT_GT(bouncyTop, 2.5f);
  EXPECT_GT(dullTop, 1.0f);
  EXPECT_LT(dullTop, bouncyTop - 1.0f);

  // On ice a shove carries on; on rubber it dies out.
  const PhysicsMaterial ice{0.0f, 0.0f};
  auto& rink = box("rink", Vec3(0.0f, 0.0f, 50.0f), Vec3(20.0f, 1.0f, 20.0f));
  rink.setMaterial(ice);
  Rigidbody& puck = body("puck", Vec3(0.0f, 1.0f, 50.0f), Vec3(1.0f));
  puck.object().getComponent<BoxCollider>()->setMaterial(ice);
  Rigidbody& brick = body("brick", Vec3(3.0f, 1.0f, 50.0f), Vec3(1.0f));
  brick.object().getComponent<BoxCollider>()->setMaterial({1.0f, 0.0f});
  seconds(0.5f);
  puck.setVelocity(Vec3(0.0f, 0.0f, 3.0f));
  brick.setVelocity(Vec3(0.0f, 0.0f, 3.0f));
  seconds(1.0f);
  EXPECT_NEAR(puck.velocity().z, 3.0f, 0.05f);
  EXPECT_NEAR(brick.velocity().z, 0.0f, 0.05f);
}

}  // namespace
