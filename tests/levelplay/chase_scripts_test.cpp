// The busted meter of a chase: draining while the player keeps close, the colours at their
// thresholds, the story's arrest of one vehicle after the other, and the arcade's single end.
#include "MissionFixture.h"
#include "game/missions/BIKERSCRIPT.h"
#include "game/missions/MeterColors.h"
#include "game/missions/bustedscript.h"

namespace {

using engine::Vec3;
using game::BIKERSCRIPT;
using game::bustedscript;

// The pursuit volume is 8 m wide and the player 1.8 m, so their boxes part beyond 4.9 m along x;
// 60 m is well clear.
const Vec3 kSuspect{0, 2, 0};
const Vec3 kAway{60, 2, 0};

struct ChaseScriptsTest : MissionFixture {
  // One meter for all the bikers of a test, null until the first is made.
  engine::Image* bar = nullptr;

  // `wire` runs after the defaults, so a test can override the bar or the speed before the script
  // first runs.
  BIKERSCRIPT& biker(Vec3 at, float speed, std::function<void(BIKERSCRIPT&, engine::SceneObject&)> wire = {}) {
    if (!bar) bar = &image("BustedFill");
    return volume<BIKERSCRIPT>(at, [&](BIKERSCRIPT& b, engine::SceneObject& o) {
      b.Bustedhealthbar = *bar;
      b.healthSpeed = speed;
      if (wire) wire(b, o);
    });
  }
};

// Health starts at 1 and loses 0.25 a second: 0.425 at 2.3 s is green, 0.375 at 2.5 s yellow,
// 0.225 at 3.1 s still yellow, 0.175 at 3.3 s red.
TEST_F(ChaseScriptsTest, TheMeterDrainsThroughItsColoursInFourSecondsAtAQuarterASecond) {
  auto& b = biker(kSuspect, 0.25f);
  addPlayer(kSuspect);
  struct Sample {
    double at;
    engine::Color colour;
  } samples[] = {{2.3, game::kMeterGreen}, {2.5, game::kMeterYellow}, {3.1, game::kMeterYellow},
                 {3.3, game::kMeterRed}, {3.9, game::kMeterRed}};
  double t = 0;
  for (const Sample& s : samples) {
    // Sample times count from the start, so only the difference from the last one is run.
    seconds(s.at - t);
    t = s.at;
    EXPECT_EQ(bar->color, s.colour) << "at " << s.at << " s, health " << b.Health;
    EXPECT_NEAR(bar->fillAmount, b.Health, 1e-6f);
  }
  seconds(0.2);
  EXPECT_LE(b.Health, 0.0f);
  EXPECT_EQ(bar->fillAmount, 0.0f) << "an empty meter shows empty, never below";
}

TEST_F(ChaseScriptsTest, LeavingThePursuitHoldsTheMeterAndComingBackDrainsOnFromThere) {
  auto& b = biker(kSuspect, 0.25f);
  addPlayer(kSuspect);
  seconds(2.0);
  putPlayer(kAway);
  // Gives the script time to see the contact end. The tolerance of 0.02 allows for about 0.08 s of
  // further draining.
  seconds(0.1);
  const float left = b.Health;
  EXPECT_NEAR(left, 0.5f, 0.02f);
  seconds(3);
  EXPECT_EQ(b.Health, left) << "the meter does not refill";
  putPlayer(kSuspect);
  seconds(1.0);
  EXPECT_NEAR(b.Health, left - 0.25f, 0.02f);
}

// The edges belong to the lower colour, and the two scripts differ: 0.41 is already yellow for
// bustedscript but green for BIKERSCRIPT. The type matters as well: 0.4f lies slightly above the
// double 0.4, so comparing with a double would leave it green.
TEST_F(ChaseScriptsTest, ThresholdsAreComparedAsTheFloatsTheMeterHolds) {
  struct Case {
    float health;
    engine::Color busted, biker;
  } cases[] = {{0.41f, game::kMeterYellow, game::kMeterGreen}, {0.4101f, game::kMeterGreen, game::kMeterGreen},
               {0.4f, game::kMeterYellow, game::kMeterYellow}, {0.21f, game::kMeterRed, game::kMeterYellow},
               {0.2f, game::kMeterRed, game::kMeterRed}, {0.01f, game::kMeterRed, game::kMeterRed}};
  for (const Case& c : cases) {
    EXPECT_EQ(bustedscript::colourAt(c.health), c.busted) << c.health;
    EXPECT_EQ(BIKERSCRIPT::colourAt(c.health), c.biker) << c.health;
  }
}

TEST_F(ChaseScriptsTest, StoryArrestsTheFirstVehicleThenLetsTheSecondLooseThenSendsThePlayerToTheStation) {
  auto& m = manager();
  auto& station = marker("PoliceParkingArea", false);
  const Vec3 secondAt{0, 2, 40};
  // The second vehicle is built first so that the first can refer to it. Its script, body,
  // collider and object are all switched off, and the first arrest has to switch on each of the
  // four.
  auto& second = biker(secondAt, 1.0f, [&](BIKERSCRIPT& b, engine::SceneObject& o) {
    b.policeparkingarea = station;
    o.createChild("Body");
    b.setEnabled(false);
    o.transform().children().front()->setActive(false);
    o.getComponent<engine::BoxCollider>()->setEnabled(false);
    o.setActive(false);
  });
  auto& arrestScene = marker("ArrestScene", false);
  auto& first = biker(kSuspect, 1.0f, [&](BIKERSCRIPT& b, engine::SceneObject&) {
    b.firstvechile = true;
    b.secondvechiletochase = second.object();
    b.policeparkingarea = station;
    b.bustedcutsceneprefabs = arrestScene;
  });
  addPlayer(kSuspect);
  // At a speed of 1 the meter empties after about 1 s, so this stops inside the one-second pause
  // before the arrest scene.
  seconds(1.2);
  EXPECT_LE(first.Health, 0.0f);
  EXPECT_FALSE(arrestScene.activeSelf()) << "the arrest scene starts a second after the meter empties";
  seconds(1.0);
  ASSERT_TRUE(arrestScene.activeSelf());
  EXPECT_TRUE(first.object().activeSelf()) << "the arrested vehicle is seen in the arrest scene";
  EXPECT_LT(glm::length(arrestScene.transform().position() - first.object().transform().position()), 1e-3f)
      << "the arrest is played where the vehicle stands";
  EXPECT_FALSE(second.object().activeSelf());
  EXPECT_EQ(m.phase(), game::PlayPhase::Briefing) << "the level is not over";
  seconds(6.0);
  EXPECT_FALSE(first.object().activeSelf()) << "the arrested vehicle is taken away after the scene";
  EXPECT_FALSE(arrestScene.activeSelf());
  ASSERT_TRUE(second.object().activeSelf());
  EXPECT_TRUE(second.isActiveAndEnabled());
  EXPECT_TRUE(second.object().transform().children().front()->activeSelf());
  EXPECT_TRUE(second.object().getComponent<engine::BoxCollider>()->enabled());
  // The player is still at the first vehicle, 40 m away, so nothing has drained yet. The shared
  // bar has to be full again for the new chase.
  EXPECT_EQ(second.Health, 1.0f);
  EXPECT_EQ(bar->fillAmount, 1.0f);
  EXPECT_EQ(instructions, std::vector<std::string>{"Arrest the second vehicle"});
  EXPECT_FALSE(station.activeSelf());

  putPlayer(secondAt);
  // The same three stretches as for the first vehicle: emptying, the pause, then the scene.
  // Without `firstvechile` the arrest ends by opening the station.
  seconds(1.2 + 1.0 + 6.0);
  EXPECT_FALSE(second.object().activeSelf());
  EXPECT_TRUE(station.activeSelf());
  EXPECT_EQ(instructions, (std::vector<std::string>{"Arrest the second vehicle", "GOTO THE POLICE STATION"}));
}

// The second vehicle, the arrest scene and the manager are all left unset, and the sequence must
// still run through to hiding the vehicle.
TEST_F(ChaseScriptsTest, AFirstVehicleWithoutASecondOrAManagerIsArrestedWithoutThem) {
  auto& station = marker("PoliceParkingArea", false);
  auto& first = biker(kSuspect, 1.0f, [&](BIKERSCRIPT& b, engine::SceneObject&) {
    b.firstvechile = true;
    b.policeparkingarea = station;
  });
  addPlayer(kSuspect);
  seconds(1.2 + 1.0 + 6.5);
  EXPECT_FALSE(first.object().activeSelf());
  EXPECT_EQ(first.Health, 1.0f) << "the arrest ran to its end";
  EXPECT_TRUE(instructions.empty());
}

TEST_F(ChaseScriptsTest, ArcadeEmptyMeterHeldOnEndsTheLevelOncePayingOnce) {
  // Set before the manager is built and takes its first step, so both it and the meter script run
  // in arcade mode.
  game::MainManager::ModeSelected = game::ModeId::ArcadeMode;
  auto& m = manager();
  auto& meterBar = image("BustedFill");
  auto& busted = volume<bustedscript>(kSuspect, [&](bustedscript& b, engine::SceneObject&) {
    b.Bustedhealthbar = meterBar;
    b.healthSpeed = 1.0f;
  });
  addPlayer(kSuspect);
  seconds(1.5);
  EXPECT_LE(busted.Health, 0.0f);
  EXPECT_EQ(meterBar.fillAmount, 0.0f);
  EXPECT_EQ(m.phase(), game::PlayPhase::End);
  seconds(12);  // contact goes on: every step asks for the end again
  EXPECT_EQ(m.phase(), game::PlayPhase::Complete);
  // A second payment would make this 4000.
  EXPECT_EQ(coins(), 2000);
}

TEST_F(ChaseScriptsTest, StoryEmptyMeterOfThePlainScriptDoesNothing) {
  auto& m = manager();
  auto& meterBar = image("BustedFill");
  volume<bustedscript>(kSuspect, [&](bustedscript& b, engine::SceneObject&) {
    b.Bustedhealthbar = meterBar;
    b.healthSpeed = 2.0f;
  });
  addPlayer(kSuspect);
  seconds(3);
  EXPECT_EQ(m.phase(), game::PlayPhase::Briefing);
  // The empty bar proves that the contact did drain the meter, so the unchanged phase is not for
  // want of a pursuit. At a speed of 2 it was empty after half a second, and the contact went on
  // for the rest of the 3 s.
  EXPECT_EQ(meterBar.fillAmount, 0.0f);
}

}  // namespace
