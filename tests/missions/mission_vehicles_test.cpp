// The mission vehicles: each stands on its wheels and drives under the AI car driver.
#include <functional>

#include "../traffic/TrafficFixture.h"
#include "content/missions/Ambulance.h"
#include "content/missions/MayorsCar.h"
#include "content/missions/Motorbike.h"
#include "content/missions/RobbersCar.h"
#include "content/missions/RobbersVan.h"
#include "content/missions/ShopWindow.h"
#include "content/missions/TerroristVan.h"
#include "engine/physics/WheelCollider.h"
#include "game/missions/RiderBalance.h"
#include "game/traffic/VehicleEngineSound.h"

namespace {

using engine::Vec3;
using game::AiCarDriver;

using Builder = std::function<engine::SceneObject&(engine::Scene&, const std::string&)>;

// Runs the same checks over a table of vehicle builders: standing on the wheels, driving a
// straight road and recovering from lying on one side. Two further tests take single entries of
// the table, one to break a shop window and one to push the motorbike. Vehicles that drive get a
// planner, a destination and a target speed through their AiCarDriver, and the tests then step the
// engine and record the extremes on the way.
struct Kind {
  const char* name;
  Builder build;
  int wheels;
};

// Order matters: the shop window test takes entry 1 as the stolen car and the push test takes
// entry 0 as the bike. Other tests pair their vehicles with these entries by index.
const Kind kKinds[] = {
    {"Motorbike", content::buildMotorbike, 2},       {"RobbersCar", content::buildRobbersCar, 4},
    {"RobbersVan", content::buildRobbersVan, 4},     {"TerroristVan", content::buildTerroristVan, 4},
    {"MayorsCar", content::buildMayorsCar, 4},       {"Ambulance", content::buildAmbulance, 4},
};

// A straight road along +z, its lane on x = 0.
class Straight final : public game::RoutePlanner {
 public:
  // Lays a point every 20 along z and then the destination itself. From z = -300 to -100 that
  // gives -300, -280 and so on to -120, then -100; the strict comparison keeps the end from
  // appearing twice. The start's x is ignored, so a vehicle off the lane is led back to x = 0.
  std::vector<game::RoutePoint> route(Vec3 from, Vec3 to) const override {
    std::vector<game::RoutePoint> out;
    for (float z = from.z; z < to.z; z += 20) out.push_back({{0, 0, z}, 13.9f, false});
    out.push_back({{0, 0, to.z}, 13.9f, false});
    return out;
  }
  std::optional<game::LanePose> randomLanePoint(std::mt19937&) const override { return std::nullopt; }
  std::optional<game::LanePose> nearestLanePoint(Vec3 p) const override { return game::LanePose{{0, 0, p.z}, engine::kForward}; }
  bool onRoad(Vec3 p) const override { return std::abs(p.x) < 4; }
};

struct MissionVehiclesTest : TrafficFixture {
  engine::SceneObject& vehicle(const Kind& k, Vec3 at, const std::string& tag = "Untagged") {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = k.build(s, tag);
      // Set down 0.05 above the given point, to drop onto its wheels, with no rotation and so
      // facing along the +z road.
      o.transform().setPositionAndRotation(at + Vec3(0, 0.05f, 0), engine::Quat(1, 0, 0, 0));
      return o;
    });
  }
};

TEST_F(MissionVehiclesTest, EachStandsOnItsWheelsWithItsTagDriverAndEngineNote) {
  ground("street", {200, 1, 200});
  // Six vehicles 30 apart stand at x = -75, -45, -15, 15, 45 and 75, clear of each other and well
  // inside ground that is 200 wide.
  float x = -75;
  std::vector<engine::SceneObject*> all;
  for (const Kind& k : kKinds) {
    all.push_back(&vehicle(k, {x, 0, 0}, "stolencar"));
    x += 30;
  }
  seconds(3);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const engine::SceneObject& o = *all[i];
    const Kind& k = kKinds[i];
    EXPECT_EQ(o.tag(), "stolencar") << k.name;
    EXPECT_NE(o.getComponent<AiCarDriver>(), nullptr) << k.name;
    EXPECT_NE(o.getComponent<game::VehicleEngineSound>(), nullptr) << k.name;
    const auto wheels = o.getComponentsInChildren<engine::WheelCollider>();
    EXPECT_EQ(int(wheels.size()), k.wheels) << k.name;
    for (const engine::WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded()) << k.name;
    // The y of the up vector is the cosine of the tilt, so 0.995 allows a little under 6 degrees.
    EXPECT_GT(o.transform().up().y, 0.995f) << k.name;
    EXPECT_LT(speed(const_cast<engine::SceneObject&>(o)), 0.05f) << k.name << ": without a route it stands";
  }
}

