/*
 * Drives a car through trigger volumes and into a wall, and checks which game hooks fire as a
 * result. The fixture builds two recording managers and a row of gates on request; a test then
 * picks the mode through the static ModeSelected, steps the simulation and reads the managers'
 * counters and the chain's index. Managers, where a test wants them, are built before the car. The
 * mode has to be set before the last gate is reached, because it decides which manager hears of
 * the end.
 */
#include "CarFixture.h"
#include "game/car/LevelHooks.h"
#include "game/missions/CheckPoints.h"

namespace {

using game::CheckPoints;
using game::ModeId;
using game::VehicleControl;

// Empty on purpose: the collision test only needs a component to hand to subscribe along with its
// callback.
struct Listener : engine::Component {};

// Stands in for a level manager: counts what the car asks of it.
struct RecordingManager : engine::Component, game::LevelHooks {
  // Read only in onCreate, so it must be set before that runs; a later change does not move the
  // registration.
  bool openWorld = false;
  int ended = 0, failed = 0, faded = 0;
  void onCreate() override {
    if (openWorld)
      registerOpenWorldManager(*this);
    else
      registerLevelManager(*this);
  }
  void LevelEndCutscenesPlay() override { ++ended; }
  void LevelFailed() override { ++failed; }
  void showFadeinout() override { ++faded; }
};

// All three pointers stay null until managers() or checkpoints() has run, so a test may use only
// what it has built.
struct MissionHooksTest : CarFixture {
  RecordingManager* level = nullptr;
  RecordingManager* openWorld = nullptr;
  CheckPoints* chain = nullptr;

  void managers() {
    build([&](engine::Scene& s) {
      level = &s.createObject("GameplaylevelManager").addComponent<RecordingManager>();
      openWorld = &s.createObject("GameplayManager").addComponent<RecordingManager>();
      openWorld->openWorld = true;
      return 0;
    });
  }
  // A chain of checkpoint volumes on the car's path, hidden but for the first.
  void checkpoints(std::vector<const char*> tags, float firstZ = 15) {
    chain = &build([&](engine::Scene& s) -> CheckPoints& {
      auto& root = s.createObject("CheckPoints");
      for (std::size_t i = 0; i < tags.size(); ++i) {
        auto& gate = s.createObject("Gate" + std::to_string(i), &root);
        gate.setTag(tags[i]);
        // Gates stand 15 m apart: with firstZ 15, three tags give z = 15, 30 and 45. At height 1.5
        // and 3 m tall, each volume reaches from y = 0 to y = 3.
        gate.transform().setPosition({0, 1.5f, firstZ + 15.0f * float(i)});
        auto& volume = gate.addComponent<engine::BoxCollider>();
        volume.setSize({10, 3, 1});
        volume.setTrigger(true);
        auto& chime = gate.addComponent<engine::AudioSource>();
        chime.setClip(audio.clips().get("checkpoint"));
        chime.setPlayOnAwake(false);
        // This hides every gate, the first included. Showing the first is left to CheckPoints,
        // which is why tests step once before they look at it.
        gate.setActive(false);
      }
      return root.addComponent<CheckPoints>();
    });
  }
  bool shown(int i) { return chain->checkPoints[i]->activeSelf(); }
  // Drives the car straight on through every checkpoint.
  void driveThrough(VehicleControl& car) {
    car.accelFwd = 0.6f;
    // Five metres past the last gate, so z = 50 for gates at 15, 30 and 45. The step limit ends
    // the loop for a car that gets stuck, and the expectations after it then fail instead of the
    // test hanging. The throttle stays on afterwards.
    const float end = chain->checkPoints.back()->transform().position().z + 5;
    for (int i = 0; i < 1000 && car.transform().position().z < end; ++i) step();
  }
};

TEST_F(MissionHooksTest, CheckpointChainIsPassedInOrderAndEndsTheMissionInArcade) {
  managers();
  checkpoints({"CP", "CP", "LCP"});
  ground();
  auto& car = policeCar();
  step();
  ASSERT_EQ(CheckPoints::instance.get(), chain);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  game::MainManager::ModeSelected = ModeId::ArcadeMode;

  // Stops as soon as the index moves, or at 20 on the fixture's clock, so the state between the
  // first and second gates can be checked before the rest are driven.
  car.accelFwd = 0.6f;
  while (chain->CP_Index == 0 && now() < 20) step();
  EXPECT_FALSE(shown(0));
  EXPECT_TRUE(shown(1)) << "passing the first shows the second";
  EXPECT_EQ(chain->CP_Index, 1);

  driveThrough(car);
  // The index rests on the last gate, 2 of 0 to 2; passing it does not push the index beyond the
  // array.
  EXPECT_EQ(chain->CP_Index, 2);
  EXPECT_FALSE(shown(2));
  EXPECT_EQ(level->ended, 1);
  EXPECT_EQ(openWorld->ended, 0);
}

// A mode and how many end calls each manager should then have received.
struct LastCheckpoint {
  ModeId mode;
  int levelEnds, openWorldEnds;
};
struct LastCheckpointTest : MissionHooksTest, ::testing::WithParamInterface<LastCheckpoint> {};

TEST_P(LastCheckpointTest, EndsTheMissionOnlyInArcadeAndOpenWorld) {
  const LastCheckpoint& c = GetParam();
  managers();
  checkpoints({"LCP"});
  ground();
  auto& car = policeCar();
  step();
  game::MainManager::ModeSelected = c.mode;
  driveThrough(car);
  EXPECT_FALSE(shown(0)) << "hidden in every mode";
  EXPECT_EQ(level->ended, c.levelEnds);
  EXPECT_EQ(openWorld->ended, c.openWorldEnds);
}

INSTANTIATE_TEST_SUITE_P(Modes, LastCheckpointTest,
                         ::testing::Values(LastCheckpoint{ModeId::ArcadeMode, 1, 0}, LastCheckpoint{ModeId::OpenWorld, 0, 1},
                                           LastCheckpoint{ModeId::StoryMode, 0, 0}),
                         [](const auto& info) {
                           // These strings become part of the test names, so they must be unique
                           // and hold only letters, digits and underscores.
                           switch (info.param.mode) {
                             case ModeId::ArcadeMode: return std::string("Arcade");
                             case ModeId::OpenWorld: return std::string("OpenWorld");
                             case ModeId::StoryMode: break;
                           }
                           return std::string("Story");
                         });

TEST_F(MissionHooksTest, ChainEndingInAnIntermediateCheckpointStaysOnItsLast) {
  managers();
  checkpoints({"CP", "CP"});
  ground();
  auto& car = policeCar();
  step();
  game::MainManager::ModeSelected = ModeId::ArcadeMode;
  driveThrough(car);
  // The final gate is tagged CP, not LCP, so it is hidden like the others but neither moves the
  // index on nor ends the level.
  EXPECT_EQ(chain->CP_Index, 1);
  EXPECT_FALSE(shown(1));
  EXPECT_EQ(level->ended, 0);
}

TEST_F(MissionHooksTest, PassedCheckpointsChimeThoughTheirVolumeIsHidden) {
  checkpoints({"CP", "CP"});
  ground();
  auto& car = policeCar();
  step();
  car.accelFwd = 0.6f;
  while (chain->CP_Index == 0 && now() < 20) step();
  // The sound is looked for on a child of the car, since the gate that was passed is inactive by
  // now.
  engine::SceneObject* chime = car.object().findChild("CheckpointChime");
  ASSERT_NE(chime, nullptr);
  const auto& source = *chime->getComponent<engine::AudioSource>();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), audio.clips().get("checkpoint"));
}

