// The AI driver on a straight test road and across the town.
#include <algorithm>
#include <iostream>

#include "TrafficFixture.h"
#include "engine/physics/WheelCollider.h"

namespace {

using engine::Vec3;
using game::AiCarDriver;
using game::kSpeedUnitsPerMetrePerSecond;

// One straight road along +z: its northbound lane 2 m right of x = 0.
class StraightRoad final : public game::RoutePlanner {
 public:
  static constexpr float kLaneX = 2.0f;
  static constexpr float kLength = 2000.0f;
  static constexpr float kLimit = 13.9f;

  // The road is one-way: both ends are clamped to the road, and a goal level with or behind the
  // start gives an empty route. From z = 10 to 150 the points are 10, 30, 50 and so on to 130,
  // then 150 itself.
  std::vector<game::RoutePoint> route(Vec3 from, Vec3 to) const override {
    std::vector<game::RoutePoint> out;
    const float start = std::clamp(from.z, 0.0f, kLength), end = std::clamp(to.z, 0.0f, kLength);
    if (end <= start) return out;
    // The strict comparison keeps a goal that falls on a 20 m step from being added twice, as the
    // line after the loop adds it in every case.
    for (float z = start; z < end; z += 20.0f) out.push_back({{kLaneX, 0.0f, z}, kLimit, false});
    out.push_back({{kLaneX, 0.0f, end}, kLimit, false});
    return out;
  }
  std::optional<game::LanePose> randomLanePoint(std::mt19937& rng) const override {
    return game::LanePose{{kLaneX, 0.0f, game::unitDraw(rng) * kLength}, engine::kForward};
  }
  std::optional<game::LanePose> nearestLanePoint(Vec3 p) const override {
    return game::LanePose{{kLaneX, 0.0f, std::clamp(p.z, 0.0f, kLength)}, engine::kForward};
  }
  // Open for 4 m on both sides of x = 0, so a car in the lane has 2 m to its right before it
  // counts as off the road.
  bool onRoad(Vec3 p) const override { return std::abs(p.x) <= 4.0f && p.z >= 0.0f && p.z <= kLength; }
};

struct StraightRoadTest : TrafficFixture {
  std::shared_ptr<StraightRoad> road = std::make_shared<StraightRoad>();

  void SetUp() override {
    TrafficFixture::SetUp();
    ground("street", {40, 1, 4200});
  }

