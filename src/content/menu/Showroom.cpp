/*
 * Builds the room behind the menu: a backdrop, one show model per catalogue car, and a camera that
 * orbits the turntable. All the models stand on the same spot and start hidden, so changing cars
 * is a matter of activating one and deactivating another. The returned struct holds plain pointers
 * to scene objects, with the models in catalogue order. An empty catalogue still gives a complete
 * room and camera, only with no models.
 */
#include "content/menu/Showroom.h"

#include <cmath>
#include <optional>

#include "content/car/CarLamps.h"
#include "content/car/CarMeshes.h"
#include "content/catalogue/BodyKit.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/menu/GarageScale.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/car/PoliceLights.h"
#include "game/menu/CarStats.h"

namespace content::menu {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kTurntableRadius = 3.4f;
constexpr float kTurntableTop = 0.16f;
constexpr int kWallPanels = 18;
constexpr float kWallRadius = 17;

// Every part gets a material of its own, so recolouring one leaves the others alone. With no glow
// given, the emission settings stay untouched.
engine::SceneObject& solid(engine::SceneObject& parent, std::string name, std::shared_ptr<const engine::Mesh> mesh,
                           Vec3 at, Color color, std::optional<Color> glow = std::nullopt) {
  auto& o = parent.createChild(std::move(name));
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::make_shared<engine::Material>();
  r.material->color = color;
  if (glow) {
    r.material->emission = true;
    r.material->emissionColor = *glow;
  }
  return o;
}

void pointLight(engine::SceneObject& parent, std::string name, Vec3 at, Color color, float intensity, float range) {
  auto& o = parent.createChild(std::move(name));
  o.transform().setLocalPosition(at);
  auto& light = o.addComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.color = color;
  light.intensity = intensity;
  light.range = range;
}

void backdrop(engine::SceneObject& room) {
  solid(room, "Floor", engine::meshes::box({70, 0.2f, 70}), {0, -0.1f, 0}, {0.11f, 0.12f, 0.15f, 1});
  // Wider than the turntable (3.58 against 3.4) but lower (0.1 against 0.16), so it shows as a
  // glowing ring around its foot.
  solid(room, "Rim", engine::meshes::cylinder(kTurntableRadius + 0.18f, 0.1f, 64), {0, 0.05f, 0},
        {0.1f, 0.3f, 0.9f, 1}, Color{0.15f, 0.4f, 1.0f, 1});
  // Raised by half its height so that it stands on the floor and its top lies exactly at
  // kTurntableTop, where the cars are placed.
  solid(room, "Turntable", engine::meshes::cylinder(kTurntableRadius, kTurntableTop, 64), {0, kTurntableTop / 2, 0},
        {0.24f, 0.26f, 0.31f, 1});

  // A ring of tall panels with glowing red and blue strips between them.
  const float step = 360.0f / kWallPanels;
  // The side length of a regular polygon drawn around a circle of kWallRadius, so neighbouring
  // panels meet edge to edge. With 18 panels the step is 20 degrees and the width 2 * 17 *
  // tan(10°), about 6.
  const float panelWidth = 2 * kWallRadius * std::tan(glm::radians(step / 2));
  for (int i = 0; i < kWallPanels; ++i) {
    const float yaw = step * i;
    const Vec3 out{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
    auto& panel = solid(room, "Wall" + std::to_string(i), engine::meshes::box({panelWidth, 8, 0.4f}),
                        out * kWallRadius + Vec3(0, 4, 0), {0.16f, 0.18f, 0.24f, 1});
    // Turns the panel's local +z outward. The strip and band are its children, so their negative z
    // puts them on the side facing the room.
    panel.transform().setLocalEulerAngles({0, yaw, 0});
    // Colours alternate by index. This closes neatly only while kWallPanels is even; an odd count
    // would put two red strips side by side.
    const Color strip = i % 2 ? Color{0.15f, 0.35f, 1.0f, 1} : Color{1.0f, 0.12f, 0.1f, 1};
    // Sits on the seam to the next panel. The panel is 0.4 thick with its inner face at -0.2, and
    // the strip covers -0.2 to -0.3, so it stands out from the wall.
    solid(panel, "Strip", engine::meshes::box({0.18f, 6.5f, 0.1f}), {panelWidth / 2, 0.3f, -0.25f}, strip, strip);
    // Low along the foot of the wall, so from the menu's camera it runs behind the turntable
    // and not through the titles.
    solid(panel, "Band", engine::meshes::box({panelWidth, 0.12f, 0.1f}), {0, -3.6f, -0.25f}, {0.9f, 0.9f, 1, 1},
          Color{0.55f, 0.6f, 0.75f, 1});
  }

  auto& sun = room.createChild("Ambient");
  sun.transform().setLocalEulerAngles({55, 30, 0});
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.intensity = 0.55f;
  // The directional light also carries the scene's ambient colour, so removing it would change
  // more than the shading from one side.
  light.ambient = {0.28f, 0.3f, 0.38f, 1};
  pointLight(room, "KeyLight", {0, 7, 1.5f}, {1, 0.97f, 0.92f, 1}, 1.6f, 16);
  pointLight(room, "RedLight", {-6, 2.5f, -4}, {1, 0.25f, 0.2f, 1}, 0.7f, 11);
  pointLight(room, "BlueLight", {6, 2.5f, -4}, {0.25f, 0.45f, 1, 1}, 0.7f, 11);
}

// A car for looking at: body, wheels and the roof light bar, flashing without its siren.
engine::SceneObject& showModel(engine::SceneObject& parent, const CatalogueCar& car, int index) {
  auto& model = parent.createChild("Car" + std::to_string(index));
  const CarLook look = catalogueLook(car);
  // Also the height of the wheel centres, so the tyres touch y = 0 of the model and the car rests
  // on whatever height the model is placed at.
  const float r = car.tuning.wheelRadius;
  solid(model, "Body", carBodyMesh(look, r), {0, 0, 0}, {1, 1, 1, 1});
  const float x = look.track / 2, z = look.wheelBase / 2;
  const std::pair<const char*, Vec3> wheels[] = {
      {"WheelFR", {x, r, z}}, {"WheelFL", {-x, r, z}}, {"WheelBR", {x, r, -z}}, {"WheelBL", {-x, r, -z}}};
  for (auto& [name, at] : wheels) solid(model, name, carWheelMesh(r), at, {1, 1, 1, 1});

  auto& lights = model.addComponent<game::PoliceLights>();
  lights.isGarage = true;
  addLightBar(model, lights);
  addBodyKit(model, car);  // the same body parts and light bar style as the car the play scenes spawn

  auto& stats = model.addComponent<game::CarStats>();
  stats.vehicleName = car.name;
  stats.vechicleClass = car.className;
  // Catalogue values are multiplied by the garage scales for display. Nitro and price are taken
  // over as they are.
  stats.topSpeed = car.stats.topSpeed * kTopSpeedScale;
  stats.handling = car.stats.handling * kHandlingScale;
  stats.accleration = car.stats.acceleration * kAccelerationScale;
  stats.nitro = car.stats.nitro;
  stats.carPrice = car.price;
  return model;
}

}  // namespace

Showroom buildShowroom(engine::Scene& scene, const CarCatalogue& catalogue) {
  const auto& cars = catalogue.cars();
  Showroom showroom;
  auto& room = scene.createObject("Showroom");
  backdrop(room);
  auto& spot = room.createChild("CarSpot");
  spot.transform().setLocalPosition({0, kTurntableTop, 0});
  showroom.spot = &spot;

  auto& models = room.createChild("Cars");
  for (std::size_t i = 0; i < cars.size(); ++i) {
    auto& model = showModel(models, cars[i], static_cast<int>(i));
    // The models hang under "Cars", not under the spot, so the place is copied as a world
    // position. Moving the spot later does not move them.
    model.transform().setPosition(spot.transform().position());
    model.transform().setLocalEulerAngles({0, 200, 0});  // front three-quarters toward the camera's start
    model.setActive(false);
    showroom.models.push_back(&model);
  }

  auto& target = room.createChild("CarTarget");
  target.transform().setLocalPosition({0, 0.3f, 0});  // below the car's middle, so it stands above the garage's bottom row
  auto& eye = scene.createObject("ShowroomCamera");
  eye.transform().setEulerAngles({18, 20, 0});
  auto& camera = eye.addComponent<engine::Camera>();
  camera.fieldOfView = 42;
  camera.farClip = 150;
  camera.clear = engine::CameraClear::SolidColor;
  camera.clearColor = {0.02f, 0.03f, 0.07f, 1};
  eye.addComponent<engine::AudioListener>();
  auto& orbit = eye.addComponent<game::RG_RotateAround>();
  orbit.target = target;
  // Ten units is well short of the wall at 17, so an eye at that distance from the target stays
  // inside the ring.
  orbit.cameraOffset = {0, 0, 10};
  orbit.rotationSpeed = 40;  // a slow turn, about 4 degrees a second
  showroom.orbit = &orbit;
  return showroom;
}

}  // namespace content::menu
