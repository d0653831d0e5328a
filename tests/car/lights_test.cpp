/*
 * Checks the police bar's flash pattern and siren, the car's switchable lamps and their glowing
 * materials, a lens that follows its light, and a wheel that copies another's height and turn.
 * Each test builds a small scene by hand, advances the engine in frames of 1/60 s and reads the
 * components back. Flashing and blinking are timed, so expected values depend on how many frames
 * have run since the scene was built or a button was pressed. The lamp tests extend the common
 * fixture with a car whose lamps are child objects.
 */
#include "CarFixture.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/car/FakeWheel.h"
#include "game/car/LightEffects.h"
#include "game/car/LightGlow.h"
#include "game/car/PoliceLights.h"

namespace {

using engine::Light;
using game::LightEffects;
using game::PoliceLights;

struct LightsTest : CarFixture {
  static constexpr double kFrame = 1.0 / 60.0;
  // A fixed frame length lets tests count time in frames: 3 frames are 0.05 s and 30 are half a
  // second.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  PoliceLights& lightBar(bool garage) {
    return build([&](engine::Scene& s) -> PoliceLights& {
      auto& o = s.createObject("LightBar");
      auto& bar = o.addComponent<PoliceLights>();
      bar.isGarage = garage;
      for (int i = 0; i < 2; ++i) {
        bar.RedLights.emplace_back(o.createChild("Red").addComponent<Light>());
        bar.BlueLights.emplace_back(o.createChild("Blue").addComponent<Light>());
      }
      auto& siren = o.createChild("Siren").addComponent<engine::AudioSource>();
      siren.setLoop(true);
      // With this off, a siren found playing must have been started by the bar and not by the
      // audio source itself.
      siren.setPlayOnAwake(false);
      bar.policeAudioSource = siren;
      // Two clips leave the bar a choice when it starts the siren, so the tests check that it
      // plays and not which clip.
      bar.policeAudioClips = {audio.clips().get("siren_wail"), audio.clips().get("siren_yelp")};
      return bar;
    });
  }
  // Passing false asks whether the whole list is dark, which is not the same as negating a call
  // with true: with one light of two lit, both calls return false. An empty list passes either
  // way; lightBar puts two lights in each.
  static bool allOn(const std::vector<engine::Ref<Light>>& lights, bool on) {
    for (auto& l : lights)
      if (l->enabled() != on) return false;
    return true;
  }
};

TEST_F(LightsTest, LightBarHoldsEachStepForThreeFramesAt60) {
  auto& bar = lightBar(false);
  std::vector<int> steps;
  for (int i = 0; i < 40; ++i) {
    frame();
    steps.push_back(bar.lightNum);
  }
  // Frames 0 to 2 give step 1, frames 33 to 35 give step 12, and frame 36 starts again at 1. Forty
  // frames therefore cover one full cycle and the wrap into the next.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(steps[i], i / 3 % 12 + 1) << "frame " << i;
}

TEST_F(LightsTest, LightBarFlashesRedTwiceThenBlueTwiceThenPauses) {
  auto& bar = lightBar(false);
  struct Expect {
    bool red, blue;
  };
  // Steps 1..12.
  const Expect pattern[] = {{true, false},  {false, false}, {true, false},  {false, false},
                            {false, true},  {false, false}, {false, true},  {false, false},
                            {false, false}, {false, false}, {false, false}, {false, false}};
  for (int step = 1; step <= 24; ++step) {
    // Three frames end on the last frame of a step, so the lights are read while that step still
    // holds.
    frame(3);
    // Fatal on purpose: once the count is off by one, comparing further lights with the pattern
    // would mean nothing. Step 13 is expected as 1 again, so the 24 steps run through the pattern
    // twice.
    ASSERT_EQ(bar.lightNum, (step - 1) % 12 + 1);
    const Expect& e = pattern[(step - 1) % 12];
    EXPECT_TRUE(allOn(bar.RedLights, e.red)) << "step " << bar.lightNum;
    EXPECT_TRUE(allOn(bar.BlueLights, e.blue)) << "step " << bar.lightNum;
  }
}

TEST_F(LightsTest, SirenPlaysOnAPatrolCarAndNeverInTheGarage) {
  auto& patrol = lightBar(false);
  // Both bars run in the same scene and differ only in isGarage, so a silent siren here comes from
  // that flag.
  auto& garage = lightBar(true);
  frame(2);  // step 1: red
  EXPECT_TRUE(patrol.policeAudioSource->isPlaying());
  EXPECT_FLOAT_EQ(patrol.policeAudioSource->volume(), 0.4f);
  EXPECT_FALSE(garage.policeAudioSource->isPlaying());
  EXPECT_TRUE(allOn(garage.RedLights, true)) << "the garage car still flashes";
}

