// The town's traffic as a group: spawning, switching on and off, and putting back cars that
// got into trouble.
#include <algorithm>

#include "TrafficFixture.h"
#include "content/traffic/Traffic.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/WheelCollider.h"
#include "game/traffic/TrafficSystem.h"
#include "game/traffic/VehicleEngineSound.h"

namespace {

using engine::Vec3;
using game::TrafficSystem;

// Runs a spawned group of AI cars in the shipped town and checks how TrafficSystem places,
// switches, recovers and simplifies them. SetUp builds the town and the player's car, then each
// test calls spawnTraffic, which fills root and traffic; until then both are null. Tests that
// follow one car switch the others off with onlyCar, so that recoveries() counts that car alone.
// The player's position matters throughout, since it decides what is in sight and which cars are
// far enough away to do without wheels.
struct TrafficTest : TrafficFixture {
  engine::SceneObject* player = nullptr;
  engine::SceneObject* root = nullptr;
  TrafficSystem* traffic = nullptr;

  void SetUp() override {
    TrafficFixture::SetUp();
    town();
    const content::Place* parking = shippedTown()->graph.place("spawn_player");
    ASSERT_NE(parking, nullptr);
    player = &car(parking->position, parking->rotation() * engine::kForward, nullptr);
    player->setTag("Player");
  }

  // The fixed seed gives the same cars on every run, and the step lets the system start before its
  // cars are read. A count of 0 gives a system without cars, enough for asking about the player's
  // sight.
  void spawnTraffic(int count) {
    root = build([&](engine::Scene& s) { return &content::buildTraffic(s, shippedTown(), count, 21); });
    traffic = root->getComponent<TrafficSystem>();
    step();
  }

  // Leaves car 0 alone in the traffic, the others switched off.
  game::AiCarDriver& onlyCar() {
    // Switched-off cars stay in the list, so index 0 keeps its meaning. There must be at least one
    // car.
    for (std::size_t i = 1; i < traffic->cars().size(); ++i) traffic->cars()[i]->object().setActive(false);
    return *traffic->cars()[0];
  }

