/*
 * Keeps the town's current light, eases it from one time of day to another and writes it to the
 * render environment, the sun and the shared glow material. A change only records a starting light
 * and a target; onUpdate then moves the light along each frame until the turn is done. Whatever
 * alters the light ends in show(), the one place that touches the scene. The indoor switch swaps
 * what show() writes and leaves the turn itself running.
 */
#include "content/city/TownLighting.h"

#include <algorithm>

#include "content/city/GlowMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

namespace content {

std::shared_ptr<engine::Material> TownLighting::glowMaterial() {
  auto m = std::make_shared<engine::Material>();
  m->glow = true;
  m->color = {0, 0, 0, 1};
  return m;
}

TownLighting* TownLighting::of(engine::Engine& engine) {
  engine::SceneObject* city = engine.scenes().find("City");
  return city ? city->getComponent<TownLighting>() : nullptr;
}

void TownLighting::startAt(TimeOfDay time) {
  time_ = time;
  progress_ = 1.0f;
  from_ = light_ = townLightAt(time);
  show();
}

void TownLighting::setTimeOfDay(TimeOfDay time) {
  if (time == time_) return;
  time_ = time;
  // Starts from the light of this moment, not from a preset, so a change in mid-turn causes no
  // jump.
  from_ = light_;
  progress_ = 0.0f;
}

void TownLighting::onStart() { show(); }

void TownLighting::onUpdate() {
  if (!turning()) return;
  progress_ = std::min(1.0f, progress_ + engine().time().deltaTime() / kTurnSeconds);
  // Slow at both ends of the turn: a quarter of the way in time gives about 0.16 of the change,
  // half gives 0.5.
  const float eased = progress_ * progress_ * (3.0f - 2.0f * progress_);
  light_ = turning() ? blend(from_, townLightAt(time_), eased) : townLightAt(time_);
  show();
}

void TownLighting::lightIndoors(bool indoors) {
  indoors_ = indoors;
  show();
}

void TownLighting::show() {
  const TownLight shown = indoors_ ? townLightAt(TimeOfDay::Day) : light_;
  if (auto* render = engine().module<engine::RenderModule>()) {
    engine::RenderEnvironment& env = render->environment();
    env.skyColor = shown.sky;
    env.fog = true;
    env.fogColor = shown.fog;
    env.fogStart = shown.fogStart;
  }
  if (sun) {
    sun->transform().setRotation(engine::lookRotation(shown.sunDirection));
    sun->color = shown.sunColor;
    sun->intensity = shown.sunIntensity;
    sun->ambient = shown.ambient;
  }
  glow->color = {shown.lamps, shown.lamps, shown.lamps, 1.0f};
}

void IndoorLamps::onEnable() {
  if (TownLighting* lighting = town.get()) lighting->lightIndoors(true);
}

void IndoorLamps::onDisable() {
  if (TownLighting* lighting = town.get()) lighting->lightIndoors(false);
}

void addHeadlamps(engine::SceneObject& car, float frontZ, float lampX, float lampY) {
  const TownLighting* lighting = TownLighting::of(car.engine());
  if (!lighting) return;
  auto& r = car.createChild("Headlamps").addComponent<engine::MeshRenderer>();
  r.mesh = citymesh::headlamps(frontZ, lampX, lampY);
  r.material = lighting->glow;
}

}  // namespace content