TEST_F(LightsTest, SwitchingTheBarOffSilencesAndDarkensItInTheSameFrame) {
  auto& bar = lightBar(false);
  frame(2);  // step 1: red lit
  // Lit lights and a playing siren are required first; otherwise the checks for darkness and
  // silence could pass without the switch doing anything. Blue is dark in step 1 anyway, so red is
  // the colour that shows the change.
  ASSERT_TRUE(allOn(bar.RedLights, true));
  ASSERT_TRUE(bar.policeAudioSource->isPlaying());
  bar.activeLight = false;
  frame();
  EXPECT_TRUE(bar.policeAudioSource->mute());
  EXPECT_TRUE(allOn(bar.RedLights, false));
  EXPECT_TRUE(allOn(bar.BlueLights, false));
  bar.activeLight = true;
  frame();
  EXPECT_FALSE(bar.policeAudioSource->mute());
  EXPECT_TRUE(bar.policeAudioSource->isPlaying()) << "restarted, possibly with the other clip";
}

struct LightEffectsTest : LightsTest {
  LightEffects* effects = nullptr;
  void SetUp() override {
    LightsTest::SetUp();
    effects = &build([](engine::Scene& s) -> LightEffects& {
      auto& car = s.createObject("Car");
      // The fixture never assigns FL, BL and the other lamp fields. LightEffects fills them
      // itself, so the children have to exist before the component starts.
      for (const char* name : {"FrontLights", "BrakeLights", "TailLights", "ReverseLights", "LeftIndicators",
                               "RightIndicators"})
        car.createChild(name);
      auto& fx = car.addComponent<LightEffects>();
      fx.showTestPanel = false;
      // The materials start out glowing, so finding them dark after the first frame shows that the
      // component switched them off. There is none for the brake lamp.
      for (auto* m : {&fx.FLM, &fx.TLM, &fx.RLM, &fx.ILM, &fx.IRM}) {
        *m = std::make_shared<engine::Material>();
        (*m)->emission = true;
      }
      return fx;
    });
    // One frame lets the component start, so tests begin with its lamps found and hidden.
    frame();
  }
  bool shown(const engine::Ref<engine::SceneObject>& lamp) { return lamp->activeSelf(); }
};

TEST_F(LightEffectsTest, StartsWithEveryLampHiddenAndDark) {
  for (auto* lamp : {&effects->FL, &effects->BL, &effects->TL, &effects->RL, &effects->IL, &effects->IR}) {
    ASSERT_TRUE(*lamp);
    EXPECT_FALSE(shown(*lamp));
  }
  for (auto* m : {&effects->FLM, &effects->TLM, &effects->RLM, &effects->ILM, &effects->IRM})
    EXPECT_FALSE((*m)->emission);
}

TEST_F(LightEffectsTest, LeftIndicatorBlinksHalfASecondOnAndOffAndStopsOnTheSecondPress) {
  effects->pressLeftIndicators();
  std::vector<bool> lit;
  // Two seconds of frames, with the blink changing about every 30. The frames sampled below lie
  // about 5 away from a change, so a rounding error of one frame in the timer does not matter.
  for (int i = 0; i < 120; ++i) {
    frame();
    lit.push_back(shown(effects->IL));
    EXPECT_EQ(effects->ILM->emission, lit.back());
  }
  // Lit for the first half second, dark for the next, lit again.
  EXPECT_TRUE(lit[0] && lit[25]);
  EXPECT_FALSE(lit[35] || lit[55]);
  EXPECT_TRUE(lit[65] && lit[85]);
  EXPECT_FALSE(lit[95]);
  effects->pressLeftIndicators();
  frame();
  EXPECT_FALSE(effects->IndicatorL);
  EXPECT_FALSE(shown(effects->IL));
}

TEST_F(LightEffectsTest, HazardPressBlinksBothTogetherAndASecondPressStopsBoth) {
  effects->pressLeftIndicators();
  // The left lamp is already part way through its lit phase when the hazard press comes, so the
  // two sides blink together only if the press restarts or aligns the left one.
  frame(10);
  effects->pressIndicators();
  // Ninety frames span three half-second phases, so both changes of state are compared as well as
  // the steady stretches.
  for (int i = 0; i < 90; ++i) {
    frame();
    EXPECT_EQ(shown(effects->IL), shown(effects->IR)) << "frame " << i;
  }
  EXPECT_TRUE(effects->on3);
  EXPECT_FALSE(effects->on2);
  effects->pressIndicators();
  frame();
  EXPECT_FALSE(effects->IndicatorL || effects->IndicatorR);
  EXPECT_FALSE(shown(effects->IL) || shown(effects->IR));
}

