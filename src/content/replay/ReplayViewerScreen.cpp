/*
 * Lays out the replay viewer's bar, seek track, refusal card and orbit camera in the persistent
 * scene, and returns pointers to the parts that change while a replay runs. It only builds: no
 * control is given an action here, and the plates ignore the pointer, so whoever holds the
 * returned struct must do the hit-testing and updating.
 */
#include "content/replay/ReplayViewerScreen.h"

#include "content/UiKit.h"
#include "content/menu/MenuKit.h"
#include "engine/render/Camera.h"

namespace content {

namespace {

namespace palette = menu::palette;

constexpr int kViewerSortOrder = 90;     // over every panel of the run
constexpr float kOrbitCameraDepth = 50;  // drawn after (over) the run's own cameras
// The bar holds two rows measured from its bottom edge: buttons from 18 to 102 and the seek track
// from 135 to 161. The title and status start at 1170, just right of ORBIT, which ends at 1130.
constexpr float kBarHeight = 190;
constexpr float kButtonY = 60, kButtonHeight = 84;
constexpr float kSeekY = 148, kSeekHeight = 26;
constexpr float kInfoX = 1170, kInfoWidth = 500;

// A control the viewer hit-tests: a rounded plate with a label, taking no pointer itself.
// `x` from the bar's left edge, or (negative) from its right edge.
engine::Image& control(engine::SceneObject& bar, const char* name, float x, float width, const std::string& label) {
  // The sign of x picks the anchor, and x is the plate's left edge either way. EXIT, at -210 and
  // 180 wide, is centred 120 from the bar's right edge and ends 30 short of it.
  const float anchor = x < 0 ? 1.0f : 0.0f;
  auto& plate = ui::image(bar, name, ui::at({anchor, 0}, {x + width / 2, kButtonY}, {width, kButtonHeight}),
                          palette::grey, 16);
  plate.raycastTarget = false;
  ui::text(plate.object(), "Label", ui::fill(), label, 32, palette::white).bold = true;
  return plate;
}

}  // namespace

ReplayViewerScreen buildReplayViewerScreen(engine::Engine& engine, const std::string& title) {
  engine::Scene& scene = engine.scenes().persistentScene();
  ReplayViewerScreen s;
  auto& root = ui::canvas(scene, ReplayViewerScreen::kRootName, kViewerSortOrder, false);

  // Nearly opaque: the run's own touch controls lie under it.
  auto& bar = ui::image(root, "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight}}, palette::card);
  bar.raycastTarget = false;
  engine::SceneObject& b = bar.object();
  // Beside the cameras: what is watched, and how.
  ui::text(b, "Title", ui::at({0, 0}, {kInfoX + kInfoWidth / 2, kButtonY + 20}, {kInfoWidth, 40}), title.empty() ? "REPLAY" : "REPLAY  ·  " + title,
           30, palette::gold, engine::TextAlign::Left)
      .bold = true;
  s.status = &ui::text(b, "Status", ui::at({0, 0}, {kInfoX + kInfoWidth / 2, kButtonY - 20}, {kInfoWidth, 40}), "", 26,
                       palette::soft, engine::TextAlign::Left);
  // Entries must stay in the order of the Control enum, because the loop below pairs places, names
  // and controls by index.
  const struct {
    float x, width;
    const char* label;
  } places[ReplayViewerScreen::ControlCount] = {{30, 200, "PAUSE"},  {250, 110, "0.5x"}, {370, 110, "1x"},
                                                {490, 110, "2x"},    {610, 110, "4x"},   {760, 180, "CHASE"},
                                                {950, 180, "ORBIT"}, {-210, 180, "EXIT"}};
  for (int i = 0; i < ReplayViewerScreen::ControlCount; ++i)
    s.controls[i] = &control(b, ReplayViewerScreen::kNames[i], places[i].x, places[i].width, places[i].label);
  // Relies on control() naming its text "Label"; renaming it there would break this lookup.
  s.playLabel = s.controls[ReplayViewerScreen::PlayPause]->object().findChild("Label")->getComponent<engine::Text>();
  s.controls[ReplayViewerScreen::Exit]->color = palette::red;

  s.clock = &ui::text(b, "Clock", ui::at({0, 0}, {140, kSeekY}, {240, 40}), "0:00 / 0:00", 28, palette::white);
  // Stretches with the bar: the left edge is fixed at 280, clear of the clock, which ends at 260,
  // and the width is the bar's less 310. On a bar 1920 wide the track is 1610 wide and ends 30
  // from the right.
  s.seekTrack = &ui::image(b, "Seek", {{0, 0}, {1, 0}, {0, 0.5f}, {280, kSeekY}, {-310, kSeekHeight}},
                           {0.2f, 0.24f, 0.34f, 1}, 10);
  s.seekTrack->raycastTarget = false;
  // Starts with no width and is pinned to the track's left edge, so setting its width makes it
  // grow to the right.
  s.seekFill = &ui::image(s.seekTrack->object(), "Played", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, palette::gold, 10);
  s.seekFill->raycastTarget = false;

  auto& card = ui::image(root, "Refused", ui::at({0.5f, 0.5f}, {0, 60}, {1100, 420}), palette::card, 24);
  card.raycastTarget = false;
  ui::text(card.object(), "Heading", ui::at({0.5f, 1}, {0, -70}, {1000, 70}), "THIS REPLAY CANNOT BE PLAYED", 44,
           palette::gold)
      .bold = true;
  s.refusalText = &ui::text(card.object(), "Why", ui::at({0.5f, 0.5f}, {0, -30}, {1000, 240}), "", 32, palette::soft);
  s.refusal = &card.object();
  // Kept hidden, and its reason text empty, until a replay is refused.
  s.refusal->setActive(false);

  auto& eye = scene.createObject("ReplayOrbitCamera");
  auto& lens = eye.addComponent<engine::Camera>();
  lens.fieldOfView = 60;
  lens.farClip = 900;
  lens.depth = kOrbitCameraDepth;
  s.orbit = &eye.addComponent<game::ReplayOrbitCamera>();
  s.orbitCamera = &eye;
  // Starts inactive because its depth would otherwise draw it over the run's own cameras from the
  // outset.
  eye.setActive(false);
  // The struct holds plain pointers into the persistent scene and owns nothing, so they are valid
  // only while those objects exist.
  return s;
}

}  // namespace content
