/*
 * Pins down when the engine calls a component's hooks and how transforms pass their changes on to
 * children. In the hook tests, Recorder components write lines such as "a.create" to the journal;
 * a test changes the scene, runs frames where needed, then takes the journal and compares it
 * whole. Taking also empties it, so each comparison covers only what happened since the last one.
 * Lookups, transforms and update passes are checked by their values instead.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using engine::Engine;
using engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose teardown still reports hooks
  Engine engine;
  engine::Scene* scene = nullptr;

  void SetUp() override {
    // The scene is empty, so the journal holds only what a test adds itself.
    engine.scenes().registerScene(0, "fixture", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    scene = engine.scenes().activeScene();
  }
  Recorder& add(SceneObject& o, const std::string& label) { return o.addComponent<Recorder>(journal, label); }
};

// No case runs a frame, so the expected lines are the hooks that fire inside the calls themselves.
// That is why "start" is in none of the lists.
TEST_F(LifecycleTest, HookOrderingTable) {
  struct Case {
    const char* what;
    std::function<void(LifecycleTest&)> act;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"added to an active object", [](LifecycleTest& t) { t.add(t.scene->createObject("a"), "a"); },
       {"a.create", "a.enable"}},
      {"added to an inactive object",
       [](LifecycleTest& t) {
         auto& o = t.scene->createObject("a");
         // Switched off before the component is added; the other way round, create and enable
         // would already have fired.
         o.setActive(false);
         t.add(o, "a");
       },
       {}},
      {"inactive object activated",
       [](LifecycleTest& t) {
         auto& o = t.scene->createObject("a");
         o.setActive(false);
         t.add(o, "a");
         // Activation delivers the hooks that were held back, create before enable.
         o.setActive(true);
       },
       {"a.create", "a.enable"}},
      {"disabled component still gets create",
       [](LifecycleTest& t) {
         auto& o = t.scene->createObject("a");
         o.setActive(false);
         t.add(o, "a").setEnabled(false);
         // Create waits only for the object to be active, while enable also needs the component's
         // own flag, which is off here.
         o.setActive(true);
       },
       {"a.create"}},
      {"deactivate then reactivate: no second create",
       [](LifecycleTest& t) {
         auto& o = t.scene->createObject("a");
         t.add(o, "a");
         o.setActive(false);
         o.setActive(true);
       },
       {"a.create", "a.enable", "a.disable", "a.enable"}},
      {"parent deactivation reaches children",
       [](LifecycleTest& t) {
         auto& p = t.scene->createObject("p");
         auto& c = p.createChild("c");
         t.add(c, "c");
         // The child's own flag stays on; it is disabled because an ancestor went inactive.
         p.setActive(false);
       },
       {"c.create", "c.enable", "c.disable"}},
      {"child of inactive parent stays dormant when activated itself",
       [](LifecycleTest& t) {
         auto& p = t.scene->createObject("p");
         p.setActive(false);
         auto& c = p.createChild("c");
         t.add(c, "c");
         // Switched off first so that switching it on is a real change. It still gets no hook,
         // since an object counts as active only if its ancestors are too.
         c.setActive(false);
         c.setActive(true);
       },
       {}},
      {"component disable and enable",
       [](LifecycleTest& t) {
         auto& r = t.add(t.scene->createObject("a"), "a");
         r.setEnabled(false);
         r.setEnabled(true);
       },
       {"a.create", "a.enable", "a.disable", "a.enable"}},
  };
  for (auto& c : cases) {
    // Drops anything recorded earlier, so a case is judged by its own lines alone.
    journal.take();
    c.act(*this);
    EXPECT_EQ(journal.take(), c.expected) << c.what;
  }
}

TEST_F(LifecycleTest, BuildBatchDefersHooksUntilFieldsAreSet) {
  // Three outcomes can be told apart: -1 means the hook has not run, 0 that it ran before the
  // field was set, 42 that it ran after.
  int seenAtCreate = -1;
  struct Reader : engine::Component {
    int value = 0;
    int* seen;
    explicit Reader(int* s) : seen(s) {}
    void onCreate() override { *seen = value; }
  };
  {
    // Hooks wait until the batch is destroyed, so the inner braces matter. Without the batch,
    // onCreate would run inside addComponent and see 0.
    Engine::BuildBatch batch(engine);
    auto& r = scene->createObject("a").addComponent<Reader>(&seenAtCreate);
    r.value = 42;
    EXPECT_EQ(seenAtCreate, -1);
  }
  EXPECT_EQ(seenAtCreate, 42);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAndOnlyWhenEnabled) {
  auto& o = scene->createObject("a");
  auto& r = add(o, "a");
  // Disabled before its first frame, so the three frames below bring neither start nor an update.
  r.setEnabled(false);
  runFrames(engine, 3);
  EXPECT_EQ(r.updates, 0);
  EXPECT_EQ(journal.take(), (Lines{"a.create", "a.enable", "a.disable"}));
  r.setEnabled(true);
  runFrames(engine, 2);
  // Enable fires at once and start waits for the next frame. Two frames still give two updates, so
  // the first update comes in the same frame as start.
  EXPECT_EQ(journal.take(), (Lines{"a.enable", "a.start"}));
  EXPECT_EQ(r.updates, 2);
  EXPECT_EQ(r.lateUpdates, 2);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  auto& r = add(scene->createObject("a"), "a");
  runSeconds(engine, 1.0);
  // There are 50 fixed steps to a scaled second, one every 0.02 seconds.
  EXPECT_EQ(r.fixedUpdates, 50);
  engine.time().setTimeScale(0);
  runSeconds(engine, 1.0);
  EXPECT_EQ(r.fixedUpdates, 50);
  EXPECT_EQ(r.updates, 120);  // frames go on at time scale 0
  engine.time().setTimeScale(2);
  runSeconds(engine, 1.0);
  // At scale 2 one second counts as two, so 100 steps join the 50 from before.
  EXPECT_EQ(r.fixedUpdates, 150);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  auto& o = scene->createObject("a");
  auto& child = o.createChild("b");
  add(o, "a");
  add(child, "b");
  engine::Ref<SceneObject> ref(o), childRef(child);
  journal.take();
  engine.destroy(o);
  // Destroying only marks the object: references hold until the frame ends, and then the child
  // goes with its parent.
  EXPECT_TRUE(ref);
  engine.frame(1.0 / 60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The doomed objects still live through this frame, their first, so start runs. Then both are
  // disabled before either is destroyed, parent ahead of child each time.
  EXPECT_EQ(journal.take(), (Lines{"a.start", "b.start", "a.disable", "b.disable", "a.destroy", "b.destroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  auto& o = scene->createObject("a");
  auto& r = add(o, "a");
  engine::Ref<Recorder> ref(r);
  journal.take();
  engine.destroy(r);
  engine.frame(1.0 / 60);
  EXPECT_FALSE(ref);
  // The object is still there to be searched; only its component has gone.
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.take(), (Lines{"a.start", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoDestroyHook) {
  auto& o = scene->createObject("a");
  o.setActive(false);
  add(o, "a");
  engine.destroy(o);
  engine.frame(1.0 / 60);
  // The closing hooks are owed only to a component that got create. This one never did, so its
  // whole life leaves no line.
  EXPECT_TRUE(journal.take().empty());
}

TEST_F(LifecycleTest, AppPauseReachesLiveComponentsOnly) {
  add(scene->createObject("a"), "a");
  auto& off = scene->createObject("b");
  add(off, "b");
  off.setActive(false);
  // Clears the lines from setting up, among them the disable of "b", so only pause and resume can
  // remain.
  journal.take();
  engine.setAppPaused(true);
  engine.setAppPaused(false);
  EXPECT_EQ(journal.take(), (Lines{"a.pause", "a.resume"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowActivation) {
  auto& p = scene->createObject("p");
  auto& c = p.createChild("c");
  add(c, "c");
  EXPECT_NE(p.getComponentInChildren<Recorder>(), nullptr);
  c.setActive(false);
  // The search down skips inactive objects unless it is passed true. The search up, in the last
  // check, starts at the object itself and finds its component although the object is inactive.
  EXPECT_EQ(p.getComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(p.getComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(c.getComponentInParent<Recorder>(), c.getComponent<Recorder>());
}

TEST_F(LifecycleTest, TransformsCarryChildren) {
  auto& p = scene->createObject("p");
  auto& c = p.createChild("c");
  c.transform().setLocalPosition({0, 0, 2});
  p.transform().setPosition({10, 0, 0});
  p.transform().setEulerAngles({0, 90, 0});
  // The parent's quarter turn about y swings the child's offset of 2 from z to x, so the child
  // ends at 10 + 2 = 12.
  const auto pos = c.transform().position();
  EXPECT_NEAR(pos.x, 12, 1e-4);
  EXPECT_NEAR(pos.z, 0, 1e-4);
  // Reparenting keeps the world pose.
  c.transform().setParent(nullptr);
  // The local position was (0, 0, 2) under the parent. It has to be rewritten on release, or the
  // child would jump there in the world.
  EXPECT_NEAR(c.transform().position().x, 12, 1e-4);
  EXPECT_NEAR(c.transform().eulerAngles().y, 90, 1e-3);
  // A re-parented object never shows a version it had before.
  const auto before = c.transform().version();
  auto& other = scene->createObject("other");
  c.transform().setParent(&other);
  c.transform().setParent(&p);
  EXPECT_GT(c.transform().version(), before);
  // A parent cannot become its own descendant's child.
  c.transform().setParent(&p);
  p.transform().setParent(&c);
  // The request is refused and the parent stays a root. Accepting it would close a loop, and a
  // walk up the parents would never end.
  EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST_F(LifecycleTest, WorldPosesFollowEveryMoveUpTheChain) {
  auto& top = scene->createObject("top");
  auto& middle = top.createChild("middle");
  auto& leaf = middle.createChild("leaf");
  leaf.transform().setLocalPosition({1, 0, 0});
  // Each move comes after the poses below it have been read, so none may be kept stale.
  struct Case {
    const char* what;
    std::function<void()> move;
  };
  // The cases share the same three objects and run in order, each from the pose the last one left,
  // so their order is part of the test.
  const std::vector<Case> cases = {
      {"top moved", [&] { top.transform().setPosition({5, 0, 0}); }},
      {"middle turned", [&] { middle.transform().setLocalEulerAngles({0, 90, 0}); }},
      {"top scaled", [&] { top.transform().setLocalScale({2, 2, 2}); }},
      {"leaf moved to a world point", [&] { leaf.transform().setPosition({0, 3, 0}); }},
      {"middle moved to another parent", [&] { middle.transform().setParent(nullptr, false); }},
      {"middle brought back", [&] { middle.transform().setParent(&top, false); }},
  };
  for (const Case& c : cases) {
    const auto before = leaf.transform().version();
    (void)leaf.transform().position();
    c.move();
    engine::Mat4 expected(1.0f);
    // Works the pose out afresh from local values, multiplying each parent in from the left. After
    // the first move the leaf is at (6, 0, 0). The quarter turn then gives (5, 0, -1), and
    // doubling the top's scale gives (5, 0, -2).
    for (SceneObject* o = &leaf; o; o = o->transform().parent()) {
      const auto& t = o->transform();
      expected = glm::translate(engine::Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                 glm::scale(engine::Mat4(1.0f), t.localScale()) * expected;
    }
    const engine::Vec3 at = leaf.transform().position();
    // Column 3 of a glm matrix holds the translation, which is the leaf's world position.
    EXPECT_NEAR(at.x, expected[3].x, 1e-4) << c.what;
    EXPECT_NEAR(at.y, expected[3].y, 1e-4) << c.what;
    EXPECT_NEAR(at.z, expected[3].z, 1e-4) << c.what;
    // The leaf's own position must map back to its origin, so the inverse has to follow the move
    // as well.
    const engine::Vec3 back = leaf.transform().inverseTransformPoint(at);
    EXPECT_NEAR(glm::length(back), 0.0f, 1e-4) << c.what;
    // The leaf's version must rise even when only an ancestor was moved, so it can be used to
    // notice any change of world pose.
    EXPECT_GT(leaf.transform().version(), before) << c.what;
  }
}

// Takes part in the fixed and late passes only.
class LateOnly : public engine::Component {
 public:
  void onFixedUpdate() override { ++fixed; }
  void onLateUpdate() override { ++late; }
  int fixed = 0, late = 0;
};

TEST_F(LifecycleTest, AComponentKeepsThePassesItOverridesThroughDisableAndEnable) {
  auto& o = scene->createObject("o");
  auto& first = o.addComponent<LateOnly>();
  // Added behind the first component on the same object, to show that taking that one out of its
  // passes and putting it back leaves its neighbour alone.
  Recorder& after = add(o, "after");
  runFrames(engine, 6);
  // Only asks for some fixed steps, since their number depends on time passed. Late updates come
  // once a frame and can be counted exactly.
  EXPECT_GT(first.fixed, 0);
  EXPECT_EQ(first.late, 6);
  first.setEnabled(false);
  runFrames(engine, 3);
  EXPECT_EQ(first.late, 6);
  first.setEnabled(true);
  runFrames(engine, 6);
  EXPECT_EQ(first.late, 12);
  // 6 + 3 + 6 frames: this one missed none, while the other sat out the middle three and stands at
  // 12.
  EXPECT_EQ(after.updates, 15);
  EXPECT_EQ(after.lateUpdates, 15);
}

}  // namespace