TEST_F(LightEffectsTest, RightIndicatorPressCancelsTheLeftOne) {
  effects->pressLeftIndicators();
  effects->pressRightIndicators();
  // No frame has run since the presses, so the press itself must change these flags rather than a
  // later update.
  EXPECT_FALSE(effects->IndicatorL);
  EXPECT_TRUE(effects->IndicatorR);
  EXPECT_TRUE(effects->on);
  EXPECT_FALSE(effects->on2);
}

TEST_F(LightEffectsTest, LampTogglesShowTheLampAndItsGlowAndPutBothOutAgain) {
  LightEffects& fx = *effects;
  struct Case {
    const char* name;
    std::function<void()> press;
    // References to the component's own fields, so each check reads the lamp and material it holds
    // at that moment.
    const engine::Ref<engine::SceneObject>& lamp;
    const std::shared_ptr<engine::Material>& glow;
  };
  const Case cases[] = {{"front", [&] { fx.pressFrontLights(); }, fx.FL, fx.FLM},
                        {"tail", [&] { fx.pressTailLights(); }, fx.TL, fx.TLM},
                        {"reverse", [&] { fx.pressReverseLights(); }, fx.RL, fx.RLM}};
  for (const Case& c : cases) {
    c.press();
    EXPECT_TRUE(shown(c.lamp)) << c.name;
    EXPECT_TRUE(c.glow->emission) << c.name;
    c.press();
    EXPECT_FALSE(shown(c.lamp)) << c.name;
    EXPECT_FALSE(c.glow->emission) << c.name;
  }
  // Checked apart from the table because the fixture gives the brake lamp no material whose glow
  // could be compared.
  fx.pressBrakeLights();
  EXPECT_TRUE(shown(fx.BL));
}

TEST_F(LightsTest, TestPanelOffersTheBrakeButtonOnlyWithTheTailLightsOn) {
  // Built on the plain fixture because the lamp fixture turns the test panel off. This car has
  // neither lamp children nor materials, so the panel has to work without them.
  auto& fx = build([](engine::Scene& s) -> LightEffects& { return s.createObject("Car").addComponent<LightEffects>(); });
  frame();
  engine::SceneObject* panel = fx.object().findChild("LightTestPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().children().size(), 7u);
  EXPECT_FALSE(panel->findChild("Brake Lights")->activeSelf());
  ASSERT_FALSE(ui.tap(*panel->findChild("Tail Lights")->getComponent<engine::Button>()));
  frame(2);
  EXPECT_TRUE(fx.TailL);
  EXPECT_TRUE(panel->findChild("Brake Lights")->activeSelf());
}

TEST_F(LightsTest, FakeWheelFollowsTheReferenceHeightAndTurnKeepingItsOwnPlace) {
  auto& fake = build([](engine::Scene& s) -> game::FakeWheel& {
    auto& reference = s.createObject("Reference");
    reference.transform().setPosition({1, 0.3f, 2});
    reference.transform().setEulerAngles({45, 10, 0});
    auto& wheel = s.createObject("Fake");
    wheel.transform().setPosition({5, 1, 7});
    auto& f = wheel.addComponent<game::FakeWheel>();
    f.referenceWheel = reference;
    return f;
  });
  frame();
  const engine::Vec3 p = fake.transform().position();
  // x and z stay at the wheel's own 5 and 7, while the height of 0.3 comes from the reference.
  EXPECT_NEAR(glm::distance(p, engine::Vec3(5, 0.3f, 7)), 0, 1e-5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(fake.transform().rotation(), fake.referenceWheel->transform().rotation())), 1, 1e-5f);
}

TEST_F(LightsTest, LensGlowsExactlyWhileItsLightShines) {
  auto& glow = build([](engine::Scene& s) -> game::LightGlow& {
    auto& o = s.createObject("Lamp");
    auto& g = o.addComponent<game::LightGlow>();
    g.light = o.addComponent<Light>();
    g.lens = std::make_shared<engine::Material>();
    return g;
  });
  struct Case {
    bool enabled;
    float intensity;
    bool glows;
  };
  // The lens needs both an enabled light and an intensity above zero. The 0.5 case rules out a
  // threshold as high as 1.
  for (const Case& c : {Case{true, 8, true}, Case{false, 8, false}, Case{true, 0, false}, Case{true, 0.5f, true}}) {
    glow.light->setEnabled(c.enabled);
    glow.light->intensity = c.intensity;
    frame();
    EXPECT_EQ(glow.lens->emission, c.glows) << c.enabled << " " << c.intensity;
  }
}

}  // namespace
