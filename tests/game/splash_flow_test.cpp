/*
 * Plays the way from the splash through the menu to a game scene on a real engine with the game's
 * registered scenes, stepping frames of a sixtieth of a second. Scenes are told apart by build
 * index: 0 is the splash, 1 the menu, and 2 to 4 are reached through the mode chosen there. The
 * splash tests boot scene 0 and watch time, ads and load counts; the loader tests start in the
 * menu and send load requests over a channel.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MainManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/Splashmanager.h"
#include "game/shell/StoredKeys.h"

using engine::Engine;

namespace {

struct FlowTest : ::testing::Test {
  Engine engine;
  void SetUp() override {
    content::registerScenes(engine);
    // The selected mode is static and outlives each engine, so it is set again or a test would
    // inherit the last one's choice.
    game::MainManager::ModeSelected = game::ModeId::StoryMode;
  }
  void boot(bool online) {
    // Set before the splash loads, so that the scene starts with the connection state under test.
    engine.device().setOnline(online);
    engine.scenes().loadScene(0);
  }
  // Runs frames until `seconds` of game time have passed since the engine started.
  void runUntil(double seconds) {
    while (engine.time().time() + 1e-9 < seconds) engine.frame(1.0 / 60);
  }
  int scene() { return engine.scenes().activeScene() ? engine.scenes().activeScene()->buildIndex() : -1; }
  // Counts by the recorded call name; with no ads manager alive the answer is 0.
  std::size_t interstitials() {
    auto* ads = game::AdsManager::GetInstance();
    return ads ? std::count(ads->calls().begin(), ads->calls().end(), "ShowInterstitialAd") : 0;
  }
};

TEST_F(FlowTest, OfflineSplashMovesOnAfterThreeSecondsWithoutAnAd) {
  boot(false);
  // The two checks at 2.9 and 3.2 s bracket the wait of three seconds with room for whole frames.
  runUntil(2.9);
  EXPECT_EQ(scene(), 0);
  runUntil(3.2);
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(interstitials(), 0u);
}

TEST_F(FlowTest, OnlineFirstRunMovesOnAtTenSecondsBeforeTheSplashsOwnInterstitial) {
  // The ads manager's timed switch comes at 10 s: its first connectivity poll reports only at
  // 20.2 s, so it still counts itself offline.
  boot(true);
  runUntil(9.9);
  EXPECT_EQ(scene(), 0);
  runUntil(10.3);
  EXPECT_EQ(scene(), 1);
  // Runs past the poll at 20.2 s, so a late report that loaded the menu again or showed an ad
  // would be noticed.
  runUntil(27);
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(interstitials(), 0u);
  EXPECT_EQ(engine.scenes().loadCount(), 2u);
}

TEST_F(FlowTest, SplashWaitsStretchWithTheTimeScale) {
  boot(false);
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);  // the splash has started and set the scale to 1
  engine.time().setTimeScale(0.5f);
  // At full speed 5 s would be well past the three-second wait; 2.5 s of game time is not.
  for (int i = 0; i < 300; ++i) engine.frame(1.0 / 60);  // 5 s of real time, 2.5 of game time
  EXPECT_EQ(scene(), 0);
}

TEST_F(FlowTest, CallLoadSceneActsOnce) {
  boot(true);
  engine.frame(1.0 / 60);
  auto* splash = engine.scenes().find("Splash")->getComponent<game::Splashmanager>();
  // Both calls fall between two frames, before the first has had a frame to change the scene, and
  // must still give one ad and one load.
  splash->CallLoadScene();
  splash->CallLoadScene();
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(interstitials(), 1u);
  EXPECT_EQ(engine.scenes().loadCount(), 2u);  // splash, then menu once
}

TEST_F(FlowTest, SplashResetsBackToMain) {
  game::keys::BackToMain.set(engine.settings(), 1);
  boot(false);
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  EXPECT_EQ(game::keys::BackToMain.get(engine.settings()), 0);
}

TEST_F(FlowTest, SecondAdsManagerDestroysItselfAndTheFirstSurvivesLoads) {
  boot(false);
  runUntil(3.5);
  ASSERT_EQ(scene(), 1);
  auto* first = game::AdsManager::GetInstance();
  ASSERT_NE(first, nullptr);
  // The Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::SceneObject> second(engine.scenes().activeScene()->createObject("AdsManager2"));
  second->addComponent<game::AdsManager>();
  engine.frame(1.0 / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(game::AdsManager::GetInstance(), first);
  engine.scenes().loadScene(2);
  engine.frame(1.0 / 60);
  EXPECT_EQ(game::AdsManager::GetInstance(), first);
}

struct LoaderTest : FlowTest {
  game::SceneLoader* loader = nullptr;
  void SetUp() override {
    FlowTest::SetUp();
    {
      // The splash is skipped here, so the ads manager is placed by hand in the persistent scene,
      // and the batch closes before the menu loads.
      Engine::BuildBatch batch(engine);
      content::createAdsManager(engine.scenes().persistentScene());
    }
    engine.scenes().loadScene(1);
    engine.frame(1.0 / 60);
    loader = engine.scenes().find("SceneLoader")->getComponent<game::SceneLoader>();
  }
  // The request goes by channel name, not through the loader pointer, so it still works after
  // scene 1 is loaded again and that pointer belongs to the old scene.
  void raise() { engine.channels().get<float>("loadingMode").raise(1.0f); }
};

TEST_F(LoaderTest, ModeChoosesTheScene) {
  for (auto [mode, expected] : {std::pair{game::ModeId::StoryMode, 4}, {game::ModeId::ArcadeMode, 3},
                                {game::ModeId::OpenWorld, 2}}) {
    // A loader takes one request only, so each mode needs a newly loaded menu.
    engine.scenes().loadScene(1);
    engine.frame(1.0 / 60);
    game::MainManager::ModeSelected = mode;
    raise();
    for (int i = 0; i < 6; ++i) engine.frame(1.0 / 60);
    EXPECT_EQ(scene(), expected);
  }
}

TEST_F(LoaderTest, SecondRequestWhileLoadingIsIgnored) {
  game::MainManager::ModeSelected = game::ModeId::ArcadeMode;
  raise();
  engine.frame(1.0 / 60);
  // With another mode selected, a second request that got through would end in scene 2 instead of
  // 3.
  game::MainManager::ModeSelected = game::ModeId::OpenWorld;
  raise();
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(scene(), 3);
  // The menu from SetUp and the arcade scene make two.
  EXPECT_EQ(engine.scenes().loadCount(), 2u);
}

TEST_F(LoaderTest, UnknownModeLoadsNothingAndBlocksLaterRequests) {
  // No mode has this number, yet the request uses up the loader: _once is set, and the valid story
  // mode request after it is ignored.
  game::MainManager::ModeSelected = static_cast<game::ModeId>(7);
  raise();
  game::MainManager::ModeSelected = game::ModeId::StoryMode;
  raise();
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(scene(), 1);
  EXPECT_TRUE(loader->_once);
}

}  // namespace
