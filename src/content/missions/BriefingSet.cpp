#include "content/missions/BriefingSet.h"

#include "content/UiKit.h"
#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "content/missions/NewsTv.h"
#include "content/missions/Person.h"
#include "engine/render/Camera.h"

namespace content {

using engine::Color;
using engine::Vec3;
using parts::block;

namespace {

const Vec3 kEye{0.75f, 1.7f, 4.8f};
const Vec3 kLookAt{0.75f, 1.15f, 0};

// The subtitles: a dark strip just above the letter-box's bottom bar (and the banner on it).
constexpr float kLetterBoxBar = 130;  // reference units
const ui::Place kSubtitleStrip = ui::at({0.5f, 0}, {0, kLetterBoxBar + 80}, {1500, 120});

// Floor, back wall with a skirting and a notice board, and a side wall, all well wider
// than the camera sees.
std::shared_ptr<const engine::Mesh> room() {
  const Color wall{0.78f, 0.8f, 0.76f, 1}, floor{0.36f, 0.38f, 0.42f, 1}, skirting{0.2f, 0.22f, 0.26f, 1};
  const Color board{0.55f, 0.4f, 0.25f, 1}, paper{0.95f, 0.95f, 0.9f, 1};
  return engine::meshes::combine({
      block({-7, -0.05f, -0.8f}, {7, 0, 8}, floor),
      block({-7, 0, -0.9f}, {7, 5, -0.8f}, wall),
      block({-7, 0, -0.8f}, {7, 0.15f, -0.78f}, skirting),
      block({-7, 0, -0.8f}, {-6.9f, 5, 8}, parts::shade(wall, 0.9f)),
      block({-3.6f, 1.1f, -0.8f}, {-1.6f, 2.3f, -0.76f}, board),
      block({-3.4f, 1.6f, -0.76f}, {-2.8f, 2.1f, -0.75f}, paper),
      block({-2.6f, 1.3f, -0.76f}, {-1.9f, 1.9f, -0.75f}, paper),
      block({3.0f, 3.2f, -0.8f}, {5.5f, 3.6f, -0.76f}, {0.12f, 0.2f, 0.42f, 1}),  // the force's banner
  });
}

}  // namespace

BriefingSet buildBriefingSet(engine::Scene& scene, engine::SceneObject* parent) {
  BriefingSet set;
  auto& root = scene.createObject("BriefingRoom", parent);
  set.root = root;
  drawCarPart(root.createChild("Room"), room());

  auto& tv = buildNewsTv(scene, &root);
  set.tvscreen = tv;
  auto& news = *tv.getComponent<game::NewsBroadcast>();
  set.news = news;
  auto& canvas = ui::canvas(scene, "NewsSubtitles", 9, false);
  auto& strip = ui::image(canvas, "Subtitle", kSubtitleStrip, {0, 0, 0, 0.6f}, 20);
  strip.raycastTarget = false;
  auto& words = ui::text(strip.object(), "Words", ui::fill(12), "", 38);
  words.outlineWidth = 2;
  news.subtitles = strip.object();
  news.subtitleText = words;
  strip.object().setActive(false);

  // Beside the TV on the viewer's left, turned a little toward the screen.
  auto& officer = buildPerson(scene, &root, "Policeman", policemanLook());
  officer.transform().setLocalPosition({1.45f, 0, 0.45f});
  officer.transform().setLocalEulerAngles({0, -20, 0});
  set.policeman = officer;

  auto& eye = scene.createObject("TvScreenCamera", &root);
  eye.transform().setLocalPosition(kEye);
  eye.transform().setLocalRotation(engine::lookRotation(glm::normalize(kLookAt - kEye)));
  auto& lens = eye.addComponent<engine::Camera>();
  lens.fieldOfView = 50;
  lens.farClip = 60;
  lens.depth = 10;  // over the chase camera while the briefing runs
  set.tvscreencamera = eye;

  for (engine::SceneObject* part : {&tv, &officer, &eye}) part->setActive(false);
  return set;
}

}  // namespace content
