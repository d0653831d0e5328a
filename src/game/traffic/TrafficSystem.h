#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "game/shell/ObjectTemplate.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/RoutePlanner.h"

namespace game {

// The town's traffic: spawns its cars as children of its object, each with an AiCarDriver on
// a cruise and a VehicleEngineSound, so that the scene switches the whole group on and off
// with this object. Puts back on the road, out of the player's sight, any car that has stood
// still while it wants to move, lies overturned, or has left the road for too long.
class TrafficSystem : public engine::Component {
 public:
  // Physics layer of the traffic cars.
  static constexpr int kTrafficLayer = 9;

  std::shared_ptr<const RoutePlanner> planner;
  // Car i is made by carModels[i % size]: each fills an empty object with a drivable car
  // (body, colliders, wheel colliders) whose origin is on the ground between its wheels.
  std::vector<ObjectTemplate> carModels;
  int carCount = 24;
  std::uint32_t seed = 1;
  float minCruiseSpeed = 30;  // speed units
  float maxCruiseSpeed = 45;
  int obstacleMask = engine::kAllLayers;  // what the drivers look out for ahead

  float spawnClearance = 80;  // metres from the player
  float spawnSpacing = 40;    // metres between the cars
  // The player sees what is nearer than nearSight, or within sightAngle of its heading and
  // nearer than farSight.
  float nearSight = 40;
  float farSight = 180;
  float sightAngle = 75;  // degrees either side
  // Farther than this from the player and out of its sight, a car follows its lane without
  // wheel physics (see AiCarDriver::setLaneFollowing); a little nearer it drives on its wheels.
  float physicsRange = 220;

  float stuckSpeed = 1;       // m/s
  float stuckSeconds = 5;
  float overturnedSeconds = 2;
  float offRoadSeconds = 3;

  engine::Ref<engine::SceneObject> player;  // found by its "Player" tag when not set

  const std::vector<engine::Ref<AiCarDriver>>& cars() const { return cars_; }
  int recoveries() const { return recoveries_; }
  bool inPlayerSight(engine::Vec3 position);
  // Puts the car upright at rest on the nearest free lane point out of the player's sight.
  // False when no such point was found.
  bool recover(AiCarDriver& car);

  void onStart() override;
  void onFixedUpdate() override;

 private:
  struct Watch {
    float slow = 0, overturned = 0, offRoad = 0;
  };

  void spawn();
  std::optional<LanePose> spawnPoint(const std::vector<engine::Vec3>& taken);
  std::optional<LanePose> recoveryPoint(const AiCarDriver& car);
  bool clear(engine::Vec3 position, const AiCarDriver* except);
  engine::SceneObject* playerObject();
  void watch(AiCarDriver& car, Watch& w, bool checkRoad, float dt);
  void chooseDetail(AiCarDriver& car);

  std::vector<engine::Ref<AiCarDriver>> cars_;
  std::vector<Watch> watches_;
  std::mt19937 rng_;
  int recoveries_ = 0;
  int step_ = 0;
  float playerLookupAt_ = 0;  // time of the next search for the player by tag
};

}  // namespace game
