// The test track: a long flat asphalt straight, a ramp, a wall the camera pulls in from, a dirt
// patch, a checkpoint chain, and the police car with the chase camera and the driving HUD. A
// fence closes it in, with grass and hills beyond.
#include "content/Scenes.h"
#include "content/car/ChaseCamera.h"
#include "content/car/DrivingHud.h"
#include "content/car/PoliceCar.h"
#include "content/city/Landscape.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderModule.h"
#include "game/car/CarRecovery.h"
#include "game/car/LightEffects.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/car/WallClipDetect.h"
#include "game/missions/CheckPoints.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kTrackLength = 1600;
constexpr float kTrackWidth = 400;
const Vec3 kStart{0, 0.05f, -700};

std::shared_ptr<engine::Material> paint(Color c) {
  auto m = std::make_shared<engine::Material>();
  m->color = c;
  return m;
}

// A static box: drawn, solid (or a trigger), tagged.
engine::SceneObject& block(engine::Scene& scene, engine::SceneObject* parent, std::string name, Vec3 at, Vec3 size,
                           Color color, std::string tag = "Untagged") {
  auto& o = scene.createObject(std::move(name), parent);
  o.setTag(std::move(tag));
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = engine::meshes::box(size);
  r.material = paint(color);
  o.addComponent<engine::BoxCollider>().setSize(size);
  return o;
}

void daylight(engine::Scene& scene) {
  if (auto* render = scene.engine().module<engine::RenderModule>()) {
    render->environment().skyColor = {0.52f, 0.72f, 0.93f, 1};
    render->environment().fog = true;
    render->environment().fogStart = 250;
  }
  auto& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({50, 35, 0});
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = {1, 0.96f, 0.88f, 1};
  light.intensity = 1.1f;
  light.ambient = {0.38f, 0.4f, 0.45f, 1};
}

void ground(engine::Scene& scene) {
  // The asphalt's top is at y = 0. Tiles, since contacts against one very long box lose
  // precision far from its centre.
  auto& asphalt = scene.createObject("Asphalt");
  const float tile = 100;
  for (float z = -kTrackLength / 2 + tile / 2; z < kTrackLength / 2; z += tile)
    block(scene, &asphalt, "Tile", {0, -0.5f, z}, {kTrackWidth, 1, tile}, {0.22f, 0.22f, 0.24f, 1}, "street");
  std::vector<engine::meshes::MeshPart> dashes;
  for (float z = -kTrackLength / 2 + 10; z < kTrackLength / 2 - 10; z += 12)
    dashes.push_back({engine::meshes::box({0.15f, 0.01f, 4}), engine::meshes::place({0, 0.005f, z}), std::nullopt});
  for (float x : {-6.0f, 6.0f})
    dashes.push_back({engine::meshes::box({0.15f, 0.01f, kTrackLength - 20}), engine::meshes::place({x, 0.005f, 0}),
                      std::nullopt});
  auto& markings = scene.createObject("Markings");
  auto& r = markings.addComponent<engine::MeshRenderer>();
  r.mesh = engine::meshes::combine(dashes);
  r.material = paint({0.95f, 0.95f, 0.9f, 1});
}

void obstacles(engine::Scene& scene) {
  // A dirt patch off to the right; a thin slab, its top 1 cm above the asphalt.
  block(scene, nullptr, "DirtPatch", {45, -0.04f, kStart.z + 60}, {40, 0.1f, 60}, {0.45f, 0.33f, 0.2f, 1}, "dirt");
  // A ramp on the left rising 12 degrees toward +z, its low edge flush with the asphalt.
  const float angle = 12, len = 16, thick = 0.6f;
  const float rad = glm::radians(angle);
  const float centreY = (len / 2) * std::sin(rad) - (thick / 2) * std::cos(rad);
  auto& ramp = block(scene, nullptr, "Ramp", {-25, centreY, kStart.z + 80 + (len / 2) * std::cos(rad)},
                     {8, thick, len}, {0.5f, 0.5f, 0.52f, 1}, "street");
  ramp.transform().setLocalEulerAngles({-angle, 0, 0});
  // A wall across the track behind the start, on the wall layer the camera pulls in from.
  auto& wall = block(scene, nullptr, "Wall", {0, 1.5f, kStart.z - 14}, {30, 3, 1}, {0.7f, 0.62f, 0.55f, 1});
  wall.setLayer(game::WallClipDetect::kWallLayer);
}

