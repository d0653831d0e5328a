// The loading screen and the first-run privacy notice.
#include <cmath>

#include "content/menu/MenuPanels.h"
#include "engine/ui/Canvas.h"

namespace content::menu {

using game::MainManager;

namespace {

// Keep this even: the colours alternate by index, and an odd count would put two red lamps side by
// side where the ring closes.
constexpr int kLights = 10;
constexpr float kLightStep = 0.1f;  // seconds per light
constexpr int kTrail = 3;           // lights lit at once

// A ring of red and blue lamps chasing each other round.
engine::Animation& chaseRing(engine::SceneObject& parent) {
  auto& ring = ui::node(parent, "Spinner", ui::at({0.5f, 0.5f}, {0, 20}, {260, 260}));
  engine::AnimationClip clip;
  clip.name = "chase";
  clip.loop = true;
  for (int i = 0; i < kLights; ++i) {
    // Lamp 0 sits at the top and the following ones go clockwise in steps of 36 degrees: 90, 54,
    // 18 and so on.
    const float angle = glm::radians(90.0f - 360.0f / kLights * i);
    const engine::Vec2 at{110 * std::cos(angle), 110 * std::sin(angle)};
    const std::string n = std::to_string(i);
    // The dark lamp stays in place permanently; the larger coloured light over it is what the clip
    // switches on and off.
    ui::image(ring, "Lamp" + n, ui::at({0.5f, 0.5f}, at, {34, 34}), {0.16f, 0.18f, 0.26f, 1}, 17).raycastTarget = false;
    const engine::Color lit = i % 2 ? palette::blue : palette::red;
    auto& light = ui::image(ring, "Light" + n, ui::at({0.5f, 0.5f}, at, {44, 44}), lit, 22);
    light.raycastTarget = false;
    // The track finds its light by name, so this string must stay the same as the name given to
    // the image above.
    engine::AnimationTrack track{"Light" + n, engine::AnimatedProperty::Active, {}};
    // Runs one key past the last lamp. The key at 1.0 s repeats the one at 0, so the loop closes
    // without a jump and the last step gets its full 0.1 s.
    for (int k = 0; k <= kLights; ++k) {
      // Light i comes on at step i and stays on for kTrail steps. C++ gives a negative remainder
      // for a negative k - i, hence the second modulo: for k = 0 and i = 9, -9 becomes 1, so light
      // 9 is lit. At step 0 lights 0, 9 and 8 are on.
      const bool on = ((k - i) % kLights + kLights) % kLights < kTrail;
      track.keys.push_back({k * kLightStep, engine::Vec3(on ? 1.0f : 0.0f)});
    }
    clip.tracks.push_back(std::move(track));
  }
  auto& animation = ring.addComponent<engine::Animation>();
  animation.addClip(std::move(clip));
  // Must equal the clip's name set above.
  animation.defaultClip = "chase";
  return animation;
}

}  // namespace

// Returns the ring's animation, so the caller can control it without searching the screen.
engine::Animation& buildLoadingScreen(const MenuScreens& screens) {
  auto& panel = *screens.loading;
  ui::image(panel, "Background", ui::fill(), {0.03f, 0.05f, 0.12f, 1});
  auto& title = ui::text(panel, "Title", ui::at({0.5f, 0.5f}, {0, 260}, {1200, 120}), "LOADING", 90);
  title.bold = true;
  title.outlineColor = palette::blue;
  title.outlineWidth = 5;
  auto& spinner = chaseRing(panel);
  ui::text(panel, "Tip", ui::at({0.5f, 0}, {0, 150}, {1500, 110}),
           "Tip: stay close to a fleeing car until the busted meter runs out.", 40, palette::soft);
  return spinner;
}

void buildPrivacyNotice(engine::Scene& scene, const MenuWiring& wiring, MainManager& manager) {
  // The notice gets a canvas of its own in the scene, not a place among the menu's screens, and
  // the manager holds that Canvas component.
  auto& canvas = ui::canvas(scene, "PrivacyCanvas", 0);
  manager.SortOrder = canvas.getComponent<engine::Canvas>();
  auto& panel = screen(canvas, "PrivacyPanel", true);
  // Darker than other screens: the menu's first card waits underneath and must not show through.
  panel.getComponent<engine::Image>()->color = {0.0f, 0.02f, 0.06f, 0.96f};
  auto& box = card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1240, 720}), "YOUR PRIVACY");
  ui::text(box, "Body", ui::at({0.5f, 0.5f}, {0, 60}, {1080, 320}),
           "Patrol City is free because it shows ads. To choose them and to learn how the game is played, "
           "it uses an advertising identifier and counts which screens you open. "
           "Read the privacy policy to see what is collected and how to opt out.",
           38, palette::soft);
  auto& read = ui::button(box, "ReadPolicy", ui::at({0.5f, 0}, {-240, 110}, {440, 110}), "READ POLICY",
                          buttonStyle(palette::blue));
  // Opening the policy leaves the notice up as far as the wiring goes; ACCEPT is the button that
  // asks the manager to hide it.
  wiring.onTap(read, [](MainManager& m) { m.Privacypolicy(); });
  auto& accept = ui::button(box, "Accept", ui::at({0.5f, 0}, {240, 110}, {440, 110}), "ACCEPT",
                            buttonStyle(palette::green));
  wiring.onTap(accept, [](MainManager& m) { m.HidePrivacyPanel(); });
  manager.PrivacyPanel = panel;
}

}  // namespace content::menu
