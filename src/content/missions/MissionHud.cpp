/*
 * Builds the mission widgets as UI nodes under the two parents it is given and hands back
 * references to their components. One helper makes both meters, which differ in name, caption and
 * colour stages; another draws the parking bay and connects its edges, bars and badge to the
 * overlay component. Everything is wired first and hidden last, so a mission only has to show a
 * widget and feed it values.
 */
#include "content/missions/MissionHud.h"

#include "content/UiKit.h"
#include "engine/render/Animation.h"
#include "game/hud/HudMeter.h"
#include "game/hud/ParkingOverlay.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kRed{1, 0, 0, 1};
const Color kPanel{0.04f, 0.05f, 0.08f, 0.72f};
// Down from the top: a row as high as the level's countdown.
constexpr float kMeterY = -60;
constexpr float kCaptionWidth = 180;  // the meter's name, left of its bar

game::HudMeter& meter(engine::SceneObject& canvas, const char* name, const char* label, float y) {
  auto& root = ui::node(canvas, name, ui::at({0.5f, 1}, {0, y}, {600, 84}));
  ui::image(root, "Panel", ui::fill(), kPanel, 28).raycastTarget = false;
  auto& m = root.addComponent<game::HudMeter>();
  m.caption = ui::text(root, "Label", ui::at({0, 0.5f}, {kCaptionWidth / 2 + 10, 0}, {kCaptionWidth, 44}), label, 32);
  m.caption->bold = true;
  m.caption->outlineWidth = 2;
  // Measured from the right edge: the centre is 210 in and the width 390, so on the 600 wide panel
  // the bar runs from 195 to 585, just clear of the caption's end at 190.
  auto& back = ui::image(root, "Back", ui::at({1, 0.5f}, {-(600 - kCaptionWidth) / 2, 0}, {600 - kCaptionWidth - 30, 44}),
                         kPanel, 22);
  ui::Place inside = ui::fill(6);
  auto& bar = ui::image(back.object(), "Fill", inside, kGreen, 20);
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.raycastTarget = false;
  back.raycastTarget = false;
  m.fill = bar;
  // Bands from the top down, each with its lower bound: 0.3 lies between 0.2 and 0.4, so it is
  // yellow.
  m.stages = {{0.4f, kGreen}, {0.2f, kYellow}, {0.0f, kRed}};
  m.setValue(1);
  root.setActive(false);
  return m;
}

// The badge's beat while the car is in the bay.
engine::AnimationClip pulse() {
  // The name is the overlay's own constant, so the clip and the code that plays it can't drift
  // apart.
  engine::AnimationClip clip;
  clip.name = game::ParkingOverlay::kPulseClip;
  clip.loop = true;
  // The empty path means the animated object itself. First and last keys match, so the 0.7 s loop
  // repeats without a jump.
  clip.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.35f, {1.18f, 1.18f, 1}}, {0.7f, {1, 1, 1}}}});
  return clip;
}

game::ParkingOverlay& parkingOverlay(engine::SceneObject& canvas) {
  auto& root = ui::node(canvas, "ParkingOverlay", ui::at({1, 0.5f}, {-620, 60}, {300, 420}));
  auto& overlay = root.addComponent<game::ParkingOverlay>();
  ui::image(root, "Panel", ui::fill(), kPanel, 24).raycastTarget = false;

  // The bay from above: its four painted edges, a bar on the top and bottom lines.
  const Vec2 bay{200, 220};
  // The bay sits 20 below the panel's middle to make room for the badge: its top line ends at 95,
  // the badge starts at 100.
  const float edge = 10, y = -20;
  // Top and bottom are one edge width longer than the bay, 210, to fill the corners where they
  // meet the sides.
  const struct {
    const char* name;
    Vec2 at, size;
  } edges[] = {{"Left", {-bay.x / 2, y}, {edge, bay.y}}, {"Right", {bay.x / 2, y}, {edge, bay.y}},
               {"Top", {0, y + bay.y / 2}, {bay.x + edge, edge}}, {"Bottom", {0, y - bay.y / 2}, {bay.x + edge, edge}}};
  for (const auto& e : edges) {
    auto& img = ui::image(root, std::string("Bay") + e.name, ui::at({0.5f, 0.5f}, e.at, e.size), game::ParkingOverlay::kOutOfBay);
    img.raycastTarget = false;
    // The overlay needs all four edges here to recolour the outline as a whole.
    overlay.outline.emplace_back(img);
  }
  auto bar = [&](const char* name, float at) -> engine::Image& {
    auto& img = ui::image(root, name, ui::at({0.5f, 0.5f}, {0, at}, {bay.x - 30, 18}), {1, 1, 1, 0.95f}, 9);
    img.fillMethod = engine::FillMethod::Horizontal;
    img.fillAmount = 0;
    img.raycastTarget = false;
    return img;
  };
  // Both bars lie 30 inside the bay's lines, at heights 60 and -100.
  overlay.upperbar = bar("UpperBar", y + bay.y / 2 - 30);
  overlay.lowerbar = bar("LowerBar", y - bay.y / 2 + 30);

  auto& badge = ui::image(root, "ParkingBadge", ui::at({0.5f, 1}, {0, -62}, {96, 96}), {0.1f, 0.35f, 0.85f, 1}, 20);
  badge.raycastTarget = false;
  auto& letter = ui::text(badge.object(), "P", ui::fill(), "P", 72);
  letter.bold = true;
  // On the badge rather than the letter, so the letter, its child, grows along with it.
  auto& anim = badge.object().addComponent<engine::Animation>();
  anim.playAutomatically = false;
  anim.addClip(pulse());
  overlay.badge = badge;
  ui::text(root, "Caption", ui::at({0.5f, 0}, {0, 40}, {300, 40}), "PARKING", 30).bold = true;
  root.setActive(false);
  return overlay;
}

}  // namespace

// Both meters take the same spot, so show only one at a time.
MissionHud addMissionHud(engine::SceneObject& meters, engine::SceneObject& overlays) {
  MissionHud hud;
  hud.busted = meter(meters, "BustedMeter", "BUSTED", kMeterY);
  hud.security = meter(meters, "SecurityMeter", "SECURITY", kMeterY);
  // Replaces the stages set by meter(). Its full starting value is green in either set, so it
  // needn't be set again.
  hud.security->stages = {{0.6f, kGreen}, {0.35f, kYellow}, {0.0f, kRed}};
  hud.parking = parkingOverlay(overlays);
  return hud;
}

}  // namespace content
