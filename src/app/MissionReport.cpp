/*
 * Describes the state of the missions in the loaded scene as JSON. The meters, actors and
 * listeners are found by walking the scene objects and asking each for certain components, then
 * reading the fields of the scripts found; the cameras come from the current mission host instead.
 * Each call walks afresh and keeps nothing, so a result is a snapshot of that moment. Missing
 * objects become null, false or no entry at all.
 */
#include "app/MissionReport.h"

#include <set>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/missions/BIKERSCRIPT.h"
#include "game/missions/MissionHost.h"
#include "game/missions/Pooling.h"
#include "game/missions/bustedscript.h"
#include "game/missions/drivenearcar.h"
#include "game/missions/planedestruction.h"
#include "game/missions/turnoffanimatedobjects.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/TrafficSystem.h"

namespace app {

namespace {

using nlohmann::json;

// Plain numbers in braces become a JSON array; only a list of pairs that start with a string
// becomes an object.
json vec3(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// Both references in the meter may be empty. Without a bar, "fill" and "colour" are null, and
// without a panel "shown" is false, but the entry is still made.
json meterJson(const char* kind, const engine::SceneObject& owner, const game::MissionMeter& meter) {
  const engine::Image* bar = meter.bar.get();
  const engine::SceneObject* panel = meter.panel.get();
  json colour = nullptr;
  if (bar) colour = {bar->color.r, bar->color.g, bar->color.b, bar->color.a};
  return {{"kind", kind},
          {"owner", owner.name()},
          {"fill", bar ? json(bar->fillAmount) : json(nullptr)},
          {"colour", colour},
          {"shown", panel && panel->activeInHierarchy()}};
}

// Collects actors once each, in the order they are met: those of the running mission, whose
// parent is shown (the other levels' missions stand hidden in the scene).
class ActorList {
 public:
  void add(const engine::SceneObject* o, const char* role) {
    if (!o) return;
    const engine::SceneObject* parent = o->transform().parent();
    // The parent is tested, not the object, so an actor switched off under a shown parent is still
    // listed, with "active" false. An object without a parent passes.
    if (parent && !parent->activeInHierarchy()) return;
    // The first role given to an object stays: one met as a "vehicle" is not listed again as an
    // "ambulance". This comes after the parent test, so an object turned away there is not marked
    // as seen.
    if (!seen_.insert(o).second) return;
    list_.push_back({{"name", o->name()},
                     {"role", role},
                     {"position", vec3(o->transform().position())},
                     {"active", o->activeInHierarchy()}});
  }
  // Moves the list out, so call it once, after the last add.
  json take() { return std::move(list_); }

 private:
  std::set<const engine::SceneObject*> seen_;
  json list_ = json::array();
};

json cameraJson(const engine::Ref<engine::SceneObject>& holder) {
  const engine::SceneObject* o = holder.get();
  if (!o) return nullptr;
  const auto* camera = o->getComponent<engine::Camera>();
  // A camera on the holder itself wins over one on its children.
  if (!camera) camera = o->getComponentInChildren<engine::Camera>();
  if (!camera) return nullptr;
  return {{"far", camera->farClip}, {"active", camera->isActiveAndEnabled()}};
}

}  // namespace

json metersJson(engine::Engine& engine) {
  json meters = json::array();
  engine.scenes().forEachObject([&](engine::SceneObject& o) {
    // Scripts that are off are skipped. The three tests are separate, so an object carrying two of
    // these scripts gives two entries.
    if (auto* arrest = o.getComponent<game::BIKERSCRIPT>(); arrest && arrest->isActiveAndEnabled())
      meters.push_back(meterJson("busted", o, {arrest->Bustedhealthbar, arrest->meterpanel}));
    if (auto* arrest = o.getComponent<game::bustedscript>(); arrest && arrest->isActiveAndEnabled())
      meters.push_back(meterJson("busted", o, {arrest->Bustedhealthbar, arrest->meterpanel}));
    if (auto* escort = o.getComponent<game::drivenearcar>(); escort && escort->isActiveAndEnabled())
      meters.push_back(meterJson("security", o, {escort->Securelevel, escort->meterpanel}));
  });
  return meters;
}

json actorsJson(engine::Engine& engine) {
  ActorList actors;
  engine.scenes().forEachObject([&](engine::SceneObject& o) {
    // The town's traffic is no mission's.
    if (o.getComponent<game::AiCarDriver>() && !o.getComponentInParent<game::TrafficSystem>())
      actors.add(&o, "vehicle");
    // Actors reached through a script's field are listed where the script is met, which may be
    // before or after their own place in the scene.
    if (auto* handOver = o.getComponent<game::turnoffanimatedobjects>()) actors.add(handOver->AnimatedBody.get(), "animated");
    if (auto* plane = o.getComponent<game::planedestruction>()) {
      actors.add(&o, "plane");
      actors.add(plane->smoke_effects.get(), "smoke");
      actors.add(plane->mediacalteam1.get(), "medics");
      for (const auto& ambulance : plane->ambulances) actors.add(ambulance.get(), "ambulance");
      actors.add(plane->Destroyedaeroplane.get(), "wreck");
      actors.add(plane->newaeroplane.get(), "newPlane");
      actors.add(plane->blast.get(), "blast");
    }
    if (auto* pool = o.getComponent<game::Pooling>()) {
      // Copies in use come before the spare ones, and both get the same role; "active" tells which
      // are shown.
      for (const auto& copy : pool->_activeObjects) actors.add(copy.get(), "pooled");
      for (const auto& copy : pool->_availableObjects) actors.add(copy.get(), "pooled");
    }
  });
  return actors.take();
}

json camerasJson(engine::Engine& engine) {
  const game::MissionHost* manager = game::MissionHost::current();
  // Without a mission host the whole result is null; with one, either camera can be null by
  // itself.
  if (!manager) return nullptr;
  return {{"main", cameraJson(manager->MainCamera)}, {"cutscene", cameraJson(manager->CutsceneCamera)}};
}

json listenersJson(engine::Engine& engine) {
  json on = json::array();
  engine.scenes().forEachObject([&](engine::SceneObject& o) {
    // An object with two listeners on has its path listed twice, so doubled listeners show up in
    // the report.
    for (auto* listener : o.getComponents<engine::AudioListener>())
      if (listener->isActiveAndEnabled()) on.push_back(o.path());
  });
  return on;
}

}  // namespace app
