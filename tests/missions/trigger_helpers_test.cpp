// The small self-hiding helpers: by tag on a trigger, two seconds after the first run, and
// the breakable shop window.
#include "../car/CarFixture.h"
#include "game/missions/breakthewindow.h"
#include "game/missions/selffalse.h"
#include "game/missions/turnitselfoff.h"

namespace {

using engine::Vec3;

struct TriggerHelpersTest : CarFixture {
  // A trigger volume at `at` carrying component T.
  template <class T>
  T& volume(Vec3 at, std::function<void(T&)> wire = {}) {
    // The explicit return type matters: a lambda with a deduced type would drop the reference and
    // try to return a copy of the component.
    return build([&](engine::Scene& s) -> T& {
      auto& o = s.createObject("Volume");
      o.transform().setPosition(at);
      auto& box = o.addComponent<engine::BoxCollider>();
      box.setSize({4, 4, 4});
      box.setTrigger(true);
      auto& c = o.addComponent<T>();
      // An empty std::function throws when called, so the default argument has to be tested first.
      if (wire) wire(c);
      return c;
    });
  }
  // A falling body with a tag, dropped into the volume at `at`.
  engine::SceneObject& dropped(const char* tag, Vec3 at) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject(std::string("Body_") + tag);
      o.setTag(tag);
      // The volume reaches 2 above its centre and the body 0.25 below its own, so the body starts
      // 1.75 clear of the trigger and has to fall in.
      o.transform().setPosition(at + Vec3(0, 4, 0));
      o.addComponent<engine::Rigidbody>().setMass(50);
      o.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
      return o;
    });
  }
  engine::SceneObject& marker(const char* name, bool active) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject(name);
      o.setActive(active);
      return o;
    });
  }
};

TEST_F(TriggerHelpersTest, SelfFalseHidesOnlyForItsTag) {
  // The cases cover a match for two different tags, a different tag, and one that differs only in
  // case.
  struct Case {
    const char* wanted;
    const char* entering;
    bool hidden;
  } cases[] = {{"stolencar", "stolencar", true}, {"stolencar", "Player", false}, {"Player", "Player", true},
               {"Player", "player", false}};
  float x = 0;
  for (const Case& c : cases) {
    auto& hider = volume<game::selffalse>({x, 10, 0}, [&](game::selffalse& h) { h.tagofcollider = c.wanted; });
    dropped(c.entering, {x, 10, 0});
    seconds(1.5);
    EXPECT_EQ(!hider.object().activeSelf(), c.hidden) << c.wanted << " / " << c.entering;
    // Volumes are 4 wide and stand 20 apart, so a body left over from an earlier case cannot drop
    // into a later one.
    x += 20;
  }
}

TEST_F(TriggerHelpersTest, TurnItSelfOffHidesTwoSecondsAfterItsFirstRunOnly) {
  auto& o = build([](engine::Scene& s) -> engine::SceneObject& {
    auto& n = s.createObject("Notice");
    n.addComponent<game::turnitselfoff>();
    return n;
  });
  // One step gives the component its first run. The checks then fall on either side of two
  // seconds, at about 1.9 s and 2.1 s.
  step();
  seconds(1.9);
  EXPECT_TRUE(o.activeSelf());
  seconds(0.2);
  EXPECT_FALSE(o.activeSelf());
  // Three seconds is longer than the delay, so a timer that started again on activation would be
  // caught here.
  o.setActive(true);
  seconds(3);
  EXPECT_TRUE(o.activeSelf()) << "shown again later, it stays shown";
}

TEST_F(TriggerHelpersTest, TheWindowBreaksOnceAndItsShardsFlyForTwoSecondsOnEachHit) {
  auto& glass = marker("Glass", true);
  auto& shards = marker("Shards", false);
  auto& window = volume<game::breakthewindow>({0, 10, 0}, [&](game::breakthewindow& w) {
    w.glass = glass;
    w.breakparticles = shards;
  });
  engine::SceneObject* other = nullptr;
  // The order matters because broken glass stays broken: "Player" has to go first to show that it
  // leaves the window whole.
  for (const char* tag : {"Player", "stolencar"}) {
    auto& body = dropped(tag, {0, 10, 0});
    if (!other) other = &body;
    // About 0.9 s to fall into the volume.
    seconds(1.0);
    const bool stolen = std::string(tag) == "stolencar";
    EXPECT_EQ(glass.activeSelf(), !stolen) << tag;
    EXPECT_EQ(shards.activeSelf(), stolen) << tag;
    // The body is removed and a step taken before the next one is dropped at the same spot.
    engine.destroy(body);
    step();
  }
  seconds(2.0);
  EXPECT_FALSE(shards.activeSelf()) << "two seconds of shards";
  EXPECT_FALSE(glass.activeSelf()) << "the window is not mended";

  // The second hit: no glass to lose, but the shards fly again for two seconds.
  window.onTriggerEnter(*dropped("stolencar", {50, 10, 0}).getComponent<engine::BoxCollider>());
  EXPECT_TRUE(shards.activeSelf());
  EXPECT_FALSE(glass.activeSelf());
  // This hit came from a direct call, with the body built 50 away from the window, so its moment
  // is known exactly and 1.9 s and 2.1 s bracket the two seconds.
  seconds(1.9);
  EXPECT_TRUE(shards.activeSelf());
  seconds(0.2);
  EXPECT_FALSE(shards.activeSelf());
}

}  // namespace
