/*
 * Builds the lamps of a police car and hands them to the game components that switch them. Lamps
 * made by lamp() pair a lens with a point light, and a LightGlow links the two. Lamps made by
 * lampGroup() are lenses sharing one material under a named object, which LightEffects works with.
 * Positions are in the car's frame, with +z forward, and follow the car's length and width where
 * they must sit on the body.
 */
#include "content/car/CarLamps.h"

#include <memory>
#include <string>

#include "content/city/TownLighting.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/car/LightEffects.h"
#include "game/car/LightGlow.h"
#include "game/car/PoliceLights.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

// Each call makes a new material, so lenses glow together just when they are given the same
// pointer.
std::shared_ptr<engine::Material> glowing(Color color, Color glow, bool on) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  m->emissionColor = glow;
  m->emission = on;
  return m;
}

engine::SceneObject& lens(engine::SceneObject& parent, std::string name, Vec3 at, Vec3 size,
                          std::shared_ptr<engine::Material> material) {
  auto& o = parent.createChild(std::move(name));
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = engine::meshes::box(size);
  r.material = std::move(material);
  return o;
}

engine::Light& pointLight(engine::SceneObject& o, Color color, float intensity, float range) {
  auto& l = o.addComponent<engine::Light>();
  l.type = engine::LightType::Point;
  l.color = color;
  l.intensity = intensity;
  l.range = range;
  return l;
}

// The unlit glass keeps 35% of the lamp's colour: a red of 1.0 becomes 0.35. Alpha is set to 1,
// not scaled.
Color dimmed(Color c) { return {c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, 1}; }

// A lens with a point light, glowing while the light is on (which starts off).
engine::Light& lamp(engine::SceneObject& parent, std::string name, Vec3 at, Vec3 size, Color color, float range) {
  // The lens and the LightGlow share this material, and it is made per lamp, so one lamp can glow
  // while its neighbour stays dark.
  auto glass = glowing(dimmed(color), color, false);
  auto& o = lens(parent, std::move(name), at, size, glass);
  // Intensity starts at 0 and is left to whoever drives the lamp; the light bar sets a fixed value
  // after this returns.
  auto& light = pointLight(o, color, 0, range);
  light.setEnabled(false);
  auto& glow = o.addComponent<game::LightGlow>();
  glow.light = light;
  glow.lens = std::move(glass);
  return light;
}

// A group of lamps found by name; its lenses share one material.
engine::SceneObject& lampGroup(engine::SceneObject& car, const char* name, const std::shared_ptr<engine::Material>& m,
                               std::initializer_list<Vec3> at, Vec3 size) {
  auto& group = car.createChild(name);
  // Lenses are numbered from 0 within the group, as in "FrontLights0" and "FrontLights1".
  int i = 0;
  for (Vec3 p : at) lens(group, std::string(name) + std::to_string(i++), p, size, m);
  return group;
}

}  // namespace

void addLightBar(engine::SceneObject& car, game::PoliceLights& bar) {
  auto& lightBar = car.createChild("LightBar");
  lightBar.transform().setLocalPosition({0, 1.48f, -0.15f});
  auto& base = lightBar.addComponent<engine::MeshRenderer>();
  base.mesh = engine::meshes::box({1.25f, 0.07f, 0.3f});
  base.material = glowing({0.15f, 0.15f, 0.17f, 1}, {0, 0, 0, 1}, false);
  const Color red{1.0f, 0.08f, 0.05f, 1}, blue{0.1f, 0.3f, 1.0f, 1};
  const float xs[] = {-0.45f, -0.17f, 0.17f, 0.45f};
  for (int i = 0; i < 4; ++i) {
    const bool isRed = i < 2;
    // The index restarts for each colour: i = 0 to 3 gives Red1, Red2, Blue1, Blue2, from the
    // car's left to its right.
    auto& light = lamp(lightBar, (isRed ? "Red" : "Blue") + std::to_string(i % 2 + 1), {xs[i], 0.07f, 0},
                       {0.26f, 0.09f, 0.26f}, isRed ? red : blue, 4.5f);
    light.intensity = 1.6f;
    (isRed ? bar.RedLights : bar.BlueLights).emplace_back(light);
  }
  auto& siren = lightBar.createChild("Siren").addComponent<engine::AudioSource>();
  siren.setLoop(true);
  // Looping but not started with the scene, so the siren is silent until something plays it.
  siren.setPlayOnAwake(false);
  siren.setOutputGroup("Siren");
  siren.setSpatialBlend(1);
  siren.setMinDistance(8);
  siren.setMaxDistance(150);
  bar.policeAudioSource = siren;
  // The wail is pushed before the yelp, so it has index 0. Without an audio module the clip list
  // stays empty.
  if (auto* audio = car.engine().module<engine::AudioModule>())
    for (const char* clip : {"siren_wail", "siren_yelp"}) bar.policeAudioClips.push_back(audio->clips().get(clip));
}

