#pragma once
#include <memory>

#include "content/city/TimeOfDay.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace content {

// Carried by the city's root object: the scene's time of day. It sets the sky, the haze, the
// sun and the ambient light, and the strength of the town's glow (the street lamps' heads and
// pools of light, the lit windows, the market's lanterns, every car's headlamps and beam), which
// is black, and so not drawn at all, by day.
//
// The scene opens at the time of day of the level it plays (or the task it offers first); a
// change after that (the open world's next task) comes on over kTurnSeconds, as the evening
// falls or the morning comes.
class TownLighting : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 8.0f;

  engine::Ref<engine::Light> sun;
  // Shared by every glow of the town (the meshes' vertex colours tint each kind): white times
  // the lamps' strength, black by day.
  std::shared_ptr<engine::Material> glow = glowMaterial();

  // The time of day the scene opens at, there at once.
  void startAt(TimeOfDay time);
  // Turns to `time` over kTurnSeconds (nothing changes when it is that time already).
  void setTimeOfDay(TimeOfDay time);
  TimeOfDay timeOfDay() const { return time_; }
  // The light the town has now (part of the way while it turns).
  const TownLight& light() const { return light_; }
  bool turning() const { return progress_ < 1.0f; }
  // While a camera shows a room indoors (the station's news room), the scene is lit as by day:
  // the room has lamps of its own, whatever the hour outside.
  void lightIndoors(bool indoors);

  // The lighting of the scene's town; null in a scene without one (the garage).
  static TownLighting* of(engine::Engine& engine);

  void onStart() override;
  void onUpdate() override;

 private:
  static std::shared_ptr<engine::Material> glowMaterial();
  // Puts the light it has now on the scene.
  void show();

  TimeOfDay time_ = TimeOfDay::Day;
  TownLight from_ = townLightAt(TimeOfDay::Day), light_ = from_;
  float progress_ = 1.0f;  // of the turn from `from_` to the time of day's light
  bool indoors_ = false;
};

// On the camera of a room indoors: lights the scene as by day while that camera shows.
class IndoorLamps : public engine::Component {
 public:
  engine::Ref<TownLighting> town;

  void onEnable() override;
  void onDisable() override;
};

// A car's headlamps after dark, lit with the town's glow (see citymesh::headlamps for
// the measures); nothing in a scene without a town.
void addHeadlamps(engine::SceneObject& car, float frontZ, float lampX, float lampY);

}  // namespace content