// The fence runs round the asphalt's edge; a car that gets out anyway comes back onto the centre
// line, facing down the track.
void closeIn(engine::Scene& scene, engine::SceneObject& car) {
  const Rect asphalt = Rect::around({0, 0}, {kTrackWidth, kTrackLength});
  buildLandscape(scene, {asphalt, true, 11});
  auto& recovery = car.addComponent<game::CarRecovery>();
  recovery.areaMin = lift(asphalt.min, -10.0f);
  recovery.areaMax = lift(asphalt.max, 400.0f);
  const float end = kTrackLength / 2 - 20;
  recovery.nearestLane = [end](Vec3 at) {
    return game::LanePose{{0, 0.05f, std::clamp(at.z, -end, end)}, {0, 0, 1}};
  };
}

void checkpoints(engine::Scene& scene) {
  auto& chain = scene.createObject("CheckPoints");
  engine::ClipPtr chime;
  if (auto* audio = scene.engine().module<engine::AudioModule>()) chime = audio->clips().get("checkpoint");
  const char* tags[] = {"CP", "CP", "LCP"};
  for (int i = 0; i < 3; ++i) {
    auto& gate = scene.createObject("CheckPoint" + std::to_string(i + 1), &chain);
    gate.setTag(tags[i]);
    gate.transform().setLocalPosition({0, 2, kStart.z + 150 + 150.0f * float(i)});
    gate.addComponent<engine::BoxCollider>().setSize({12, 4, 2});
    gate.getComponent<engine::BoxCollider>()->setTrigger(true);
    auto& sound = gate.addComponent<engine::AudioSource>();
    sound.setClip(chime);
    sound.setPlayOnAwake(false);
    sound.setOutputGroup("Vfx");
    for (float x : {-6.5f, 6.5f}) {
      auto& post = scene.createObject("Post", &gate);
      post.transform().setLocalPosition({x, 0, 0});
      auto& r = post.addComponent<engine::MeshRenderer>();
      r.mesh = engine::meshes::box({0.4f, 4, 0.4f});
      r.material = paint({0.2f, 0.9f, 0.3f, 1});
    }
    auto& banner = scene.createObject("Banner", &gate);
    banner.transform().setLocalPosition({0, 2.2f, 0});
    auto& r = banner.addComponent<engine::MeshRenderer>();
    r.mesh = engine::meshes::box({13.4f, 0.5f, 0.3f});
    r.material = paint({0.2f, 0.9f, 0.3f, 0.8f});
    gate.setActive(false);  // the chain shows the current one
  }
  chain.addComponent<game::CheckPoints>();
}

}  // namespace

void buildTrackScene(engine::Scene& scene) {
  daylight(scene);
  ground(scene);
  obstacles(scene);
  checkpoints(scene);

  auto& car = buildPoliceCar(scene, CarLook{}, patrolCarSetting(scene.engine()), patrolCarChassis());
  car.setTag("Player");
  car.transform().setPosition(kStart);
  closeIn(scene, car);
  auto& control = *car.getComponent<game::VehicleControl>();
  control.activeControl = true;
  car.getComponent<game::LightEffects>()->showTestPanel = true;

  auto& chase = buildChaseCamera(scene);
  chase.transform().setPosition(kStart + Vec3(0, 2.5f, -6));
  const DrivingHud hud = buildDrivingHud(scene);
  attachDrivingHud(chase, hud);
  control.speedtext = hud.speedReadout;
}

}  // namespace content
