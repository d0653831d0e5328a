/*
 * Gathers the state of the engine and the game into one JSON object and returns it as text.
 * stateReport() fills the top-level keys, and the helpers above it each build one part. What does
 * not exist at the moment, such as a level in the menu, a goal or a player's car, is reported as
 * null, while empty lists stay empty arrays, so a reader finds the same top-level keys in each
 * report.
 */
#include "app/StateReport.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/AdsReport.h"
#include "app/MissionReport.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdsManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/car/VehicleControl.h"
#include "game/level/PlaySceneManager.h"
#include "game/shell/ModeId.h"

namespace app {

namespace {

using nlohmann::json;

// Floats keep their shortest decimal form and always show a decimal point.
json floatValue(float f) {
  // Widening a float directly would show its binary error: 0.1f would print as
  // 0.10000000149011612. Written as the shortest text that gives the same float, "0.1", and read
  // back as a double, it prints as 0.1.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return json(std::stod(std::string(buf, end)));
}

json settingsJson(const engine::SettingsStore& store) {
  json out = json::object();
  // Integers stay integers and floats go through floatValue(), so a stored float 3 shows as 3.0
  // and can be told from an integer 3.
  for (const auto& [key, value] : store.all()) {
    if (auto* i = std::get_if<std::int32_t>(&value)) out[key] = *i;
    if (auto* f = std::get_if<float>(&value)) out[key] = floatValue(*f);
    if (auto* s = std::get_if<std::string>(&value)) out[key] = *s;
  }
  return out;
}

// Frame times are sums of 1/60; a microsecond grid keeps the report readable.
double seconds(double t) { return std::round(t * 1e6) / 1e6; }

// Looked up by build index, so the order must match the scenes' indices, and the limit of 5 in
// stateReport() must match the length.
const char* kSceneNames[] = {"splash", "menu", "openworld", "arcade", "story"};

// The garage index of the car a play scene drives: its place among the scene's police cars.
json garageIndex(const engine::SceneObject& car) {
  // Without a play scene there is no garage to count in, and the index is null; the same goes for
  // a car that is not in the list.
  const game::PlaySceneManager* manager = game::PlaySceneManager::current();
  if (!manager) return nullptr;
  for (std::size_t i = 0; i < manager->AllPoliceCars.size(); ++i)
    if (manager->AllPoliceCars[i].get() == &car) return static_cast<int>(i);
  return nullptr;
}

// The car the player drives: the one tagged "Player" that carries a controller.
json carJson(engine::Engine& engine) {
  // Other objects may carry the tag as well; the first one with a VehicleControl is reported.
  for (engine::SceneObject* o : engine.scenes().findAllWithTag("Player")) {
    auto* car = o->getComponent<game::VehicleControl>();
    if (!car) continue;
    const engine::Vec3 p = o->transform().position();
    const engine::Vec3 r = o->transform().eulerAngles();
    // A car without a rigid body is still reported, with a drag of 0.
    const auto* body = o->getComponent<engine::Rigidbody>();
    return {{"index", garageIndex(*o)},
            {"name", o->name()},
            {"position", {p.x, p.y, p.z}},
            {"rotation", {r.x, r.y, r.z}},
            {"speed", car->speed},
            {"gear", car->currentGear},
            {"drag", body ? body->drag() : 0.0f}};
  }
  return nullptr;
}

// Every visible text by its object's path.
json textsJson(engine::Engine& engine, const std::vector<std::string>& visible) {
  // Starts as an object so that a screen without texts gives {} and not null.
  json texts = json::object();
  for (const std::string& path : visible)
    if (engine::SceneObject* o = engine.scenes().findByPath(path, false))
      if (auto* text = o->getComponent<engine::Text>()) texts[path] = text->text;
  return texts;
}

const char* modeName(game::ModeId mode) {
  switch (mode) {
    case game::ModeId::StoryMode: return "story";
    case game::ModeId::ArcadeMode: return "arcade";
    case game::ModeId::OpenWorld: return "openworld";
  }
  // Reached only by a value outside the enumerators; having no default case lets the compiler warn
  // when a new mode is not handled.
  return "story";
}

// Where the pointer, the route line and the minimap lead: the active object tagged
// "TP_Point", or none.
json goalJson(engine::Engine& engine) {
  engine::SceneObject* goal = engine.scenes().findWithTag("TP_Point");
  if (!goal) return nullptr;
  const engine::Vec3 p = goal->transform().position();
  return {p.x, p.y, p.z};
}

// The level (or open-world task) being played: its mode, index, phase, countdown and goal.
json levelJson(engine::Engine& engine) {
  const game::PlaySceneManager* manager = game::PlaySceneManager::current();
  if (!manager) return nullptr;
  // A negative timer means there is no countdown and becomes null; a countdown that has reached 0
  // is still shown, as 0.0.
  const float timer = manager->timerSeconds();
  // A pause hides the phase beneath it: while paused, "phase" says only "paused".
  return {{"mode", modeName(game::ModeSelected)},
          {"index", manager->levelIndex()},
          {"phase", manager->paused() ? "paused" : game::playPhaseName(manager->phase())},
          {"timer", timer >= 0 ? json(floatValue(timer)) : json(nullptr)},
          {"goal", goalJson(engine)},
          {"meters", metersJson(engine)}};
}

}  // namespace

std::string stateReport(engine::Engine& engine) {
  json state;
  const auto& t = engine.time();
  state["frame"] = t.frameCount();
  state["time"] = seconds(t.time());
  state["unscaledTime"] = seconds(t.unscaledTime());
  state["timeScale"] = floatValue(t.timeScale());
  if (engine::Scene* scene = engine.scenes().activeScene()) {
    const int index = scene->buildIndex();
    // A scene with an index outside the table, such as -1, is reported under its own name.
    const bool built = index >= 0 && index < 5;
    state["scene"] = {{"index", index}, {"name", built ? kSceneNames[index] : scene->name()}};
  } else {
    state["scene"] = nullptr;
  }
  state["settings"] = settingsJson(engine.settings());
  // The same list feeds "visible" and "texts", so each path in "texts" is also in "visible".
  // Without a UI module both are empty.
  std::vector<std::string> paths;
  if (auto* ui = engine.module<engine::UiModule>()) paths = ui->visiblePaths();
  state["visible"] = paths;
  state["texts"] = textsJson(engine, paths);
  state["level"] = levelJson(engine);
  // Made as arrays up front, so they are reported as [] while there is no ads manager.
  json logEvents = json::array(), adCalls = json::array();
  if (auto* ads = game::AdsManager::GetInstance()) {
    for (auto& e : ads->loggedEvents()) logEvents.push_back(e);
    for (auto& c : ads->calls()) adCalls.push_back(c);
  }
  state["logEvents"] = logEvents;
  state["analyticsEvents"] = analyticsEventsJson(engine);
  state["ads"] = adsJson(engine);
  state["adCalls"] = adCalls;
  state["car"] = carJson(engine);
  state["actors"] = actorsJson(engine);
  state["cameras"] = camerasJson(engine);
  state["listeners"] = listenersJson(engine);
  // dump() without an indent puts everything on one line and escapes line breaks inside strings,
  // so a report is exactly one line. Keys come out in alphabetical order, not in the order set
  // above.
  return state.dump();
}

}  // namespace app
