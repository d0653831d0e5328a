// The security meter of an escort: its stages after the player drops back, a return that
// does not stop a stage already on its way, and the arrival that cancels them all.
#include "MissionFixture.h"
#include "game/missions/MeterColors.h"
#include "game/missions/drivenearcar.h"

namespace {

using engine::Vec3;
using game::drivenearcar;

// The car and the away spot are 60 apart on x, so putPlayer() takes the player out of the safe
// volume in one jump, without driving.
const Vec3 kCar{0, 2, 0};
const Vec3 kAway{60, 2, 0};

struct EscortScriptTest : MissionFixture {
  // Set by escorted() and read by expectMeter(), so escorted() has to run first.
  engine::Image* bar = nullptr;

  // The escorted car with its safe volume, the player inside it.
  drivenearcar& escorted() {
    bar = &image("SecurityFill");
    auto& d = volume<drivenearcar>(kCar, [&](drivenearcar& c, engine::SceneObject&) { c.Securelevel = *bar; });
    addPlayer(kCar);
    // Gives the volume time to notice the player inside, so a test's later move counts as leaving.
    seconds(0.5);
    return d;
  }
  void expectMeter(float fill, engine::Color colour, const char* when) {
    EXPECT_NEAR(bar->fillAmount, fill, 1e-6f) << when;
    EXPECT_EQ(bar->color, colour) << when;
  }
};

TEST_F(EscortScriptTest, DroppingBackStepsTheMeterDownEveryFiveSecondsAndOnlyArcadeRestoresIt) {
  // Both modes run in one fixture. Each pass calls escorted() again, which builds a new car and
  // points bar at a new meter.
  for (game::ModeId mode : {game::ModeId::ArcadeMode, game::ModeId::StoryMode}) {
    SCOPED_TRACE(static_cast<int>(mode));
    game::MainManager::ModeSelected = mode;
    escorted();
    expectMeter(1, game::kMeterGreen, "inside");
    putPlayer(kAway);
    // The extra 0.1 s carries through every later wait: the checks fall at 5.1, 10.1, 15.1 and
    // 25.1 s, each just past its stage.
    seconds(5.1);
    expectMeter(0.8f, game::kMeterGreen, "5 s after leaving");
    seconds(5);
    expectMeter(0.5f, game::kMeterYellow, "10 s");
    seconds(5);
    expectMeter(0.2f, game::kMeterRed, "15 s");
    seconds(10);
    if (mode == game::ModeId::StoryMode)
      expectMeter(0.2f, game::kMeterRed, "25 s, story");
    else
      expectMeter(1, game::kMeterGreen, "25 s, arcade");
  }
}

TEST_F(EscortScriptTest, AReturnAtSevenSecondsLetsTheNextStageShowForAMoment) {
  game::MainManager::ModeSelected = game::ModeId::ArcadeMode;
  escorted();
  putPlayer(kAway);
  // At 7 s the 5 s stage has been and gone, and the one for 10 s is already scheduled.
  seconds(7);
  putPlayer(kCar);
  seconds(1);
  expectMeter(1, game::kMeterGreen, "back inside");
  bool yellowShown = false, redShown = false;
  // The loop starts 8 s after leaving and covers both the 10 s and the 15 s stage.
  for (int i = 0; i < 500; ++i) {  // to 18 s
    step();
    // Collected over all steps because the stage is visible for a moment only. Colour and fill
    // must match in the same step.
    yellowShown |= bar->color == game::kMeterYellow && bar->fillAmount == 0.5f;
    redShown |= bar->color == game::kMeterRed && bar->fillAmount == 0.2f;
  }
  EXPECT_TRUE(yellowShown) << "the stage scheduled before the return still fires";
  EXPECT_TRUE(redShown);
  expectMeter(1, game::kMeterGreen, "inside again after the stages");
}

TEST_F(EscortScriptTest, ArrivalCancelsEveryStageAndEndsTheArcadeLevelASecondLater) {
  game::MainManager::ModeSelected = game::ModeId::ArcadeMode;
  auto& m = manager();
  auto& d = escorted();
  auto& destination = build([](engine::Scene& s) -> engine::SceneObject& {
    auto& o = s.createObject("Destination");
    o.setTag("mayordestination");
    o.transform().setPosition({0, 2, 200});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setSize({10, 6, 10});
    box.setTrigger(true);
    return o;
  });
  d.allaicars = {engine::Ref<engine::SceneObject>{}, d.object()};  // an empty entry is skipped
  putPlayer(kAway);
  seconds(6);  // Orange has fired, Yellow is on its way
  // The car itself is put at the centre of the destination's trigger, while the player stays away.
  d.transform().setPosition(destination.transform().position());
  seconds(0.5);
  EXPECT_EQ(m.phase(), game::PlayPhase::Briefing);
  EXPECT_NEAR(d.object().getComponent<engine::Rigidbody>()->drag(), 10.0f, 1e-6f) << "the cars stop";
  // Now 1.2 s after the move: half a second in, the level had not ended yet.
  seconds(0.7);
  EXPECT_EQ(m.phase(), game::PlayPhase::End);
  // The run is long enough to pass the times at which the cancelled stages would have shown.
  for (int i = 0; i < 1000; ++i) {
    step();
    ASSERT_NE(bar->color, game::kMeterYellow) << "no stage runs after the arrival";
    ASSERT_NE(bar->color, game::kMeterRed);
  }
}

}  // namespace
