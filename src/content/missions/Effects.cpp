/*
 * Turns short rows of numbers into the missions' particle effects. Each effect fills an Emitter,
 * and emitter() adds a particle system to an object and copies the values over. Fire and blast are
 * layered: the further emitters sit on child objects, so they follow the first one's place and
 * upward turn.
 */
#include "content/missions/Effects.h"

#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

// What differs between the effects; everything else is the particle system's default.
struct Emitter {
  engine::Color color;
  // Filled by position, so two swapped values still compile. Negative gravity lets particles drift
  // up, positive pulls them down.
  float rate, size, speed, lifetime, gravity, cone;
  bool looping = true;
  float duration = 5;
  // Looping effects need room for rate times lifetime: smoke holds about 14 * 7 = 98.
  int maxParticles = 400;
};

engine::ParticleSystem& emitter(engine::SceneObject& o, const Emitter& e, std::uint32_t seed) {
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.startColor = e.color;
  p.emissionRate = e.rate;
  p.startSize = e.size;
  p.startSpeed = e.speed;
  p.lifetime = e.lifetime;
  p.gravity = e.gravity;
  p.coneAngle = e.cone;
  p.looping = e.looping;
  p.duration = e.duration;
  p.maxParticles = e.maxParticles;
  p.seed = seed;
  return p;
}

// Emitters fire along their forward; these point it up.
engine::SceneObject& upward(engine::Scene& scene, const char* name, engine::SceneObject* parent) {
  auto& o = scene.createObject(name, parent);
  o.transform().setLocalEulerAngles({-90, 0, 0});
  return o;
}

}  // namespace

engine::SceneObject& buildSmoke(engine::Scene& scene, engine::SceneObject* parent) {
  auto& o = upward(scene, "Smoke", parent);
  emitter(o, {{0.35f, 0.35f, 0.37f, 0.7f}, 14, 3.5f, 3.0f, 7.0f, -0.03f, 14}, 11);
  return o;
}

engine::SceneObject& buildFire(engine::Scene& scene, engine::SceneObject* parent) {
  auto& o = upward(scene, "Fire", parent);
  emitter(o, {{1.0f, 0.5f, 0.08f, 0.9f}, 40, 1.6f, 2.2f, 0.9f, -0.05f, 25, true, 5, 80}, 51);
  // Made without upward(), since the parent is already turned and a second turn would tip it over.
  auto& core = scene.createObject("FireCore", &o);
  emitter(core, {{1.0f, 0.85f, 0.3f, 1}, 30, 1.0f, 1.6f, 0.6f, -0.05f, 18, true, 5, 60}, 52);
  return o;
}

engine::SceneObject& buildBlast(engine::Scene& scene, engine::SceneObject* parent) {
  auto& o = upward(scene, "Blast", parent);
  emitter(o, {{1.0f, 0.55f, 0.1f, 1}, 900, 3.0f, 9.0f, 1.0f, 0.3f, 80, false, 0.25f}, 21);
  auto& flame = scene.createObject("Flame", &o);
  emitter(flame, {{1.0f, 0.9f, 0.35f, 1}, 500, 2.0f, 8.0f, 0.7f, 0.0f, 60, false, 0.2f}, 22);
  auto& soot = scene.createObject("Soot", &o);
  // The last puffs live 3.5 s after emission stops at 0.5 s, so the soot outlasts the flames.
  emitter(soot, {{0.22f, 0.2f, 0.19f, 0.5f}, 120, 3.5f, 4.0f, 3.5f, -0.08f, 50, false, 0.5f}, 23);
  return o;
}

void addSparks(engine::SceneObject& o) {
  // About 600 * 0.1 = 60 sparks, under the cap of 80.
  emitter(o, {{1.0f, 0.9f, 0.55f, 1}, 600, 0.08f, 7.0f, 0.6f, 1.0f, 180, false, 0.1f, 80}, 41);
}

engine::SceneObject& buildGlassShards(engine::Scene& scene, engine::SceneObject* parent) {
  auto& o = scene.createObject("GlassShards", parent);
  emitter(o, {{0.85f, 0.95f, 1.0f, 0.95f}, 1500, 0.22f, 6.0f, 1.8f, 1.0f, 55, false, 0.15f}, 31);
  return o;
}

}  // namespace content
