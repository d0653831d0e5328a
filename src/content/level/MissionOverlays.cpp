#include "content/level/MissionOverlays.h"

#include "content/UiKit.h"
#include "engine/render/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HudMeter.h"
#include "game/missions/HiddenInCutscenes.h"

namespace content {

namespace {

// The mission meters sit in the top row, right of the level's countdown and left of the pause
// button: above the horizon, where the suspect ahead is seen. Reference units from the top centre.
constexpr engine::Vec2 kMeterAt{430.0f, -60.0f};
// The banners of the arrest and scan cutscenes: under the letter-box's top bar, above the
// horizon band.
constexpr float kBannerY = -225.0f;

engine::SceneObject& banner(engine::SceneObject& canvas, const char* name, const char* words, engine::Color colour) {
  auto& root = ui::node(canvas, name, ui::at({0.5f, 1}, {0, kBannerY}, {1100, 150}));
  ui::image(root, "Back", ui::fill(), {0.03f, 0.04f, 0.07f, 0.7f}, 30).raycastTarget = false;
  auto& t = ui::text(root, "Words", ui::fill(10), words, 96, colour);
  t.bold = true;
  t.outlineWidth = 4;
  root.setActive(false);
  return root;
}

}  // namespace

MissionOverlays buildMissionOverlays(engine::Scene& scene) {
  auto& canvas = ui::canvas(scene, "MissionCanvas", 7, false);
  MissionOverlays o;
  auto& driving = ui::node(canvas, "Driving", ui::fill());
  canvas.addComponent<game::HiddenInCutscenes>().hidden = driving;
  // The parking overlay is the one piece seen over a cutscene: parking starts the end
  // cutscene at once and the overlay stays its 3 seconds.
  o.hud = addMissionHud(driving, canvas);
  for (game::HudMeter* meter : {o.hud.busted.get(), o.hud.security.get()})
    if (meter)
      if (auto* rect = meter->object().getComponent<engine::RectTransform>()) rect->anchoredPosition = kMeterAt;
  o.bustedui = banner(canvas, "BustedUI", "BUSTED!", {1, 0.2f, 0.15f, 1});
  auto& scanning = banner(canvas, "ScanningPanel", "SCANNING THE AREA", {0.4f, 0.9f, 1, 1});
  engine::AnimationClip pulse;
  pulse.name = "Scan";
  pulse.loop = true;
  pulse.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.6f, {1.06f, 1.06f, 1}}, {1.2f, {1, 1, 1}}}});
  auto& animation = scanning.addComponent<engine::Animation>();
  animation.addClip(std::move(pulse));
  animation.defaultClip = "Scan";
  o.scanningpannel = scanning;
  return o;
}

}  // namespace content