TEST_F(MissionVehiclesTest, EachDrivesToItsDestinationUprightAndInLane) {
  ground("street", {40, 1, 900});
  auto road = std::make_shared<Straight>();
  for (const Kind& k : kKinds) {
    auto& o = vehicle(k, {0, 0, -300}, "Untagged");
    auto& d = driver(o);
    d.planner = road;
    d.routeChoice = AiCarDriver::RouteChoice::Destination;
    d.destination = {0, 0, -100};
    d.targetSpeed = 30;
    float drift = 0, fastest = 0, lowestUp = 1;
    // The time limit keeps a stuck vehicle from hanging the test. The loop does not restart the
    // clock for each kind, so the 400 seconds cover all the runs together.
    while (!d.arrived() && now() < 400) {
      step();
      // The extremes are taken at every step, since a swerve or a lean halfway along would no
      // longer show at the destination. The lane lies on x = 0, so the absolute x is the drift
      // itself.
      drift = std::max(drift, std::abs(o.transform().position().x));
      fastest = std::max(fastest, speed(o));
      lowestUp = std::min(lowestUp, o.transform().up().y);
    }
    EXPECT_TRUE(d.arrived()) << k.name;
    EXPECT_NEAR(o.transform().position().z, -100.0f, 3.0f) << k.name;
    EXPECT_LT(drift, 0.3f) << k.name;
    // The target speed is in the game's display units while speed() is in metres per second, hence
    // the division. Reaching 90 percent of it is enough.
    EXPECT_GT(fastest, 30 / game::kSpeedUnitsPerMetrePerSecond * 0.9f) << k.name;
    EXPECT_GT(lowestUp, 0.99f) << k.name;
    // Cleared away, with a step for the removal to take effect, because the next kind is built on
    // the same spot.
    engine.destroy(o);
    step();
  }
}

TEST_F(MissionVehiclesTest, EachLaidOnItsSideIsBackOnItsWheelsSoonAfter) {
  ground("street", {200, 1, 200});
  float x = -75;
  std::vector<engine::SceneObject*> all;
  for (const Kind& k : kKinds) {
    all.push_back(&build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = k.build(s, "Untagged");
      // Rolled a quarter turn about its length, so up.y starts at about 0 and must climb above
      // 0.99, within about 8 degrees of upright.
      o.transform().setPositionAndRotation({x, 1.2f, 0}, engine::quatFromEuler({0, 0, 90}));
      return o;
    }));
    x += 30;
  }
  seconds(3);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_GT(all[i]->transform().up().y, 0.99f) << kKinds[i].name;
    for (const engine::WheelCollider* w : all[i]->getComponentsInChildren<engine::WheelCollider>())
      EXPECT_TRUE(w->isGrounded()) << kKinds[i].name;
  }
}

TEST_F(MissionVehiclesTest, TheStolenCarDrivingIntoTheShopWindowBreaksItsGlass) {
  ground("street", {40, 1, 400});
  engine::SceneObject& shop = build([](engine::Scene& s) -> engine::SceneObject& {
    auto& o = content::buildShopWindow(s);
    // The street on the window's +z side, the car coming from there.
    o.transform().setPositionAndRotation({0, 0, -40}, engine::quatFromEuler({0, 180, 0}));
    return o;
  });
  auto& car = vehicle(kKinds[1], {0, 0, -100}, "stolencar");
  auto& d = driver(car);
  d.planner = std::make_shared<Straight>();
  d.routeChoice = AiCarDriver::RouteChoice::Destination;
  // The window stands at z = -40, between the start at -100 and this point, so the car has to go
  // through the glass to arrive.
  d.destination = {0, 0, -30};
  d.targetSpeed = 30;
  engine::SceneObject* glass = shop.findChild("Glass");
  engine::SceneObject* shards = shop.findChild("BreakParticles");
  ASSERT_TRUE(glass && shards);
  // Shows that the glass does not break by itself or when the car is set down, 60 away from it.
  seconds(2);
  EXPECT_TRUE(glass->activeSelf()) << "whole before the car reaches it";
  double broke = -1;
  while (now() < 60 && broke < 0) {
    step();
    if (!glass->activeSelf()) broke = now();
  }
  ASSERT_GE(broke, 0) << "the car never broke the window";
  EXPECT_TRUE(shards->activeSelf());
  seconds(2.1);
  EXPECT_FALSE(shards->activeSelf()) << "the shards fly for two seconds";
  EXPECT_FALSE(glass->activeSelf()) << "and the window stays broken";
}

TEST_F(MissionVehiclesTest, TheBikeLeansNoFurtherThanAFewDegreesWhenPushedAndComesBackUpright) {
  ground("street", {60, 1, 60});
  auto& bike = vehicle(kKinds[0], {0, 0, 0});
  seconds(1);
  // A shove on the side, as from a car brushing past.
  rigidbody(bike).addForceAtPosition({2500, 0, 0}, bike.transform().position() + Vec3(0, 1.2f, 0), engine::ForceMode::Impulse);
  float most = 0;
  // The peak lean is kept over 100 steps, as the bike may already be upright again by the end. It
  // must pass 1 degree, or the push would have tested nothing.
  for (int i = 0; i < 100; ++i) {
    step();
    most = std::max(most, std::abs(bike.getComponent<game::RiderBalance>()->roll()));
  }
  EXPECT_GT(most, 1.0f) << "the shove tipped it";
  EXPECT_LT(most, 25.0f);
  seconds(2);
  EXPECT_LT(std::abs(bike.getComponent<game::RiderBalance>()->roll()), 1.0f);
}

}  // namespace