void addCarLamps(engine::SceneObject& car, const CarLook& look, game::CarLights& lights, game::LightEffects& effects) {
  // The lens centres stand 0.02 beyond the body's ends. At 0.03 deep they reach 0.035 out, past
  // the lamp housings of carBodyMesh, which end at 0.01.
  const float front = look.length / 2 + 0.02f, back = -look.length / 2 - 0.02f;
  // The same inset of 0.3 that carBodyMesh uses for the lamp housings; change both together or the
  // lenses leave their housings.
  const float corner = look.width / 2 - 0.3f;
  const Color red{1, 0.05f, 0.03f, 1}, white{1, 0.97f, 0.9f, 1}, amber{1, 0.55f, 0.05f, 1};

  // Driven by the controller: they come on as the car brakes, stands or reverses.
  for (float x : {-corner, corner}) {
    // The brake lens tops out at 0.77 and the tail lens starts at 0.76, so the extra 0.005 keeps
    // their overlapping faces from lying in one plane.
    lights.brakeLights.emplace_back(lamp(car, "BrakeLamp", {x, 0.74f, back - 0.005f}, {0.38f, 0.06f, 0.03f}, red, 1.6f));
    lights.reverseLights.emplace_back(
        lamp(car, "ReverseLamp", {x * 0.55f, 0.42f, back - 0.07f}, {0.16f, 0.08f, 0.03f}, white, 3));
  }

  // Switched by LightEffects.
  effects.FLM = glowing({0.9f, 0.9f, 0.85f, 1}, white, false);
  effects.TLM = glowing({0.5f, 0.05f, 0.05f, 1}, {0.7f, 0.05f, 0.03f, 1}, false);
  effects.RLM = glowing({0.85f, 0.85f, 0.85f, 1}, white, false);
  // Left and right have equal colours but separate materials, so one side can blink without the
  // other.
  effects.ILM = glowing({0.6f, 0.35f, 0.05f, 1}, amber, false);
  effects.IRM = glowing({0.6f, 0.35f, 0.05f, 1}, amber, false);
  // From here on `lamp` is this size and hides the function lamp(), so lamps built with that
  // function have to come before this line.
  const Vec3 lamp{0.4f, 0.12f, 0.03f}, small{0.14f, 0.1f, 0.03f};
  auto& head = lampGroup(car, "FrontLights", effects.FLM, {{-corner, 0.77f, front}, {corner, 0.77f, front}}, lamp);
  auto& beam = head.createChild("Beam");
  beam.transform().setLocalPosition({0, 0.8f, front + 3});
  pointLight(beam, white, 2.5f, 14);
  // After dark the lamps burn with the town's other cars' and throw their beam on the road.
  addHeadlamps(car, front, corner, 0.77f);
  lampGroup(car, "TailLights", effects.TLM, {{-corner, 0.82f, back}, {corner, 0.82f, back}}, lamp);
  // A high-mounted stop lamp at the top of the rear window.
  lampGroup(car, "BrakeLights", glowing(red, red, true), {{0, 1.33f, -1.115f}}, {0.5f, 0.05f, 0.02f});
  lampGroup(car, "ReverseLights", effects.RLM, {{-0.2f, 0.42f, back - 0.08f}, {0.2f, 0.42f, back - 0.08f}}, small);
  // An indicator is 0.14 wide, so its outer edge ends 0.01 inside the body's side: for a width of
  // 1.8, 0.82 + 0.07 = 0.89 against 0.9.
  const float side = look.width / 2 - 0.08f;
  lampGroup(car, "LeftIndicators", effects.ILM, {{-side, 0.62f, front}, {-side, 0.62f, back}}, small);
  lampGroup(car, "RightIndicators", effects.IRM, {{side, 0.62f, front}, {side, 0.62f, back}}, small);
}

}  // namespace content