  // A car in the lane at `z` driving to `to` at `speedUnits`.
  engine::SceneObject& driving(float z, float to, float speedUnits) {
    // The driver is set to Destination, so the goal and the speed below are what it plans and
    // drives by until a test changes its route choice.
    auto& o = car({StraightRoad::kLaneX, 0, z}, engine::kForward, road, AiCarDriver::RouteChoice::Destination);
    driver(o).destination = {StraightRoad::kLaneX, 0, to};
    driver(o).targetSpeed = speedUnits;
    return o;
  }
};

// The first two targets are expected to be held as asked, converted from speed units to m/s. The
// third is expected to end at the lane's 13.9 m/s, as the lower of target and limit wins.
TEST_F(StraightRoadTest, HoldsItsLaneAtTheTargetSpeedCappedByTheLaneLimit) {
  struct Case {
    float target;    // speed units
    float expected;  // m/s
  } cases[] = {{20, 20 / kSpeedUnitsPerMetrePerSecond}, {32, 32 / kSpeedUnitsPerMetrePerSecond}, {80, StraightRoad::kLimit}};
  for (const Case& c : cases) {
    auto& o = driving(10, 1900, c.target);
    // The start from rest must be over before measuring begins, or the slowest speed would be that
    // of a car still accelerating.
    seconds(15);
    float drift = 0, slowest = 1e9f, fastest = 0;
    for (int i = 0; i < 250; ++i) {
      step();
      drift = std::max(drift, std::abs(o.transform().position().x - StraightRoad::kLaneX));
      slowest = std::min(slowest, speed(o));
      fastest = std::max(fastest, speed(o));
    }
    EXPECT_LT(drift, 0.15f) << c.target;
    // The band is tighter above than below: for the capped case it runs from about 13.2 to 14.3
    // m/s.
    EXPECT_GT(slowest, c.expected * 0.95f) << c.target;
    EXPECT_LT(fastest, c.expected * 1.03f) << c.target;
    EXPECT_GT(o.transform().up().y, 0.99f);
    // The next case puts its car at z = 10 in the same lane, and this one, left driving ahead,
    // could hold up a faster one behind it.
    engine.destroy(o);
    step();
  }
}

TEST_F(StraightRoadTest, SeesTheCarAheadInItsLane) {
  car({StraightRoad::kLaneX, 0, 30}, engine::kForward, nullptr);
  auto& follower = driving(20, 1500, 40);
  step(5);
  // The centres stand 10 m apart, at z = 30 and z = 20. Taking off 4.6 m for the two half lengths
  // leaves a clear gap of 5.4 m, and the tolerance takes in what the follower rolls in five steps.
  EXPECT_NEAR(driver(follower).obstacleDistance(), 10.0f - 4.6f, 0.5f);
}

TEST_F(StraightRoadTest, StopsBehindAStandingCarWithoutTouchingIt) {
  auto& standing = car({StraightRoad::kLaneX, 0, 200}, engine::kForward, nullptr);
  auto& follower = driving(20, 1500, 40);
  float closest = 1e9f;
  for (int i = 0; i < 1500; ++i) {
    step();
    // The smallest gap over the whole approach is kept, not just the last one, so a touch followed
    // by rolling apart would still show.
    closest = std::min(closest, standing.transform().position().z - follower.transform().position().z - 4.6f);
  }
  EXPECT_LT(speed(follower), 0.1f);
  EXPECT_GT(closest, 1.0f);
  EXPECT_LT(closest, driver(follower).followGap + 0.5f);
  EXPECT_LT(speed(standing), 0.05f) << "it was not pushed";
  // Standing still has two meanings: a driver held up still wants to move, while one that has
  // arrived, is disabled or has no planner does not.
  EXPECT_TRUE(driver(follower).wantsToMove()) << "held up, not arrived";
}

// The follower starts 50 m behind, a clear gap of 45.4 m, and aims for twice the leader's speed. A
// final gap under 30 m therefore shows that it closed up before it settled to the leader's pace.
TEST_F(StraightRoadTest, FollowsASlowerCarAtItsSpeed) {
  auto& leader = driving(60, 1900, 20);
  auto& follower = driving(10, 1900, 40);
  seconds(40);
  const float gap = leader.transform().position().z - follower.transform().position().z - 4.6f;
  EXPECT_NEAR(speed(follower), speed(leader), 0.3f);
  EXPECT_GT(gap, driver(follower).followGap - 0.5f);
  EXPECT_LT(gap, 30.0f) << "it keeps up";
}

TEST_F(StraightRoadTest, DisabledItBrakesToAStandAndHoldsThenDrivesOnWhenEnabled) {
  auto& o = driving(10, 1900, 35);
  seconds(10);
  ASSERT_GT(speed(o), 10.0f);
  driver(o).setEnabled(false);
  seconds(4);
  EXPECT_LT(speed(o), 0.1f);
  // Taken once the car has stopped, so the next five seconds measure creeping alone, not the
  // braking distance.
  const Vec3 held = o.transform().position();
  seconds(5);
  EXPECT_LT(glm::length(o.transform().position() - held), 0.05f);
  for (engine::WheelCollider* w : o.getComponentsInChildren<engine::WheelCollider>()) {
    EXPECT_EQ(w->motorTorque(), 0);
    EXPECT_GT(w->brakeTorque(), 0);
  }
  EXPECT_FALSE(driver(o).wantsToMove());
  driver(o).setEnabled(true);
  seconds(6);
  EXPECT_GT(speed(o), 8.0f);
}

TEST_F(StraightRoadTest, DrivesToItsDestinationAndStopsThere) {
  auto& o = driving(10, 400, 40);
  seconds(45);
  EXPECT_TRUE(driver(o).arrived());
  EXPECT_FALSE(driver(o).wantsToMove());
  EXPECT_LT(speed(o), 0.05f);
  EXPECT_NEAR(o.transform().position().z, 400, 1.5f);
}

TEST_F(StraightRoadTest, WithoutAPlannerItStandsStill) {
  auto& o = driving(10, 400, 40);
  driver(o).planner = nullptr;
  // The car was built with the road as its planner, so the driver is made to plan again now that
  // it has none.
  driver(o).replan();
  seconds(5);
  EXPECT_LT(speed(o), 0.05f);
  EXPECT_FALSE(driver(o).wantsToMove());
}

TEST_F(StraightRoadTest, FollowsItsWaypointsInOrderThenStops) {
  // A destination of 0 lies behind the start at z = 10, where the road gives no route, so the car
  // can only get to z = 300 by its waypoints.
  auto& o = driving(10, 0, 40);
  driver(o).routeChoice = AiCarDriver::RouteChoice::FollowRoute;
  driver(o).waypoints = {{StraightRoad::kLaneX, 0, 150}, {StraightRoad::kLaneX, 0, 300}};
  driver(o).replan();
  step();
  // The first leg is 140 m, from 10 to 150, and the second 150 m, from 150 to 300. A route holding
  // just one of them would fall far short of 290.
  EXPECT_NEAR(driver(o).route().length(), 290, 0.5f) << "both legs, one after the other";
  seconds(40);
  EXPECT_TRUE(driver(o).arrived());
  EXPECT_NEAR(o.transform().position().z, 300, 1.5f);
}

// The town, with one car.
struct TownDriverTest : TrafficFixture {
  void SetUp() override {
    TrafficFixture::SetUp();
    town();
  }
};

bool inJunction(Vec3 p) {
  for (const content::Junction& j : shippedTown()->junctions)
    if (j.area().contains(content::flat(p))) return true;
  return false;
}

TEST_F(TownDriverTest, ReachesADestinationAcrossTownWithinItsTime) {
  const content::Place* from = shippedTown()->graph.place("spawn_1");
  const content::Place* to = shippedTown()->graph.place("spawn_4");
  ASSERT_TRUE(from && to);
  auto& o = car(from->position, from->rotation() * engine::kForward, townPlanner(), AiCarDriver::RouteChoice::Destination);
  driver(o).destination = to->position;
  driver(o).targetSpeed = 45;
  step();
  // Read after the first step, when the driver has its route. The time allowed is worked out from
  // this length, so it follows the town's layout: 800 m would give about 115 s.
  const float length = driver(o).route().length();
  ASSERT_GT(length, 800.0f);
  // Half the streets' limit on average, stops and turns included.
  const double allowed = length / (0.5 * 13.9);
  float fastestInJunction = 0;
  bool stayedOnRoad = true;
  while (!driver(o).arrived() && now() < allowed) {
    step();
    const Vec3 p = o.transform().position();
    if (inJunction(p)) fastestInJunction = std::max(fastestInJunction, speed(o));
    // Once false it stays false, so a single step off the road anywhere on the way fails the test.
    stayedOnRoad = stayedOnRoad && townPlanner()->onRoad(p);
  }
  std::cout << "across town: " << length << " m in " << now() << " s\n";
  EXPECT_TRUE(driver(o).arrived()) << "after " << now() << " s of " << allowed;
  EXPECT_LT(glm::length(content::flat(o.transform().position() - to->position)), 10.0f) << "on the goal's lane or beside it";
  EXPECT_TRUE(stayedOnRoad);
  EXPECT_LT(fastestInJunction, driver(o).limits.junctionSpeed + 1.0f) << "it slows for the junctions";
}

TEST_F(TownDriverTest, FleesAwayFromItsPursuer) {
  const content::Place* start = shippedTown()->graph.place("spawn_3");
  ASSERT_NE(start, nullptr);
  const Vec3 ahead = start->rotation() * engine::kForward;
  auto& pursuer = build([&](engine::Scene& s) -> engine::SceneObject& {
    auto& p = s.createObject("Pursuer");
    // The pursuer is a bare object with no driver or body. It stays 25 m behind the start, so all
    // the distance gained is the fleeing car's own.
    p.transform().setPosition(start->position - ahead * 25.0f);
    return p;
  });
  auto& o = car(start->position, ahead, townPlanner(), AiCarDriver::RouteChoice::Flee);
  driver(o).fleeFrom = pursuer;
  driver(o).targetSpeed = 50;
  step();
  // Every leg it plans leads away from where the pursuer is when it plans it.
  ASSERT_FALSE(driver(o).route().empty());
  const Vec3 goal = driver(o).route().end();
  EXPECT_GT(glm::dot(content::flat(goal - start->position), content::flat(ahead)), 0.0f);
  // The start is 25 m from the pursuer, so the first leg has to end more than 225 m from it.
  EXPECT_GT(glm::length(content::flat(goal - pursuer.transform().position())),
            glm::length(content::flat(start->position - pursuer.transform().position())) + 200.0f);
  seconds(60);
  EXPECT_GT(glm::length(content::flat(o.transform().position() - pursuer.transform().position())), 250.0f);
  EXPECT_TRUE(driver(o).wantsToMove()) << "a flight has no end";
}

// A suspect's flight stays in the streets around where it set off, from any of the town's
// spawn places, for two minutes of one leg after another.
TEST_F(TownDriverTest, AFlightWithARangeStaysWithinItOfWhereItSetOff) {
  constexpr float kRange = 250.0f;
  for (const char* place : {"spawn_1", "spawn_3", "spawn_6"}) {
    const content::Place* start = shippedTown()->graph.place(place);
    ASSERT_NE(start, nullptr) << place;
    auto& pursuer = build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& p = s.createObject("Pursuer");
      p.transform().setPosition(start->position + Vec3(30, 0, 0));
      return p;
    });
    auto& o = car(start->position, start->rotation() * engine::kForward, townPlanner(), AiCarDriver::RouteChoice::Flee);
    driver(o).fleeFrom = pursuer;
    driver(o).fleeRange = kRange;
    driver(o).targetSpeed = 40;
    float farthest = 0;
    const double until = now() + 120;
    while (now() < until) {
      step();
      farthest = std::max(farthest, glm::length(content::flat(o.transform().position() - start->position)));
    }
    // Its destinations lie within the range; the streets to them may bend out a block.
    EXPECT_LT(farthest, kRange + 120.0f) << place;
    EXPECT_GT(farthest, 100.0f) << place << ": it does flee";
    EXPECT_TRUE(driver(o).wantsToMove()) << place;
  }
}

