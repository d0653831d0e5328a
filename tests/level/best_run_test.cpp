// A level's best time, its stars and its ghost, played headless in the real arcade scene: the
// first completion is a new best with its stars on the result card and its ghost kept; the next
// run races that ghost with the gap on the HUD, and a slower finish keeps the best; the level
// grid shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LevelSessionFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ghost/GhostRun.h"
#include "game/hud/StarRow.h"
#include "game/level/PlaySceneManager.h"
#include "game/menu/MainManager.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr const char* kLevel = "call GameplaylevelManager GameplaylevelManager ";

class BestRunTest : public LevelSessionFixture {
 protected:
  json last;

  void start(const std::string& scene) { startScene(scene, 0); }
  void run(const std::string& script) { last = play(script + "state\n"); }
  // Arcade level 1 from its briefing: the intro skipped, `wait` seconds standing at the start,
  // then flat out for `drive` seconds, and the goal called reached.
  void playArcadeOne(float wait, float drive, const std::function<void()>& whileDriving = {}) {
    start("3");
    run("wait 2\ntap LevelPanels/Briefing/Card/Start\nwait 1\n" + std::string(kLevel) + "cutsceneoff\n");
    ASSERT_EQ(last["level"]["phase"], "driving");
    // Half way, the ghost (when there is one) is still on its line.
    run("wait " + std::to_string(wait) + "\nkey down w\nwait " + std::to_string(drive / 2) + "\n");
    if (whileDriving) whileDriving();
    run("wait " + std::to_string(drive / 2) + "\nkey up w\n" + std::string(kLevel) + "LevelEndCutscenesPlay\nwait 7.5\n");
    ASSERT_EQ(last["level"]["phase"], "complete");
  }
  std::optional<std::string> text(const std::string& suffix) {
    for (const auto& [path, value] : last["texts"].items())
      if (path.ends_with(suffix)) return value.get<std::string>();
    return std::nullopt;
  }
  bool visibleEnding(const std::string& suffix) {
    for (const auto& path : last["visible"])
      if (path.get<std::string>().ends_with(suffix)) return true;
    return false;
  }
  engine::SceneObject* ghostCar() {
    for (engine::SceneObject* root : session->engine().scenes().activeScene()->roots())
      if (root->name() == "Ghost") return root->getComponent<game::GhostRun>()->ghostCar();
    return nullptr;
  }
};

TEST_F(BestRunTest, TheFirstRunIsTheBestTheNextRacesItsGhostAndTheGridShowsIt) {
  playArcadeOne(0, 4);
  const auto& settings = last["settings"];
  ASSERT_TRUE(settings.contains("BestTimeArcade0"));
  const float best = settings["BestTimeArcade0"].get<float>();
  EXPECT_NEAR(best, 4.0f, 0.1f);
  EXPECT_EQ(settings["StarsArcade0"], 3) << "a four-second finish beats every star time";
  EXPECT_EQ(text("Record/Times"), "TIME 0:04.0   BEST 0:04.0");
  EXPECT_TRUE(visibleEnding("Record/NewBest"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "ghost-arcade-1.bin"));

  // A second run, a second late off the line: two seconds into its drive it is where the ghost
  // was a second before.
  playArcadeOne(1, 4, [&] {
    engine::SceneObject* ghost = ghostCar();
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_FALSE(ghost->getComponentInChildren<engine::Rigidbody>(true)) << "no body";
    EXPECT_FALSE(ghost->getComponentInChildren<engine::Collider>(true)) << "nothing to hit";
    const std::optional<std::string> gap = text("InGameCanvas/GhostGap");
    ASSERT_TRUE(gap);
    EXPECT_TRUE(*gap == "+0.9 s" || *gap == "+1.0 s" || *gap == "+1.1 s") << *gap;
  });
  EXPECT_NEAR(last["settings"]["BestTimeArcade0"].get<float>(), best, 1e-4f) << "a slower run keeps the best";
  EXPECT_EQ(text("Record/Times"), "TIME 0:05.0   BEST 0:04.0");
  EXPECT_FALSE(visibleEnding("Record/NewBest"));

  start("menu");
  run("frames 3\n");
  game::MainManager* menu = game::MainManager::instance.get();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->arcadeRecords.size(), 10u);
  const game::MainManager::LevelBadge& first = menu->arcadeRecords[0];
  ASSERT_TRUE(first.badge && first.best && first.stars);
  EXPECT_TRUE(first.badge->activeSelf());
  EXPECT_EQ(first.best->text, "0:04.0");
  EXPECT_EQ(first.stars->shown(), 3);
  EXPECT_FALSE(menu->arcadeRecords[1].badge->activeSelf()) << "a level not played shows no record";
  EXPECT_FALSE(menu->storyRecords[0].badge->activeSelf()) << "nor the other mode's";
}

