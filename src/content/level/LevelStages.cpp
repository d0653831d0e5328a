#include "content/level/LevelStages.h"

#include <cmath>

#include "content/city/City.h"
#include "content/openworld/TownScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/level/CutsceneRig.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/LevelComponents.h"
#include "game/missions/CheckPoints.h"
#include "game/missions/stroymodelevelcomplete.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kEndSeconds = 7.0f;

std::shared_ptr<engine::Material> glow(engine::Color color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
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

// A glowing ring with a tall beam over a trigger volume that covers the junction.
engine::SceneObject& goalVolume(engine::SceneObject& parent, std::string name, Vec3 at, const char* tag,
                                engine::Color color, const engine::ClipPtr& chime) {
  auto& gate = parent.createChild(std::move(name));
  gate.setTag(tag);
  gate.transform().setPosition(at);
  auto& box = gate.addComponent<engine::BoxCollider>();
  box.setSize({14, 6, 14});
  box.setCenter({0, 3, 0});
  box.setTrigger(true);
  auto& sound = gate.addComponent<engine::AudioSource>();
  sound.setClip(chime);
  sound.setPlayOnAwake(false);
  sound.setOutputGroup("Vfx");
  part(gate, "Ring", {0, 0.6f, 0}, engine::meshes::cylinder(6.5f, 1.2f, 32),
       glow({color.r, color.g, color.b, 0.45f}));
  part(gate, "Beam", {0, 15, 0}, engine::meshes::cylinder(1.2f, 30, 16), glow({color.r, color.g, color.b, 0.3f}));
  gate.setActive(false);
  return gate;
}

void checkpointChain(engine::SceneObject& mission, const LevelSpec& level) {
  engine::ClipPtr chime;
  if (auto* audio = mission.engine().module<engine::AudioModule>()) chime = audio->clips().get("checkpoint");
  auto& chain = mission.createChild("CheckPoints");
  const int count = static_cast<int>(level.checkpoints.size());
  for (int i = 0; i < count; ++i) {
    const bool last = !level.hasFinish && i == count - 1;
    goalVolume(chain, "CheckPoint" + std::to_string(i + 1), level.checkpoints[i].position, last ? "LCP" : "CP",
               last ? engine::Color{1.0f, 0.8f, 0.1f, 1} : engine::Color{0.2f, 0.9f, 0.35f, 1}, chime);
  }
  if (level.hasFinish) {
    // The story's completion volume ends the chain: shown once the last checkpoint is passed.
    auto& finish = goalVolume(chain, "Finish", level.finish.position, "Untagged", {1.0f, 0.8f, 0.1f, 1}, chime);
    finish.addComponent<game::stroymodelevelcomplete>();
  }
  chain.addComponent<game::CheckPoints>();
}

// Euler angles (degrees) that look from `eye` toward `at`, continued from `previous` so that
// the animation turns the short way round.
Vec3 lookAngles(Vec3 eye, Vec3 at, Vec3 previous) {
  const Vec3 d = at - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  Vec3 e{-glm::degrees(std::atan2(d.y, std::max(flat, 1e-3f))), glm::degrees(std::atan2(d.x, d.z)), 0};
  while (e.y - previous.y > 180) e.y -= 360;
  while (e.y - previous.y < -180) e.y += 360;
  return e;
}

void animateEye(engine::SceneObject& eye, const std::vector<std::pair<float, std::pair<Vec3, Vec3>>>& keys,
                bool loop) {
  engine::AnimationClip clip;
  clip.name = "camera";
  clip.loop = loop;
  engine::AnimationTrack position{"", engine::AnimatedProperty::Position, {}};
  engine::AnimationTrack rotation{"", engine::AnimatedProperty::Rotation, {}};
  Vec3 previous{0.0f};
  for (const auto& [time, pose] : keys) {
    position.keys.push_back({time, pose.first});
    previous = lookAngles(pose.first, pose.second, previous);
    rotation.keys.push_back({time, previous});
  }
  clip.tracks = {position, rotation};
  auto& animation = eye.addComponent<engine::Animation>();
  animation.addClip(std::move(clip));
  animation.defaultClip = "camera";
}

void actor(engine::SceneObject& parent, const LevelActor& a) {
  auto& o = parent.createChild(a.kind);
  o.transform().setPosition(a.at.position);
  if (a.kind == "cones") {
    for (int i = 0; i < 5; ++i)
      part(o, "Cone", {float(i) * 1.6f - 3.2f, 0.45f, 0}, engine::meshes::cylinder(0.25f, 0.9f, 10),
           paint({1.0f, 0.45f, 0.05f, 1}));
  } else if (a.kind == "barrier") {
    part(o, "Bar", {0, 0.9f, 0}, engine::meshes::box({6, 0.35f, 0.2f}), paint({0.95f, 0.95f, 0.95f, 1}));
    part(o, "Stripe", {0, 0.9f, 0.11f}, engine::meshes::box({1.2f, 0.36f, 0.02f}), paint({0.85f, 0.1f, 0.1f, 1}));
    for (float x : {-2.6f, 2.6f}) part(o, "Leg", {x, 0.45f, 0}, engine::meshes::box({0.2f, 0.9f, 0.2f}), paint({0.3f, 0.3f, 0.32f, 1}));
  } else {  // patrolcar: a parked car's shape with its light bar lit
    part(o, "Body", {0, 0.75f, 0}, engine::meshes::box({1.9f, 0.9f, 4.5f}), paint({0.1f, 0.15f, 0.35f, 1}));
    part(o, "Cabin", {0, 1.45f, -0.2f}, engine::meshes::box({1.7f, 0.6f, 2.4f}), paint({0.85f, 0.88f, 0.92f, 1}));
    part(o, "Red", {-0.4f, 1.85f, -0.2f}, engine::meshes::box({0.6f, 0.18f, 0.3f}), glow({1, 0.1f, 0.1f, 1}));
    part(o, "Blue", {0.4f, 1.85f, -0.2f}, engine::meshes::box({0.6f, 0.18f, 0.3f}), glow({0.1f, 0.3f, 1, 1}));
  }
}

engine::SceneObject& introCutscene(engine::Scene& scene, const LevelSpec& level, int index) {
  auto& intro = scene.createObject("Intro" + std::to_string(index + 1));
  auto& eye = intro.createChild("Eye");
  std::vector<std::pair<float, std::pair<Vec3, Vec3>>> keys;
  for (const CameraKey& k : level.introKeys) keys.push_back({k.time, {k.eye.position, k.look.position}});
  animateEye(eye, keys, false);
  for (const LevelActor& a : level.actors) actor(intro, a);
  auto& rig = intro.addComponent<game::CutsceneRig>();
  rig.eye = eye;
  rig.introSeconds = level.introSeconds;
  intro.setActive(false);
  return intro;
}

// Around the car where it stopped: a ring of cones and a flashing beacon.
engine::SceneObject& endCutscene(engine::Scene& scene, int index) {
  auto& end = scene.createObject("End" + std::to_string(index + 1));
  for (int i = 0; i < 6; ++i) {
    const float a = float(i) / 6 * 6.2832f;
    part(end, "Cone", {5.5f * std::sin(a), 0.45f, 5.5f * std::cos(a)}, engine::meshes::cylinder(0.25f, 0.9f, 10),
         paint({1.0f, 0.45f, 0.05f, 1}));
  }
  end.addComponent<game::CutsceneRig>().onPlayer = true;
  end.setActive(false);
  return end;
}

}  // namespace