// Between the two distances the speed rises in a straight line from targetSpeed to pursuedSpeed.
// With a span of 50 to 20 m and the pursuer 35 m behind, half the span is used up, so the aim is
// 10 + 0.5 * 5 = 12.5. Equal distances leave no span to divide by and must act as a plain switch.
TEST_F(TownDriverTest, AFleeingDriverSpeedsUpAsItsPursuerClosesIn) {
  const content::Place* start = shippedTown()->graph.place("spawn_3");
  ASSERT_NE(start, nullptr);
  auto& pursuer = build([&](engine::Scene& s) -> engine::SceneObject& { return s.createObject("Pursuer"); });
  auto& o = car(start->position, start->rotation() * engine::kForward, townPlanner(), AiCarDriver::RouteChoice::Flee);
  driver(o).fleeFrom = pursuer;
  // Slow enough that no junction or bend of the town limits it more.
  driver(o).targetSpeed = 10;
  driver(o).pursuedSpeed = 15;
  struct Case {
    float from, within;  // metres: the speeding up starts, and is full
    float behind;        // metres from the car to the pursuer
    float aimedFor;      // speed units
  } cases[] = {
      // All at once at one distance.
      {30, 30, 200, 10}, {30, 30, 10, 15}, {30, 30, 29, 15}, {30, 30, 31, 10},
      // Evenly over a span of distances.
      {50, 20, 60, 10}, {50, 20, 50, 10}, {50, 20, 35, 12.5f}, {50, 20, 20, 15}, {50, 20, 5, 15},
      // A start nearer than the full speed's distance is the full speed's.
      {10, 20, 15, 15}, {10, 20, 25, 10},
  };
  for (const Case& c : cases) {
    driver(o).pursuedFrom = c.from;
    driver(o).pursuedWithin = c.within;
    // The car drives on between cases, so the pursuer is placed anew from its present pose. A
    // single step follows, so the aimed speed has to answer the distance at once, both up and
    // down.
    pursuer.transform().setPosition(o.transform().position() - o.transform().forward() * c.behind);
    step();
    EXPECT_NEAR(driver(o).desiredSpeed(), c.aimedFor, 0.05f) << c.behind << " m behind, speeding up from " << c.from
                                                             << " m to " << c.within << " m";
  }
}