// The best run in the van: the next run, in the sedan, is raced by a see-through van, drawn with
// the van's own body meshes.
TEST_F(BestRunTest, TheGhostIsTheCarTheBestRunWasDrivenIn) {
  constexpr int kVan = 2, kSedan = 0;  // garage indices (data/cars.json)
  const auto driveNext = [this](int car) {  // the car is chosen as the level scene starts
    start("menu");
    session->engine().settings().setInt("SelectedCar", car);
  };
  driveNext(kVan);
  playArcadeOne(0, 4);
  driveNext(kSedan);
  playArcadeOne(1, 4, [&] {
    engine::SceneObject* ghost = ghostCar();
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_EQ(ghost->name(), "Response Van");
    const game::PlaySceneManager* m = game::PlaySceneManager::current();
    ASSERT_TRUE(m && m->AllPoliceCars.size() > kVan);
    for (const char* part : {"Body", "BodyKit"}) {
      const auto* drawn = ghost->findChild(part)->getComponent<engine::MeshRenderer>();
      const auto* own = m->AllPoliceCars[kVan]->findChild(part)->getComponent<engine::MeshRenderer>();
      EXPECT_EQ(drawn->mesh, own->mesh) << part << ": the van's own mesh";
      EXPECT_LT(drawn->material->color.a, 1.0f) << part << ": see-through";
    }
    EXPECT_FALSE(ghost->getComponentInChildren<engine::Rigidbody>(true)) << "no body";
    EXPECT_FALSE(ghost->getComponentInChildren<engine::Collider>(true)) << "nothing to hit";
  });
}

// Where a level is entered without the grid (the briefing after NEXT or a restart, the open
// world's task offer and its briefing), its kept record is shown; a level with none shows none.
TEST_F(BestRunTest, TheBriefingAndTheTaskOfferShowTheKeptRecord) {
  struct Case {
    const char* scene;
    game::ModeId mode;
    const char* record;  // the badge's path ending
    const char* script;  // to the screen that shows it
  };
  const Case cases[] = {
      {"3", game::ModeId::ArcadeMode, "Briefing/Card/KeptRecord", "wait 1\n"},
      {"2", game::ModeId::OpenWorld, "TaskOffer/KeptRecord", "wait 1\n"},
      {"2", game::ModeId::OpenWorld, "Briefing/Card/KeptRecord", "wait 1\ntap LevelPanels/TaskOffer/Accept\nwait 1\n"},
  };
  for (const Case& c : cases) {
    for (const bool kept : {false, true}) {
      session.reset();
      std::filesystem::remove_all(dataDir);
      start("menu");
      if (kept) game::keys::LevelRecords::keep(session->engine().settings(), c.mode, 0, {65.46f, 2});
      start(c.scene);
      run(c.script);
      EXPECT_EQ(visibleEnding(std::string(c.record) + "/Best"), kept) << c.record;
      if (!kept) continue;
      EXPECT_EQ(text(std::string(c.record) + "/Best"), "1:05.5") << c.record;
      EXPECT_EQ(text(std::string(c.record) + "/Label"), "BEST") << c.record;
      const game::PlaySceneManager* m = game::PlaySceneManager::current();
      ASSERT_TRUE(m && !m->keptRecords.empty());
      for (const game::RecordBadge& badge : m->keptRecords) EXPECT_EQ(badge.stars->shown(), 2) << c.record;
    }
  }
}

TEST_F(BestRunTest, WithTheGhostSwitchedOffNoGhostRacesButTheRecordIsKept) {
  playArcadeOne(0, 4);
  session->engine().settings().setInt("Ghost", 0);
  playArcadeOne(0, 2, [&] {
    EXPECT_FALSE(ghostCar()->activeSelf());
    EXPECT_FALSE(text("InGameCanvas/GhostGap"));
  });
  EXPECT_NEAR(last["settings"]["BestTimeArcade0"].get<float>(), 2.0f, 0.1f);
  EXPECT_TRUE(visibleEnding("Record/NewBest"));
}

TEST_F(BestRunTest, TheSettingsGhostButtonSwitchesTheGhostAndSaysSo) {
  start("menu");
  run("frames 3\ntap PrivacyCanvas/PrivacyPanel/Card/Accept\ntap MenuCanvas/RewardsPanel/GiftCard/Continue\nwait 1\n"
      "tap MenuCanvas/MainPanel/Buttons/Settings\n");
  EXPECT_EQ(text("SettingsPanel/Card/Ghost/Label"), "GHOST: ON") << "on until switched off";
  for (const auto& [label, stored] : {std::pair{"GHOST: OFF", 0}, std::pair{"GHOST: ON", 1}}) {
    run("tap MenuCanvas/SettingsPanel/Card/Ghost\n");
    EXPECT_EQ(text("SettingsPanel/Card/Ghost/Label"), label);
    EXPECT_EQ(last["settings"]["Ghost"], stored);
  }
}

}  // namespace
