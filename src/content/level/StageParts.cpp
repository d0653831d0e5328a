/*
 * Makes materials, mesh parts, goal gates and camera moves out of engine components. A gate is put
 * together from a trigger box, a chime and two glowing parts, and is handed back switched off, so
 * its caller decides when it appears. Camera keys go one by one through lookAngles, each
 * continuing from the angles of the key before it, and end up as a single clip on the eye.
 */
#include "content/level/StageParts.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Vec3;

namespace {

// Euler angles (degrees) that look from `eye` toward `at`, continued from `previous` so that
// the animation turns the short way round.
Vec3 lookAngles(Vec3 eye, Vec3 at, Vec3 previous) {
  const Vec3 d = at - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  // A point above the eye gives a negative pitch, hence the minus. Yaw is then brought within 180
  // degrees of the previous key's: after 170, a raw -170 becomes 190, a turn of 20 degrees instead
  // of 340.
  Vec3 e{-glm::degrees(std::atan2(d.y, std::max(flat, 1e-3f))), glm::degrees(std::atan2(d.x, d.z)), 0};
  while (e.y - previous.y > 180) e.y -= 360;
  while (e.y - previous.y < -180) e.y += 360;
  return e;
}

}  // namespace

std::shared_ptr<engine::Material> glow(engine::Color color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  // Emission gets alpha 1 whatever the colour's own alpha, so the 0.45 of a gate's ring reaches
  // only the base colour.
  m->emissionColor = {color.r, color.g, color.b, 1};
  m->emission = true;
  return m;
}

std::shared_ptr<engine::Material> paint(engine::Color color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  return m;
}

void part(engine::SceneObject& parent, const char* name, Vec3 at, std::shared_ptr<const engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
  auto& o = parent.createChild(name);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::move(material);
}

engine::SceneObject& goalVolume(engine::SceneObject& parent, std::string name, Vec3 at, const char* tag,
                                engine::Color color, const engine::ClipPtr& chime) {
  auto& gate = parent.createChild(std::move(name));
  gate.setTag(tag);
  gate.transform().setPosition(at);
  auto& box = gate.addComponent<engine::BoxCollider>();
  // Centred 3 up with a height of 6, the box stands on the gate's origin and reaches 7 to each
  // side.
  box.setSize({14, 6, 14});
  box.setCenter({0, 3, 0});
  box.setTrigger(true);
  auto& sound = gate.addComponent<engine::AudioSource>();
  sound.setClip(chime);
  sound.setPlayOnAwake(false);
  sound.setOutputGroup("Vfx");
  // The heights 0.6 here and 15 for the beam are half the 1.2 and 30 given to the cylinders;
  // change each pair together.
  part(gate, "Ring", {0, 0.6f, 0}, engine::meshes::cylinder(6.5f, 1.2f, 32),
       glow({color.r, color.g, color.b, 0.45f}));
  part(gate, "Beam", {0, 15, 0}, engine::meshes::cylinder(1.2f, 30, 16), glow({color.r, color.g, color.b, 0.3f}));
  gate.setActive(false);
  return gate;
}

void animateEye(engine::SceneObject& eye, const EyeKeys& keys, bool loop) {
  engine::AnimationClip clip;
  clip.name = "camera";
  clip.loop = loop;
  engine::AnimationTrack position{"", engine::AnimatedProperty::Position, {}};
  engine::AnimationTrack rotation{"", engine::AnimatedProperty::Rotation, {}};
  // Angles carry over from key to key, so keys belong in time order with less than half a turn
  // between neighbours. A full orbit ends 360 degrees from its start instead of unwinding.
  Vec3 previous{0.0f};
  for (const auto& [time, pose] : keys) {
    position.keys.push_back({time, pose.first});
    previous = lookAngles(pose.first, pose.second, previous);
    rotation.keys.push_back({time, previous});
  }
  clip.tracks = {position, rotation};
  auto& animation = eye.addComponent<engine::Animation>();
  animation.addClip(std::move(clip));
  // Has to match the clip name set above.
  animation.defaultClip = "camera";
}

}  // namespace content