// One car cruising from a seed, in a fresh engine; where it is after a minute.
Vec3 cruiseFor60Seconds(std::uint32_t seed) {
  engine::Engine e;
  e.addModule<engine::PhysicsModule>();
  const content::Place* start = shippedTown()->graph.place("spawn_0");
  engine::SceneObject* o = nullptr;
  e.scenes().loadScene(e.scenes().registerFixture("cruise", [&](engine::Scene& s) {
    content::buildCity(s, *shippedTown());
    o = &s.createObject("Car");
    content::buildCivilianCar(*o, {});
    o->transform().setPositionAndRotation(start->position, start->rotation());
    auto& d = o->addComponent<AiCarDriver>();
    d.planner = townPlanner();
    d.seed = seed;
  }));
  for (int i = 0; i < 3000; ++i) e.frame(0.02);
  // The car belongs to the engine's scene, so its position is returned by value before the engine
  // goes out of scope.
  return o->transform().position();
}

TEST(AiCarDriverCruise, TheSameSeedDrivesTheSameWay) {
  const Vec3 a = cruiseFor60Seconds(5), b = cruiseFor60Seconds(5), c = cruiseFor60Seconds(6);
  // Compared exactly, with no tolerance: anything random in the drive must come from the seed. The
  // other seed's car must end elsewhere, or a driver that ignored its seed would pass as well.
  EXPECT_EQ(a, b);
  EXPECT_GT(glm::length(a - c), 1.0f);
}

}  // namespace