TEST_F(MissionHooksTest, FailAndFadeGoToTheManagerOfTheMode) {
  managers();
  auto& car = floatingCar();
  struct Case {
    ModeId mode;
    int level, openWorld;
  };
  for (const Case& c : {Case{ModeId::ArcadeMode, 1, 0}, Case{ModeId::OpenWorld, 0, 1}, Case{ModeId::StoryMode, 0, 0}}) {
    // The same two managers serve all three cases, so without this reset the counts would carry
    // over from one mode to the next.
    level->failed = level->faded = openWorld->failed = openWorld->faded = 0;
    game::MainManager::ModeSelected = c.mode;
    car.waittofailed();
    car.waitforfade();
    EXPECT_EQ(level->failed, c.level);
    EXPECT_EQ(level->faded, c.level);
    EXPECT_EQ(openWorld->failed, c.openWorld);
    EXPECT_EQ(openWorld->faded, c.openWorld);
  }
}

TEST_F(MissionHooksTest, HooksWithoutAManagerOrChainDoNothing) {
  auto& car = floatingCar();
  // Arcade is a mode that does call on a manager, so the missing one really is reached for here;
  // Story would call none.
  game::MainManager::ModeSelected = ModeId::ArcadeMode;
  car.waittofailed();
  car.waitforfade();
  auto& gate = build([](engine::Scene& s) -> engine::BoxCollider& {
    auto& g = s.createObject("Gate");
    g.setTag("LCP");
    auto& volume = g.addComponent<engine::BoxCollider>();
    volume.setTrigger(true);
    return volume;
  });
  // Called directly, with no physics step, and with neither a manager nor a chain built. The test
  // passes by getting through the calls.
  car.onTriggerEnter(gate);
  SUCCEED();
}

TEST_F(MissionHooksTest, CollisionStartSendsItsFirstContactPoint) {
  ground();
  auto& car = policeCar({0, 0.05f, 0});
  build([](engine::Scene& s) {
    auto& wall = s.createObject("Wall");
    wall.transform().setPosition({0, 1, 15});
    wall.addComponent<engine::BoxCollider>().setSize({10, 2, 1});
    return 0;
  });
  std::vector<engine::Vec3> points;
  auto& listener = build([](engine::Scene& s) -> engine::Component& {
    return s.createObject("Listener").addComponent<Listener>();
  });
  // The callback keeps a reference to the local points, so the car must not be stepped once that
  // vector is gone.
  car.carCollision->subscribe(listener, [&](const engine::Vec3& p) { points.push_back(p); });
  step();
  car.accelFwd = 0.5f;
  for (int i = 0; i < 300 && points.empty(); ++i) step();
  // The loop ends after the first step that reports anything, so a size of one also shows that
  // this step sent a single point, however many contacts the bumper made.
  ASSERT_EQ(points.size(), 1u);
  // The wall is centred on z = 15 and 1 m thick, which puts its near face at 15 - 0.5 = 14.5.
  EXPECT_NEAR(points[0].z, 14.5f, 0.3f) << "on the wall's near face";
}

}  // namespace
