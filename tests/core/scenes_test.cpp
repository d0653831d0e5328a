/*
 * Covers how scenes are registered, loaded, unloaded and searched, and what outlives a switch. Two
 * small scenes are registered up front; their builders run when a load is carried out at the end
 * of a frame, not when it is requested. Recorders log the hooks of the old and new scene into one
 * journal, which shows the order of a switch. References, persistent objects and channel
 * subscriptions are then checked across that border.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

namespace {

struct ScenesTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose teardown still reports hooks
  Engine engine;
  void SetUp() override {
    // Building happens at load time, possibly more than once, so the builder captures the fixture
    // and not local variables.
    engine.scenes().registerScene(0, "first", [this](engine::Scene& s) {
      auto& a = s.createObject("a");
      a.setTag("Player");
      a.addComponent<Recorder>(journal, "a");
      s.createObject("keeper").addComponent<Recorder>(journal, "keeper");
    });
    engine.scenes().registerScene(1, "second", [this](engine::Scene& s) {
      s.createObject("b").addComponent<Recorder>(journal, "b");
    });
  }
  // Request and frame belong together: without the frame the old scene would still be active.
  void load(int index) {
    engine.scenes().loadScene(index);
    engine.frame(1.0 / 60);
  }
};

TEST_F(ScenesTest, BlockingLoadTakesEffectAtEndOfFrame) {
  engine.scenes().loadScene(0);
  EXPECT_EQ(engine.scenes().activeScene(), nullptr);
  engine.frame(1.0 / 60);
  ASSERT_NE(engine.scenes().activeScene(), nullptr);
  EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 0);
  // No start lines yet: the objects appear after this frame's updates, so their start falls in the
  // next frame.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.create", "a.enable", "keeper.create", "keeper.enable"}));
}

TEST_F(ScenesTest, LoadDestroysAllButPersistentObjects) {
  load(0);
  Ref<SceneObject> a(engine.scenes().find("a"));
  Ref<SceneObject> keeper(engine.scenes().find("keeper"));
  engine.scenes().markPersistent(*keeper);
  journal.take();
  load(1);
  EXPECT_FALSE(a);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(&keeper->scene(), &engine.scenes().persistentScene());
  // Both old objects start in the frame that carries out the switch. Then a is disabled and
  // destroyed before b is created, and keeper gets neither hook because it has moved to the
  // persistent scene.
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.start", "keeper.start", "a.disable", "a.destroy", "b.create", "b.enable"}));
  EXPECT_EQ(engine.scenes().find("keeper"), keeper.get());
  EXPECT_EQ(engine.scenes().find("b")->scene().buildIndex(), 1);
}

TEST_F(ScenesTest, UnloadDisablesEveryObjectBeforeDestroyingAny) {
  // A component that saves state on disable must still find the objects created before it.
  struct Saver : engine::Component {
    Ref<SceneObject> other;
    bool* sawOther = nullptr;
    // Writes through a pointer to a local of the test, because the saver itself is gone by the
    // time the result is checked.
    void onDisable() override { *sawOther = static_cast<bool>(other); }
  };
  bool sawOther = false;
  engine.scenes().registerScene(2, "third", [&](engine::Scene& s) {
    auto& slider = s.createObject("slider");
    auto& saver = s.createObject("saver").addComponent<Saver>();
    saver.other = &slider;
    saver.sawOther = &sawOther;
  });
  load(2);
  // Loading another scene is what unloads the third one and triggers the disable.
  load(1);
  EXPECT_TRUE(sawOther);
}

TEST_F(ScenesTest, PersistentChildMovesWithItsRoot) {
  load(0);
  SceneObject& child = engine.scenes().find("keeper")->createChild("child");
  // Marking a child carries its root along, so the path from keeper down is still whole after the
  // load.
  engine.scenes().markPersistent(child);
  load(1);
  EXPECT_NE(engine.scenes().findByPath("keeper/child"), nullptr);
}

TEST_F(ScenesTest, BackgroundLoadReportsProgressThenSwitches) {
  load(0);
  auto progress = engine.scenes().loadSceneAsync(1);
  // Below the lowest progress, so the first comparison passes even at 0.
  float last = -1;
  int frames = 0;
  // The cap of 20 turns a load that never finishes into a failed check instead of a hang.
  while (!progress->isDone && frames < 20) {
    EXPECT_GE(progress->progress, last);
    last = progress->progress;
    // The old scene stays active for as long as the load is reported as unfinished.
    EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 0);
    engine.frame(1.0 / 60);
    ++frames;
  }
  EXPECT_TRUE(progress->isDone);
  EXPECT_EQ(frames, engine::SceneManager::kAsyncLoadFrames);
  EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 1);
}

TEST_F(ScenesTest, UnknownSceneIsRefusedWithAWarning) {
  std::vector<std::string> warnings;
  engine.log().setSink([&](std::string_view, std::string_view line) { warnings.emplace_back(line); });
  engine.scenes().loadScene(7);
  engine.frame(1.0 / 60);
  // The refused request leaves things as they were, and here nothing had been loaded.
  EXPECT_EQ(engine.scenes().activeScene(), nullptr);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ScenesTest, FindSkipsInactiveObjectsButPathsSeeThem) {
  load(0);
  SceneObject* a = engine.scenes().findWithTag("Player");
  ASSERT_NE(a, nullptr);
  a->setActive(false);
  EXPECT_EQ(engine.scenes().findWithTag("Player"), nullptr);
  EXPECT_EQ(engine.scenes().find("a"), nullptr);
  EXPECT_EQ(engine.scenes().findByPath("a"), a);
  // Passing false makes the path search skip inactive objects as well.
  EXPECT_EQ(engine.scenes().findByPath("a", false), nullptr);
}

TEST_F(ScenesTest, FixturesGetTheirOwnIndices) {
  const int track = engine.scenes().registerFixture("track", [](engine::Scene&) {});
  EXPECT_GE(track, engine::SceneManager::kFirstFixtureIndex);
  EXPECT_EQ(engine.scenes().indexOf("track"), track);
  // Registering a known name again keeps its index, so a fixture can be redefined without its
  // callers noticing.
  EXPECT_EQ(engine.scenes().registerFixture("track", [](engine::Scene&) {}), track);
}

TEST_F(ScenesTest, RefsReadNullAfterDestroyAndSlotReuse) {
  load(0);
  Ref<Recorder> rec(engine.scenes().find("a")->getComponent<Recorder>());
  engine.destroy(*engine.scenes().find("a"));
  engine.frame(1.0 / 60);
  EXPECT_FALSE(rec);
  // A new object may reuse the slot; the old handle must not see it.
  engine.scenes().activeScene()->createObject("n").addComponent<Recorder>(journal, "n");
  EXPECT_FALSE(rec);
}

TEST_F(ScenesTest, ChannelSubscriptionEndsWithItsSubscriber) {
  load(0);
  auto& channel = engine.channels().get<float>("loadingMode");
  std::vector<float> heard;
  auto* rec = engine.scenes().find("a")->getComponent<Recorder>();
  // The subscription is tied to the recorder's life. Once the load destroys it, raising the
  // channel must not call the handler, and nobody has to unsubscribe by hand.
  channel.subscribe(*rec, [&](float v) { heard.push_back(v); });
  channel.raise(1.0f);
  // Asking again by name and type gives the same channel, which lets sender and listener find each
  // other.
  EXPECT_EQ(&engine.channels().get<float>("loadingMode"), &channel);
  load(1);
  channel.raise(2.0f);
  EXPECT_EQ(heard, std::vector<float>{1.0f});
  EXPECT_EQ(channel.subscriberCount(), 0u);
}

}  // namespace
