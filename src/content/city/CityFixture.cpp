#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/city/TownLighting.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"

namespace content {

using engine::Vec3;

void addTownDaylight(engine::Scene& scene) {
  auto& sun = scene.createObject("Sun");
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  // In the town its lighting turns the sun; elsewhere (the props, the news room) a plain day.
  if (TownLighting* lighting = TownLighting::of(scene.engine())) {
    lighting->sun = light;
    lighting->startAt(TimeOfDay::Day);
    return;
  }
  const TownLight day = townLightAt(TimeOfDay::Day);
  if (auto* render = scene.engine().module<engine::RenderModule>())
    render->environment() = {day.sky, true, day.fog, day.fogStart};
  sun.transform().setRotation(engine::lookRotation(day.sunDirection));
  light.color = day.sunColor;
  light.intensity = day.sunIntensity;
  light.ambient = day.ambient;
}

void buildCityFixture(engine::Scene& scene) {
  const City city = generateCity(loadCityConfig(dataFile("city.json")));
  buildCity(scene, city);

  addTownDaylight(scene);

  // Above the street in front of the station, looking along it into town with the
  // station on the right.
  const Place* station = city.graph.place("police_station");
  const Vec3 lot = station ? station->position : Vec3(0.0f);
  const float out = station ? station->yaw : 0.0f;
  auto& eye = scene.createObject("FreeCamera");
  eye.transform().setPosition(lot + engine::quatFromEuler({0.0f, out, 0.0f}) * Vec3(-40.0f, 40.0f, 16.0f));
  eye.transform().setRotation(engine::quatFromEuler({24.0f, out + 90.0f, 0.0f}));
  auto& camera = eye.addComponent<engine::Camera>();
  camera.farClip = 1500.0f;
}

}  // namespace content

namespace content {

namespace {

constexpr float kDistrictHold = 4.0f;  // seconds on each district
constexpr float kDistrictCut = 0.5f;   // the flight to the next one
const char* const kDistrictViews[] = {"station_quarter", "market_square", "old_town", "suburb", "quay", "docks",
                                      "crash_field"};

}  // namespace

void buildDistrictsFixture(engine::Scene& scene) {
  const City city = generateCity(loadCityConfig(dataFile("city.json")));
  buildCity(scene, city);
  addTownDaylight(scene);

  auto& tour = scene.createObject("DistrictTour");
  auto& eye = scene.createObject("TourCamera", &tour);
  eye.addComponent<engine::Camera>().farClip = 1500.0f;
  engine::AnimationClip clip;
  clip.name = "Tour";
  clip.tracks.push_back({"TourCamera", engine::AnimatedProperty::Position, {}});
  clip.tracks.push_back({"TourCamera", engine::AnimatedProperty::Rotation, {}});
  float t = 0;
  for (const char* name : kDistrictViews) {
    const Place* place = city.graph.place(name);
    if (!place) continue;
    // From the south-west, high enough to see the district's streets between its roofs.
    const Vec3 from = place->position + Vec3(-45.0f, 38.0f, -45.0f);
    const Vec3 angles{36.0f, 45.0f, 0.0f};
    for (float at : {t + (t > 0 ? kDistrictCut : 0.0f), t + kDistrictHold}) {
      clip.tracks[0].keys.push_back({at, from});
      clip.tracks[1].keys.push_back({at, angles});
    }
    t += kDistrictHold;
  }
  auto& anim = tour.addComponent<engine::Animation>();
  anim.addClip(std::move(clip));
  anim.defaultClip = "Tour";
}

}  // namespace content
