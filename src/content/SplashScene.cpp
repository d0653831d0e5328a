/*
 * Builds the loading screen: a skyline, title, flashing light bar and progress bar on one canvas
 * that takes no pointer input, plus a camera and the ads manager. The code here only creates
 * objects and hands the Splashmanager and SplashProgress components raw pointers to the animation,
 * fill bar and label they work with. Those targets must therefore stay alive as long as the
 * components use them.
 */
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "game/shell/SplashProgress.h"
#include "game/shell/Splashmanager.h"
#include "game/shell/limitFramerate.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

// A roof light bar whose red and blue halves flash in turn while the game loads.
engine::Animation& lightBar(engine::SceneObject& parent) {
  // The anchors put the lamp centres at 105 and 315 of the 420 units. Each lamp is 190 wide, so
  // they cover 10 to 200 and 220 to 410, leaving a gap of 20 between them.
  auto& bar = ui::image(parent, "LightBar", ui::at({0.5f, 0.5f}, {0, -60}, {420, 70}), {0.12f, 0.12f, 0.14f, 1}, 35)
                  .object();
  ui::image(bar, "RedOff", ui::at({0.25f, 0.5f}, {0, 0}, {190, 50}), {0.35f, 0.05f, 0.05f, 1}, 25);
  ui::image(bar, "BlueOff", ui::at({0.75f, 0.5f}, {0, 0}, {190, 50}), {0.05f, 0.08f, 0.35f, 1}, 25);
  // The lit lamps share the places of the dim ones and are created after them, so switching one
  // off uncovers its dim twin.
  ui::image(bar, "Red", ui::at({0.25f, 0.5f}, {0, 0}, {190, 50}), {1.0f, 0.12f, 0.1f, 1}, 25);
  ui::image(bar, "Blue", ui::at({0.75f, 0.5f}, {0, 0}, {190, 50}), {0.15f, 0.35f, 1.0f, 1}, 25);
  auto on = [](float t, bool lit) { return engine::Keyframe{t, engine::Vec3(lit ? 1.0f : 0.0f)}; };
  engine::AnimationClip clip;
  clip.name = "flash";
  clip.loop = true;
  // Red is keyed on at 0 and 0.2 s, blue at 0.4 and 0.6 s, each for 0.1 s. The last key at 0.8 s
  // gives both tracks the same length, so they stay in step as the clip loops. The track names
  // must match the lamp objects above.
  clip.tracks = {
      {"Red", engine::AnimatedProperty::Active, {on(0, true), on(0.1f, false), on(0.2f, true), on(0.3f, false), on(0.8f, false)}},
      {"Blue", engine::AnimatedProperty::Active, {on(0, false), on(0.4f, true), on(0.5f, false), on(0.6f, true), on(0.7f, false), on(0.8f, false)}},
  };
  auto& animation = bar.addComponent<engine::Animation>();
  animation.addClip(std::move(clip));
  // Must equal the name given to the clip above.
  animation.defaultClip = "flash";
  return animation;
}

// Dark blocks along the bottom edge: the town at night.
void skyline(engine::SceneObject& parent) {
  const float heights[] = {180, 260, 140, 320, 220, 380, 160, 280, 200, 340, 150, 240, 300, 170};
  float x = 0;
  int i = 0;
  for (float h : heights) {
    // Widths cycle through 110, 135 and 160 with gaps of 18, so three blocks take 459 units. The
    // fourteen blocks end at 2099, past the right edge of the 1920 reference frame, which leaves
    // no empty stretch there.
    const float w = 110 + 25 * float(i % 3);
    ui::image(parent, "Building" + std::to_string(i), {{0, 0}, {0, 0}, {0, 0}, {x, 0}, {w, h}}, {0.08f, 0.1f, 0.2f, 1});
    x += w + 18;
    ++i;
  }
}

}  // namespace

void buildSplashScene(engine::Scene& scene) {
  createAdsManager(scene);
  auto& splash = scene.createObject("Splash");
  splash.addComponent<game::limitFramerate>();
  auto& controller = splash.addComponent<game::Splashmanager>();

  auto& camera = scene.createObject("Camera").addComponent<engine::Camera>();
  camera.clear = engine::CameraClear::SolidColor;
  camera.clearColor = {0.04f, 0.06f, 0.14f, 1};

  auto& canvas = ui::canvas(scene, "SplashCanvas", 0, false);
  ui::image(canvas, "Background", ui::fill(), {0.04f, 0.06f, 0.14f, 1});
  skyline(canvas);
  auto& title = ui::text(canvas, "Title", ui::at({0.5f, 0.68f}, {0, 0}, {1600, 200}), "PATROL CITY", 150);
  title.bold = true;
  title.outlineColor = {0.1f, 0.3f, 0.9f, 1};
  title.outlineWidth = 6;
  ui::text(canvas, "Subtitle", ui::at({0.5f, 0.56f}, {0, 0}, {1200, 80}), "Police car driving in a living town", 48,
           {0.8f, 0.86f, 1.0f, 1});
  controller.animationComponent = &lightBar(canvas);

  auto& track = ui::image(canvas, "Progress", ui::at({0.5f, 0.3f}, {0, 0}, {900, 36}), {0.15f, 0.18f, 0.3f, 1}, 18);
  // An inset of 4 makes the fill 892 x 28 inside the 900 x 36 track, leaving an even rim. It
  // starts at zero to agree with the "Loading 0%" label.
  auto& fillBar = ui::image(track.object(), "Fill", ui::fill(4), {0.25f, 0.6f, 1.0f, 1}, 14);
  fillBar.fillMethod = engine::FillMethod::Horizontal;
  fillBar.fillAmount = 0;
  // Shares the track's anchor but sits 60 lower: the label's top is at -30 and the track's bottom
  // at -18, so they do not overlap.
  auto& label = ui::text(canvas, "ProgressLabel", ui::at({0.5f, 0.3f}, {0, -60}, {900, 60}), "Loading 0%", 34,
                         {0.8f, 0.86f, 1.0f, 1});
  auto& progress = canvas.addComponent<game::SplashProgress>();
  progress.bar = &fillBar;
  progress.label = &label;
}

}  // namespace content
