/*
 * Lays out the mission overlays on one canvas in two groups: the meters and parking overlay under
 * a Driving node that is hidden in cutscenes, and two banners beside it that are not part of that
 * node. The returned struct refers to these objects so that the level stages can wire them to
 * their goals.
 */
#include "content/level/MissionOverlays.h"

#include "content/UiKit.h"
#include "engine/render/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HudMeter.h"
#include "game/missions/HiddenInCutscenes.h"

namespace content {

namespace {

constexpr float kMeterTop = -325.0f;  // reference units below the top edge

engine::SceneObject& banner(engine::SceneObject& canvas, const char* name, const char* words, float y,
                            engine::Color colour) {
  auto& root = ui::node(canvas, name, ui::at({0.5f, 0.5f}, {0, y}, {1100, 180}));
  ui::image(root, "Back", ui::fill(), {0.03f, 0.04f, 0.07f, 0.7f}, 30).raycastTarget = false;
  auto& t = ui::text(root, "Words", ui::fill(10), words, 110, colour);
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
  // The component sits on the canvas, outside the node it hides, so it is not switched off along
  // with it.
  canvas.addComponent<game::HiddenInCutscenes>().hidden = driving;
  o.hud = addMissionHud(driving);
  // Under the level's countdown and its task and instruction lines.
  for (game::HudMeter* meter : {o.hud.busted.get(), o.hud.security.get()})
    if (meter)
      if (auto* rect = meter->object().getComponent<engine::RectTransform>()) rect->anchoredPosition.y = kMeterTop;
  o.bustedui = banner(canvas, "BustedUI", "BUSTED!", 160, {1, 0.2f, 0.15f, 1});
  auto& scanning = banner(canvas, "ScanningPanel", "SCANNING THE AREA", -300, {0.4f, 0.9f, 1, 1});
  engine::AnimationClip pulse;
  pulse.name = "Scan";
  pulse.loop = true;
  // Grows to 1.06 at 0.6 s and is back to 1 at 1.2 s, so the loop restarts without a jump.
  pulse.tracks.push_back({"", engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.6f, {1.06f, 1.06f, 1}}, {1.2f, {1, 1, 1}}}});
  auto& animation = scanning.addComponent<engine::Animation>();
  animation.addClip(std::move(pulse));
  animation.defaultClip = "Scan";
  o.scanningpannel = scanning;
  return o;
}

}  // namespace content