  // Stands the player `distance` metres short of `target` along -z, looking at it.
  void lookAt(Vec3 target, float distance) {
    // The distance must be above zero, or lookRotation gets no direction to look in.
    const Vec3 from = target - engine::kForward * distance;
    player->transform().setPositionAndRotation(from, engine::lookRotation(target - from));
  }
};

TEST_F(TrafficTest, SpawnsItsCarsOnTheLanesSpreadOutAndAwayFromThePlayer) {
  spawnTraffic(24);
  ASSERT_EQ(traffic->cars().size(), 24u);
  const Vec3 home = player->transform().position();
  for (std::size_t i = 0; i < traffic->cars().size(); ++i) {
    const game::AiCarDriver& car = *traffic->cars()[i];
    const Vec3 p = car.transform().position();
    EXPECT_EQ(car.transform().parent(), root);
    EXPECT_EQ(car.object().layer(), TrafficSystem::kTrafficLayer);
    EXPECT_EQ(car.routeChoice, game::AiCarDriver::RouteChoice::Cruise);
    EXPECT_GE(car.targetSpeed, traffic->minCruiseSpeed);
    EXPECT_LE(car.targetSpeed, traffic->maxCruiseSpeed);
    EXPECT_NE(car.object().getComponent<game::VehicleEngineSound>(), nullptr);
    EXPECT_TRUE(townPlanner()->onRoad(p));
    EXPECT_GE(glm::length(content::flat(p - home)), traffic->spawnClearance);
    // Comparing with earlier cars only takes each pair once, 276 pairs for 24 cars.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(glm::length(content::flat(p - traffic->cars()[j]->transform().position())), traffic->spawnSpacing)
          << car.object().name() << " and " << traffic->cars()[j]->object().name();
  }
}

TEST_F(TrafficTest, SwitchingItsObjectOffStopsTheWholeGroupAndOnStartsItAgain) {
  spawnTraffic(24);
  seconds(5);
  root->setActive(false);
  std::vector<Vec3> parked;
  for (const auto& car : traffic->cars()) {
    EXPECT_FALSE(car->isActiveAndEnabled());
    EXPECT_FALSE(car->object().getComponent<game::VehicleEngineSound>()->source()->isPlaying());
    parked.push_back(car->transform().position());
  }
  seconds(3);
  // Compared exactly, without a tolerance: a car that is switched off must not move at all.
  for (std::size_t i = 0; i < parked.size(); ++i) EXPECT_EQ(traffic->cars()[i]->transform().position(), parked[i]);
  root->setActive(true);
  seconds(8);
  float moved = 0;
  for (std::size_t i = 0; i < parked.size(); ++i) {
    moved += glm::length(traffic->cars()[i]->transform().position() - parked[i]);
    EXPECT_TRUE(traffic->cars()[i]->object().getComponent<game::VehicleEngineSound>()->source()->isPlaying());
  }
  // The mean straight-line distance from where each car was parked, so a car that turned a corner
  // counts for less than it drove.
  EXPECT_GT(moved / float(parked.size()), 30.0f);
}

TEST_F(TrafficTest, PutsAnOverturnedCarBackOnItsWheels) {
  spawnTraffic(24);
  game::AiCarDriver& car = onlyCar();
  seconds(2);
  const Vec3 at = car.transform().position();
  // Multiplying on the right rolls the car about its own forward axis, whichever way its lane
  // runs. The lift of 1.5 m keeps the roof out of the road.
  car.transform().setPositionAndRotation(at + Vec3(0, 1.5f, 0), car.transform().rotation() * engine::quatFromEuler({0, 0, 180}));
  seconds(1.5);
  EXPECT_EQ(traffic->recoveries(), 0) << "not before its time";
  // With the 1.5 s before, this brackets the recovery between 1.5 and 4 s after the car was turned
  // over.
  seconds(2.5);
  EXPECT_EQ(traffic->recoveries(), 1);
  // Put down on a free lane point near where it lay (measured before it drives off again).
  EXPECT_LT(glm::length(content::flat(car.transform().position() - at)), 20.0f) << "on a lane nearby";
  seconds(1);
  // An up.y of 0.95 allows a tilt of about 18 degrees.
  EXPECT_GT(car.transform().up().y, 0.95f);
  EXPECT_TRUE(townPlanner()->onRoad(car.transform().position()));
  seconds(3);
  EXPECT_GT(car.speed(), 5.0f) << "and on its way";
}

TEST_F(TrafficTest, PutsBackACarThatStandsStuckTooLong) {
  spawnTraffic(24);
  game::AiCarDriver& car = onlyCar();
  seconds(1);
  // A wall it does not see across its lane, just ahead.
  const Vec3 ahead = car.transform().position() + car.transform().forward() * 6.0f;
  build([&](engine::Scene& s) {
    auto& wall = s.createObject("Wall");
    wall.transform().setPositionAndRotation(ahead + Vec3(0, 1, 0), car.transform().rotation());
    // The wall shares the car's rotation, so its 8 m run across the lane and its 0.5 m along it.
    wall.addComponent<engine::BoxCollider>().setSize({8, 2, 0.5f});
  });
  // When the present standstill began, or -1 while the car moves. Any faster step clears it, so
  // only the last unbroken standstill is measured.
  double standingSince = -1;
  // The 30 s bound makes a missing recovery fail at the assertion below instead of looping for
  // ever.
  while (traffic->recoveries() == 0 && now() < 30) {
    step();
    if (car.speed() >= traffic->stuckSpeed * game::kSpeedUnitsPerMetrePerSecond) standingSince = -1;
    else if (standingSince < 0) standingSince = now();
  }
  ASSERT_EQ(traffic->recoveries(), 1);
  EXPECT_NEAR(now() - standingSince, traffic->stuckSeconds, 0.1);
  EXPECT_LT(glm::length(rigidbody(car.object()).velocity()), 0.5f) << "put down at rest";
  EXPECT_TRUE(car.wantsToMove()) << "with a fresh route";
}

TEST_F(TrafficTest, APutBackCarAppearsWhereThePlayerDoesNotSeeIt) {
  spawnTraffic(24);
  game::AiCarDriver& car = onlyCar();
  seconds(1);
  const Vec3 at = car.transform().position();
  lookAt(at, 15);
  // Checked first, because the same question after the recovery would prove nothing if the old
  // place had been out of sight anyway.
  ASSERT_TRUE(traffic->inPlayerSight(at));
  ASSERT_TRUE(traffic->recover(car));
  EXPECT_FALSE(traffic->inPlayerSight(car.transform().position()));
  EXPECT_GT(glm::length(content::flat(car.transform().position() - at)), traffic->nearSight);
  EXPECT_TRUE(townPlanner()->onRoad(car.transform().position()));
}

TEST_F(TrafficTest, ThePlayerSeesWhatIsNearOrAheadWithinItsRange) {
  spawnTraffic(0);
  // The identity rotation looks along +z, so each case's angle is measured from that axis: (100,
  // 20) is atan(100 / 20), about 79 degrees off.
  player->transform().setPositionAndRotation({0, 0, 0}, engine::Quat(1, 0, 0, 0));
  struct Case {
    Vec3 at;
    bool seen;
  } cases[] = {
      {{0, 0, -30}, true},    // behind, but near
      {{0, 0, 150}, true},    // ahead
      {{0, 0, -150}, false},  // behind
      {{0, 0, 250}, false},   // too far
      {{100, 0, 100}, true},  // 45° off
      {{100, 0, 20}, false},  // 79° off
  };
  for (const Case& c : cases) EXPECT_EQ(traffic->inPlayerSight(c.at), c.seen) << c.at.x << ", " << c.at.z;
}

TEST_F(TrafficTest, WithoutAPlayerNothingIsInSight) {
  // SetUp has already made a player, so it is removed, and a step run, before the traffic starts.
  // The player pointer must not be used after this.
  engine.destroy(*player);
  step();
  spawnTraffic(0);
  EXPECT_FALSE(traffic->inPlayerSight(shippedTown()->junctions.front().position));
}

// Stands the player `distance` metres behind `car`, looking the car's way.
void standBehind(engine::SceneObject& player, const game::AiCarDriver& car, float distance) {
  const Vec3 forward = car.transform().forward();
  // Without its height part the heading stays level on a slope, and once normalised it gives a
  // true distance in metres over the ground.
  const Vec3 heading(forward.x, 0.0f, forward.z);
  player.transform().setPositionAndRotation(car.transform().position() - glm::normalize(heading) * distance,
                                            engine::lookRotation(heading));
}

TEST_F(TrafficTest, AFarCarFollowsItsLaneWithoutWheelsAndTakesThemBackAsThePlayerComesNear) {
  spawnTraffic(24);
  game::AiCarDriver& car = onlyCar();
  auto* physics = engine.module<engine::PhysicsModule>();
  // Far behind it, so that it never comes into sight.
  while (!car.laneFollowing() && now() < 10) {
    // Moved along before every step, because the car drives on. The 100 m beyond physicsRange keep
    // it far at each check.
    standBehind(*player, car, traffic->physicsRange + 100);
    step();
  }
  ASSERT_TRUE(car.laneFollowing());
  EXPECT_TRUE(rigidbody(car.object()).isKinematic());
  for (auto* wheel : car.object().getComponentsInChildren<engine::WheelCollider>(true)) EXPECT_FALSE(wheel->enabled());
  // Lane following has to last and keep the car moving, not just switch on for one step.
  for (int i = 0; i < 100; ++i) {
    standBehind(*player, car, traffic->physicsRange + 100);
    step();
  }
  EXPECT_TRUE(car.laneFollowing());
  EXPECT_GT(car.speed(), 5.0f) << "on its way";
  const Vec3 at = car.transform().position();
  const auto lane = townPlanner()->nearestLanePoint(at);
  ASSERT_TRUE(lane);
  EXPECT_LT(glm::length(content::flat(lane->position) - content::flat(at)), 1.0f) << "on its lane";
  bool found = false;  // still there for the others' casts and overlaps
  // The sphere is centred a metre above the car's position, and a hit counts only if its collider
  // belongs to this car's body.
  for (const auto& c : physics->overlapSphere(at + engine::kUp, 1.0f, engine::kAllLayers, engine::QueryTriggers::Ignore))
    found = found || (c && c->attachedRigidbody() == &rigidbody(car.object()));
  EXPECT_TRUE(found);

  // Read before the player comes near, as the measure for both the wheels and the body after the
  // change.
  const Vec3 velocity = rigidbody(car.object()).velocity();
  standBehind(*player, car, 60);
  step();
  EXPECT_FALSE(car.laneFollowing());
  EXPECT_FALSE(rigidbody(car.object()).isKinematic());
  for (auto* wheel : car.object().getComponentsInChildren<engine::WheelCollider>(true)) {
    EXPECT_TRUE(wheel->enabled());
    // Turns rpm into speed at the tyre: 300 rpm on a wheel of 0.35 m radius is 31.4 rad/s, or 11
    // m/s. Wheels that came back at rest would fail here.
    EXPECT_NEAR(wheel->rpm() * 2.0f * 3.14159265f / 60.0f * wheel->radius(), glm::length(velocity), 0.5f) << "rolling";
  }
  EXPECT_LT(glm::length(rigidbody(car.object()).velocity() - velocity), 0.5f) << "with the speed it had";
  seconds(2);
  EXPECT_TRUE(townPlanner()->onRoad(car.transform().position()));
  EXPECT_GT(car.transform().up().y, 0.95f);
  EXPECT_GT(car.speed(), 5.0f) << "driving on";
  // Taking the wheels back must not be mistaken for a car in trouble.
  EXPECT_EQ(traffic->recoveries(), 0);
}

TEST_F(TrafficTest, AFarCarMovedByAnythingElseTakesItsWheelsBack) {
  spawnTraffic(24);
  game::AiCarDriver& car = onlyCar();
  while (!car.laneFollowing() && now() < 10) {
    standBehind(*player, car, traffic->physicsRange + 100);
    step();
  }
  ASSERT_TRUE(car.laneFollowing());
  // A lift of 2 m is something lane following would not do itself, so it stands for any outside
  // push.
  car.transform().setPosition(car.transform().position() + Vec3(0, 2, 0));
  step();
  EXPECT_FALSE(car.laneFollowing());
  // The player is still beyond physicsRange, so distance alone would allow lane following again;
  // keeping the wheels comes from the move.
  seconds(1);
  EXPECT_FALSE(car.laneFollowing()) << "and keeps them a while";
}

}  // namespace
