// The mission widgets of the driving HUD: the meters and the parking overlay.
#include <cmath>
#include <limits>

#include "../car/CarFixture.h"
#include "content/UiKit.h"
#include "content/missions/MissionHud.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/HudMeter.h"
#include "game/hud/ParkingOverlay.h"

namespace {

// Builds the mission HUD on a canvas and drives its widgets directly, with no mission running. The
// meter tests write values through the meter or straight into its fill image and read both back,
// while the overlay test switches the bay outline, bars and badge on and then off again. These
// colours are the stages expected of the busted meter, compared exactly.
const engine::Color kGreen{0, 1, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1}, kRed{1, 0, 0, 1};

struct HudWidgetsTest : CarFixture {
  content::MissionHud hud;

  void SetUp() override {
    CarFixture::SetUp();
    hud = build([](engine::Scene& s) {
      auto& canvas = content::ui::canvas(s, "InGameCanvas", 5, false);
      return content::addMissionHud(canvas, canvas);
    });
    step();
  }
};

TEST_F(HudWidgetsTest, EveryWidgetStartsHiddenWithFullMetersAndEmptyBars) {
  // The widgets are reached through their common base class, so one loop can check them all, null
  // pointers first.
  for (engine::Component* c : std::initializer_list<engine::Component*>{hud.busted.get(), hud.security.get(), hud.parking.get()}) {
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->object().activeSelf()) << c->object().name();
  }
  EXPECT_EQ(hud.busted->value(), 1.0f);
  EXPECT_EQ(hud.busted->fill->color, kGreen);
  EXPECT_EQ(hud.busted->caption->text, "BUSTED");
  EXPECT_EQ(hud.security->caption->text, "SECURITY");
  EXPECT_EQ(hud.parking->upperbar->fillAmount, 0.0f);
  EXPECT_EQ(hud.parking->lowerbar->fillAmount, 0.0f);
  EXPECT_EQ(hud.parking->outline.size(), 4u);
}

TEST_F(HudWidgetsTest, TheBustedMeterKeepsItsValueInRangeAndColoursByStage) {
  hud.busted->object().setActive(true);
  struct Case {
    // The value passed in, and the value that both the meter and its image must then hold.
    float value, shown;
    engine::Color color;
  } cases[] = {{1.0f, 1.0f, kGreen},     {0.41f, 0.41f, kGreen}, {0.4f, 0.4f, kYellow}, {0.21f, 0.21f, kYellow},
               {0.2f, 0.2f, kRed},       {0.01f, 0.01f, kRed},   {0.0f, 0.0f, kRed},    {-0.3f, 0.0f, kRed},
               {1.7f, 1.0f, kGreen},     {std::numeric_limits<float>::quiet_NaN(), 0.0f, kRed}};
  // All cases run in order on one meter, so the colour must also recover: -0.3 reads 0 in red,
  // then 1.7 reads 1 in green. A stage's upper bound belongs to it: 0.41 is green but 0.4 yellow,
  // 0.21 yellow but 0.2 red. NaN must end as 0, as it would fail every later comparison.
  for (const Case& c : cases) {
    hud.busted->setValue(c.value);
    EXPECT_EQ(hud.busted->value(), c.shown) << c.value;
    EXPECT_EQ(hud.busted->fill->fillAmount, c.shown) << c.value;
    EXPECT_EQ(hud.busted->fill->color, c.color) << c.value;
  }
}

TEST_F(HudWidgetsTest, AMeterWrittenDirectlyReadsBackInRange) {
  // Missions may drive the image itself, as their meter.
  hud.security->fill->fillAmount = 0.8f;
  EXPECT_FLOAT_EQ(hud.security->value(), 0.8f);
  // Written past setValue, so the range has to hold on reading too: -2 reads back as 0.
  hud.security->fill->fillAmount = -2;
  EXPECT_EQ(hud.security->value(), 0.0f);
  hud.security->setColor(kYellow);
  EXPECT_EQ(hud.security->fill->color, kYellow);
  hud.security->setLabel("ESCORT");
  EXPECT_EQ(hud.security->caption->text, "ESCORT");
}

TEST_F(HudWidgetsTest, TheParkingOverlayShowsTheBayTheBarsAndThePulsingBadge) {
  auto& overlay = *hud.parking;
  overlay.object().setActive(true);
  overlay.setInBay(true);
  overlay.setBars(1);
  overlay.playBadge();
  for (const auto& edge : overlay.outline) EXPECT_EQ(edge->color, game::ParkingOverlay::kInBay);
  EXPECT_EQ(overlay.upperbar->fillAmount, 1.0f);
  EXPECT_EQ(overlay.lowerbar->fillAmount, 1.0f);
  auto* pulse = overlay.badge->object().getComponent<engine::Animation>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->isPlaying(game::ParkingOverlay::kPulseClip));
  // Stops partway through the pulse, while the badge is enlarged, which gives the scale check at
  // the end something to undo.
  seconds(0.35);
  EXPECT_GT(overlay.badge->object().transform().localScale().x, 1.1f) << "the badge beats";

  overlay.setInBay(false);
  // Below the range, so the bars must empty as they would at 0.
  overlay.setBars(-1);
  overlay.stopBadge();
  for (const auto& edge : overlay.outline) EXPECT_EQ(edge->color, game::ParkingOverlay::kOutOfBay);
  EXPECT_EQ(overlay.upperbar->fillAmount, 0.0f);
  EXPECT_FALSE(pulse->isPlaying());
  // Stopping the clip is not enough: the badge has to return to its exact normal size, whatever
  // point of the beat it was stopped at.
  EXPECT_EQ(overlay.badge->object().transform().localScale(), engine::Vec3(1.0f));
}

}  // namespace