engine::SceneObject& buildEndRig(engine::Scene& scene, const std::string& kind, const std::string& name) {
  auto& rig = scene.createObject(name);
  auto& eye = rig.createChild("Eye");
  std::vector<std::pair<float, std::pair<Vec3, Vec3>>> keys;
  const Vec3 car{0, 1, 0};
  if (kind == "crane") {
    keys = {{0, {{-4, 2, -8}, car}}, {kEndSeconds, {{-2, 18, -14}, car}}};
  } else if (kind == "sweep") {
    keys = {{0, {{10, 2.5f, 6}, car}}, {kEndSeconds * 0.5f, {{0, 3, 11}, car}}, {kEndSeconds, {{-10, 2.5f, 6}, car}}};
  } else {  // orbit
    for (int i = 0; i <= 8; ++i) {
      const float a = float(i) / 8 * 6.2832f;
      keys.push_back({kEndSeconds * float(i) / 8, {{9 * std::sin(a), 3.5f, -9 * std::cos(a)}, car}});
    }
  }
  animateEye(eye, keys, false);
  // Keys are relative to the rig, which takes the car's place when it is switched on.
  auto& r = rig.addComponent<game::CutsceneRig>();
  r.eye = eye;
  r.onPlayer = true;
  rig.setActive(false);
  return rig;
}

void buildLevelStage(engine::Scene& scene, const City& city, const LevelSpec& level, int index,
                     game::GameplaylevelManager& manager) {
  auto& mission = scene.createObject("Mission" + std::to_string(index + 1));
  auto& setup = mission.addComponent<game::LevelComponents>();
  setup.task = &scene.engine().channels().get<std::string>("LevelTask");
  setup.taskText = level.task;
  setup.instruction = &scene.engine().channels().get<std::string>("LevelInstruction");
  setup.instructionText = level.instruction;
  checkpointChain(mission, level);
  if (level.endRig != "orbit") {
    auto& rig = buildEndRig(scene, level.endRig, "EndRig" + std::to_string(index + 1));
    setup.finalAnimationPresent = true;
    setup.finalAnimation = rig;
  }
  mission.setActive(false);
  manager.AllmissionsPrefabs.emplace_back(mission);

  auto& spawn = scene.createObject("Spawn" + std::to_string(index + 1));
  placeOnNearestLane(spawn, city, level.spawn.position);
  manager.AllSpawanPoints.emplace_back(spawn);
  manager.AllCutscenes.emplace_back(introCutscene(scene, level, index));
  manager.AllEndCutscenes.emplace_back(endCutscene(scene, index));
}

}  // namespace content
