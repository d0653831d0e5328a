// The time of day of the level played, in the real play scenes: the scene opens at it, every car
// carries the town's headlamps, and the open world turns when a task of another time begins.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "content/city/TownLighting.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/car/VehicleControl.h"
#include "game/level/GameplayManager.h"
#include "game/shell/StoredKeys.h"
#include "game/traffic/AiCarDriver.h"

using content::TimeOfDay;
using content::TownLighting;

namespace {

constexpr int kNightWatch = 1;   // story level 2
constexpr int kMayorsRide = 2;   // story level 3, by day
constexpr int kLongLoop = 11;    // story level 12, at dusk
constexpr int kNightMarket = 2;  // the open world's third task
constexpr int kLastDuty = 19;    // story level 20, at dusk, opened by the station's news

class LevelTimeOfDayTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<app::Session> session;

  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("patrol-time-of-day-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(dataDir);
  }

  TownLighting& start(const char* scene, int level) {
    session.reset();
    std::filesystem::remove_all(dataDir);
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.memoryMB = 2600;  // with traffic
    options.dataDir = dataDir;
    session = std::make_unique<app::Session>(options);
    game::keys::Level.set(session->engine().settings(), level);
    game::keys::LevelOpenWorld.set(session->engine().settings(), level);
    EXPECT_FALSE(session->start(scene).has_value());
    session->engine().frame(1.0 / 60);
    TownLighting* lighting = TownLighting::of(session->engine());
    EXPECT_NE(lighting, nullptr);
    return *lighting;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) session->engine().frame(1.0 / 60);
  }
};

}  // namespace

TEST_F(LevelTimeOfDayTest, ThePlaySceneOpensAtTheTimeOfItsLevel) {
  struct Case {
    const char* scene;
    int level;
    TimeOfDay time;
  };
  for (const Case c : {Case{"4", kMayorsRide, TimeOfDay::Day}, Case{"4", kNightWatch, TimeOfDay::Night},
                       Case{"4", kLongLoop, TimeOfDay::Dusk}, Case{"2", 0, TimeOfDay::Day},
                       Case{"2", kNightMarket, TimeOfDay::Night}}) {
    const TownLighting& lighting = start(c.scene, c.level);
    const std::string what = std::string("scene ") + c.scene + " level " + std::to_string(c.level);
    EXPECT_EQ(lighting.timeOfDay(), c.time) << what;
    EXPECT_FALSE(lighting.turning()) << what << ": no turn at the start";
    // The briefing shows the level: its time stays.
    run(4);
    EXPECT_EQ(lighting.timeOfDay(), c.time) << what;
    EXPECT_FALSE(lighting.turning()) << what;
  }
}

// The police cars the player may drive and every car of the traffic and the missions carry
// headlamps lit by the town's glow.
TEST_F(LevelTimeOfDayTest, EveryCarCarriesTheTownsHeadlamps) {
  const TownLighting& lighting = start("4", kNightWatch);
  int police = 0, others = 0;
  session->engine().scenes().forEachObject([&](engine::SceneObject& o) {
    const bool isPolice = o.getComponent<game::VehicleControl>(), driven = o.getComponent<game::AiCarDriver>();
    if (!isPolice && !driven) return;
    engine::SceneObject* lamps = o.findChild("Headlamps");
    ASSERT_NE(lamps, nullptr) << o.name();
    EXPECT_EQ(lamps->getComponent<engine::MeshRenderer>()->material, lighting.glow) << o.name();
    ++(isPolice ? police : others);
  });
  EXPECT_GT(police, 0);
  EXPECT_GT(others, 0);
}

// In the open world the time follows the task: the evening falls as the night market begins.
TEST_F(LevelTimeOfDayTest, TheOpenWorldTurnsToNightAsTheNightTaskBegins) {
  TownLighting& lighting = start("2", 0);
  ASSERT_EQ(lighting.timeOfDay(), TimeOfDay::Day);
  ASSERT_TRUE(game::GameplayManager::instance);
  engine::SceneObject* market = game::GameplayManager::instance->AllmissionsPrefabs.at(kNightMarket).get();
  ASSERT_NE(market, nullptr);
  market->setActive(true);
  EXPECT_EQ(lighting.timeOfDay(), TimeOfDay::Night);
  EXPECT_TRUE(lighting.turning());
  run(TownLighting::kTurnSeconds * 0.25f);
  const float early = lighting.light().lamps;
  run(TownLighting::kTurnSeconds * 0.25f);
  EXPECT_GT(early, 0.0f);
  EXPECT_GT(lighting.light().lamps, early) << "the lamps come on as the evening falls";
  EXPECT_LT(lighting.light().lamps, 1.0f) << "over a few seconds, not at once";
}

// The news room under the station has lamps of its own: while its camera shows, the scene is lit
// as by day, and the level's dusk comes back as the briefing ends.
TEST_F(LevelTimeOfDayTest, TheNewsRoomIsLitByItsOwnLampsAtDusk) {
  const TownLighting& lighting = start("4", kLastDuty);
  ASSERT_EQ(lighting.timeOfDay(), TimeOfDay::Dusk);
  ASSERT_TRUE(lighting.sun);
  engine::SceneObject* newsRoom = session->engine().scenes().find("BriefingRoom");
  ASSERT_NE(newsRoom, nullptr);
  engine::SceneObject* room = newsRoom->findChild("TvScreenCamera");
  ASSERT_NE(room, nullptr);
  const content::TownLight day = content::townLightAt(TimeOfDay::Day), dusk = content::townLightAt(TimeOfDay::Dusk);
  ASSERT_NE(day.sunIntensity, dusk.sunIntensity);

  room->setActive(true);
  EXPECT_EQ(lighting.sun->intensity, day.sunIntensity);
  EXPECT_EQ(lighting.sun->ambient, day.ambient);
  run(1);
  EXPECT_EQ(lighting.sun->intensity, day.sunIntensity) << "the room stays lit";

  room->setActive(false);
  EXPECT_EQ(lighting.sun->intensity, dusk.sunIntensity);
  EXPECT_EQ(lighting.sun->ambient, dusk.ambient);
  EXPECT_EQ(lighting.timeOfDay(), TimeOfDay::Dusk);
}
