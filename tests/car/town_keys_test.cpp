// The patrol car driven through the shipped town on the arrow keys, as a player drives it: a
// corner at a junction of two streets taken from town speed, the same corners taken in lane
// round the curve of the kerb, and a lane change on an avenue at speed, with every wheel kept on
// the carriageway (no kerb touched, nothing on the pavement).
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "../city/CityTestSupport.h"
#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "content/city/City.h"
#include "content/city/CityScene.h"
#include "content/city/Polyline.h"
#include "content/traffic/CityRoutePlanner.h"
#include "game/car/VehicleCamera.h"

namespace {

using engine::Key;
using engine::Vec3;
using game::VehicleControl;

const content::City& town() { return shippedCity(); }

// Signed horizontal angle from `a` to `b`, degrees, positive to the right.
float turnBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z));
}

Vec3 flatDirection(Vec3 v) {
  v.y = 0;
  return glm::normalize(v);
}

// A lane of the town arriving at a junction, and that junction.
struct Approach {
  const content::Lane* lane = nullptr;
  const content::Junction* junction = nullptr;
};

bool isPlainStreet(const content::Road& r) {
  return r.kind == content::RoadKind::Street && r.lanesPerDirection == 1 && r.laneWidth >= 4 && r.pavement;
}

// A lane of a street running straight for at least `straight` metres into a crossing where
// four streets meet.
Approach streetCrossing(float straight) {
  const content::City& city = town();
  for (const content::Lane& lane : city.graph.lanes()) {
    const content::Junction& j = city.junctions[lane.to];
    if (std::count(j.roadSides.begin(), j.roadSides.end(), true) != 4) continue;
    if (!isPlainStreet(city.roads[lane.road]) || lane.points.size() != 2 || lane.length < straight) continue;
    bool allStreets = true;
    for (const content::Road& r : city.roads)
      if ((r.from == lane.to || r.to == lane.to) && !isPlainStreet(r)) allStreets = false;
    if (allStreets) return {&lane, &j};
  }
  return {};
}

// The inner lane of an avenue (two lanes each way) where it runs straight through at least
// `straight` metres of crossings.
const content::Lane* straightAvenueLane(float straight) {
  const content::City& city = town();
  const auto& lanes = city.graph.lanes();
  auto direction = [&](const content::Lane& l) { return flatDirection(l.points.back() - l.points.front()); };
  for (const content::Lane& start : lanes) {
    if (city.roads[start.road].kind != content::RoadKind::Avenue || start.offset > city.roads[start.road].laneWidth ||
        start.points.size() != 2)
      continue;
    float length = 0;
    const content::Lane* at = &start;
    while (at && length < straight) {
      length += at->length + 2 * city.junctions[at->to].halfSize.x;
      // The same lane on, straight over the crossing.
      const content::Lane* ahead = nullptr;
      for (int n : at->next)
        if (lanes[n].points.size() == 2 && std::abs(lanes[n].offset - start.offset) < 0.1f &&
            glm::dot(direction(lanes[n]), direction(start)) > 0.999f)
          ahead = &lanes[n];
      at = ahead;
    }
    if (length >= straight) return &start;
  }
  return nullptr;
}

struct TownKeysTest : CarFixture {
  VehicleControl* car = nullptr;
  int wheelsOffTheRoad = 0;  // wheel steps on the pavement or beyond the carriageway
  float worstOff = -1e9f;

  void SetUp() override {
    CarFixture::SetUp();
    build([](engine::Scene& s) { return &content::buildCity(s, town()); });
  }

  void placeCar(Vec3 at, Vec3 heading) {
    car = &policeCar(at + Vec3(0, 0.1f, 0));
    car->transform().setRotation(engine::quatFromEuler({0, glm::degrees(std::atan2(heading.x, heading.z)), 0}));
    build([](engine::Scene& s) -> game::VehicleCamera& { return content::buildChaseCamera(s); });
    seconds(1.2);  // settled on its springs; the camera has found the car
  }

  Vec3 forward() const {
    Vec3 f = car->transform().forward();
    f.y = 0;
    return glm::normalize(f);
  }

  void step() {
    CarFixture::step();
    for (const game::WheelComponent& w : car->wheels) {
      engine::WheelHit hit;
      if (!w.collider->getGroundHit(hit)) continue;
      const bool pavement = hit.collider && hit.collider->object().name() == "Pavements";
      const float off = distanceOffCarriageway(town(), hit.point);
      worstOff = std::max(worstOff, off);
      wheelsOffTheRoad += pavement || off > 0;
    }

  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) step();
  }

  // Throttle on below `speed`, off above it; the brake when well above it.
  void holdSpeed(float speed) {
    input.setKey(Key::Up, car->speed < speed - 1);
    input.setKey(Key::Down, car->speed > speed + 6);
  }
};

struct Corner {
  const char* name;
  Key key;
  float approachSpeed;  // speed units: town speed down the street
  float turnSpeed;      // what the player brakes to for the corner
  float turnIn;         // metres before the junction's near edge at which the key goes down
};
void PrintTo(const Corner& c, std::ostream* os) { *os << c.name; }

struct JunctionCorner : TownKeysTest, ::testing::WithParamInterface<Corner> {};

TEST_P(JunctionCorner, TakenOnTheKeysFromTownSpeedKeepsToTheRoad) {
  const Corner c = GetParam();
  const Approach a = streetCrossing(70);
  ASSERT_TRUE(a.lane) << "the town should have a crossing of four streets";
  const Vec3 end = a.lane->points.back();
  const Vec3 along = flatDirection(end - a.lane->points.front());
  placeCar(end - along * 65.0f, along);
  const float nearEdge = std::abs(glm::dot(along, Vec3(a.junction->halfSize.x, 0, a.junction->halfSize.y)));
  auto toEdge = [&] { return glm::dot(a.junction->position - car->transform().position(), along) - nearEdge; };

  // Down the street at town speed, braking for the corner as it comes up.
  while (toEdge() > c.turnIn + 14) {
    holdSpeed(c.approachSpeed);
    step();
  }
  EXPECT_GT(car->speed, c.approachSpeed - 6) << "the car should have come down the street at town speed";
  while (toEdge() > c.turnIn) {
    holdSpeed(c.turnSpeed);
    step();
  }
  // Round the corner on the key, let go as the car comes straight on the new street.
  input.setKey(Key::Down, false);
  const float sign = c.key == Key::Right ? 1.0f : -1.0f;
  input.setKey(c.key, true);
  float turned = 0;
  for (int i = 0; i < 300 && turned * sign < 78; ++i) {
    holdSpeed(c.turnSpeed);
    step();
    turned = turnBetween(along, forward());
  }
  input.setKey(c.key, false);
  for (int i = 0; i < 150; ++i) {
    holdSpeed(c.approachSpeed);
    step();
  }
  turned = turnBetween(along, forward());
  EXPECT_NEAR(turned, 90 * sign, 12) << "the car should be heading down the new street";
  EXPECT_EQ(wheelsOffTheRoad, 0) << "wheel steps on the pavement or off the road; the furthest "
                                 << worstOff << " m beyond the carriageway";
  EXPECT_GT(car->speed, 15) << "and driving on";
}

// Held full lock from a couple of metres before the crossing, braked to about 22, the car's
// turning circle carries it across the junction and round inside the kerbs.
INSTANTIATE_TEST_SUITE_P(Turns, JunctionCorner,
                         ::testing::Values(Corner{"Right", Key::Right, 40, 22, 2}, Corner{"Left", Key::Left, 40, 22, 2},
                                           Corner{"SlowRight", Key::Right, 40, 18, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InLaneTurn {
  const char* name;
  Key key;
  float approachSpeed;  // speed units: town speed down the street
  float turnSpeed;      // what the player brakes to for the corner
};
void PrintTo(const InLaneTurn& c, std::ostream* os) { *os << c.name; }

struct InLaneCorner : TownKeysTest, ::testing::WithParamInterface<InLaneTurn> {
  int wheelsOutOfLane = 0;  // wheel steps over the middle of a street the car should keep right of
  float worstOver = -1e9f;

  // The player follows the way the route line shows, steering with the keys as key-drive's
  // player does: ten decisions a second, the key held for a share of each, more the further
  // the point a little way ahead lies off the car's heading.
  void follow(const std::vector<Vec3>& way, float speed, const std::function<bool()>& done, const std::function<void()>& watch) {
    constexpr int kDecision = 5;    // frames between looks at the road
    constexpr int kMostFrames = 900;
    for (int f = 0; f < kMostFrames && !done(); f += kDecision) {
      const float along = content::polyline::project(way, car->transform().position()).along;
      const Vec3 target = content::polyline::pointAt(way, along + 3.0f + 0.1f * car->speed);
      const float error = turnBetween(forward(), flatDirection(target - car->transform().position()));
      const int held = std::abs(error) > 2 ? static_cast<int>(std::round(std::min(1.0f, std::abs(error) / 12) * kDecision)) : 0;
      const Key side = error > 0 ? Key::Right : Key::Left, other = error > 0 ? Key::Left : Key::Right;
      input.setKey(other, false);
      for (int k = 0; k < kDecision; ++k) {
        input.setKey(side, k < held);
        holdSpeed(speed);
        step();
        watch();
      }
    }
    input.setKey(Key::Left, false);
    input.setKey(Key::Right, false);
  }
};

// Down a street at town speed, braking for the crossing, and round the corner on the keys along
// the route line: turning right the car keeps between the kerb's curve and both streets'
// middles; turning left it keeps its lane up to the crossing and is in its new lane from the
// far side of the crossing on. No wheel touches the pavement.
TEST_P(InLaneCorner, TurnsAtACrossingOnTheKeysKeepToTheLane) {
  const InLaneTurn c = GetParam();
  const Approach a = streetCrossing(70);
  ASSERT_TRUE(a.lane) << "the town should have a crossing of four streets";
  const content::Junction& j = *a.junction;
  const Vec3 along = flatDirection(a.lane->points.back() - a.lane->points.front());
  const Vec3 right(along.z, 0, -along.x);
  const float sign = c.key == Key::Right ? 1.0f : -1.0f;
  const Vec3 turnTo = right * sign;
  const float lane = town().config.laneWidth, half = std::abs(glm::dot(along, Vec3(j.halfSize.x, 0, j.halfSize.y)));
  const Vec3 centre = Vec3(j.position.x, 0, j.position.z);
  // Right-hand traffic: the lane out of the crossing lies right of the new heading.
  const Vec3 from = centre - along * 65.0f + right * (lane * 0.5f);
  const Vec3 to = centre + turnTo * 45.0f + along * (sign * -lane * 0.5f);
  const content::CityRoutePlanner planner(std::make_shared<const content::City>(town()));
  std::vector<Vec3> way;
  for (const game::RoutePoint& p : planner.route(from, to)) way.push_back(p.position);
  ASSERT_GE(way.size(), 2u);
  placeCar(from + Vec3(0, j.position.y, 0), along);

  auto over = [&](Vec3 p) {  // metres the point lies over a middle it should keep right of (<= 0: in lane)
    const Vec3 d = p - centre;
    const float overArriving = -glm::dot(d, right);        // left of the street the car came down
    const float overLeaving = glm::dot(d, along) * sign;   // the wrong side of the street it turns into
    if (c.key == Key::Right) return std::max(overArriving, overLeaving);
    if (glm::dot(d, along) < -half) return overArriving;    // still coming up to the crossing
    if (glm::dot(d, turnTo) > half) return overLeaving;     // past it, on the new street
    return -1.0f;                                           // crossing the other lane, as a left turn does
  };
  auto watch = [&] {
    for (const game::WheelComponent& w : car->wheels) {
      engine::WheelHit hit;
      if (!w.collider->getGroundHit(hit)) continue;
      const float o = over(hit.point);
      worstOver = std::max(worstOver, o);
      wheelsOutOfLane += o > 0;
    }
  };
  auto toCrossing = [&] { return glm::dot(centre - car->transform().position(), along) - half; };
  std::vector<Vec3> street{from, centre - along * half + right * (lane * 0.5f)};
  follow(street, c.approachSpeed, [&] { return toCrossing() < 30; }, watch);
  EXPECT_GT(car->speed, c.approachSpeed - 6) << "the car should have come down the street at town speed";
  follow(way, c.turnSpeed, [&] { return glm::dot(car->transform().position() - centre, turnTo) > half + 15; }, watch);
  const float turned = turnBetween(along, forward());
  EXPECT_NEAR(turned, 90 * sign, 10) << "the car should be heading down the new street";
  EXPECT_EQ(wheelsOutOfLane, 0) << "wheel steps out of lane; the furthest " << worstOver << " m over";
  EXPECT_EQ(wheelsOffTheRoad, 0) << "wheel steps on the pavement or off the road; the furthest " << worstOff
                                 << " m beyond the carriageway";
}

INSTANTIATE_TEST_SUITE_P(Turns, InLaneCorner,
                         ::testing::Values(InLaneTurn{"Right", Key::Right, 40, 20}, InLaneTurn{"Left", Key::Left, 40, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LaneChange {
  const char* name;
  float speed;      // speed units
  double tap;       // seconds each key is held
  double heldOver;  // seconds between the taps, heading over to the next lane
};
void PrintTo(const LaneChange& c, std::ostream* os) { *os << c.name; }

struct AvenueLaneChange : TownKeysTest, ::testing::WithParamInterface<LaneChange> {};

// A tap of the right key sends the car over, a tap of the left key straightens it in the next
// lane: about one lane's width whatever the speed, and no further drift once it is done.
TEST_P(AvenueLaneChange, OneTapEachWayMovesTheCarOneLaneOver) {
  const LaneChange c = GetParam();
  const content::Lane* lane = straightAvenueLane(420);
  ASSERT_TRUE(lane) << "the town should have a long straight avenue";
  const Vec3 along = flatDirection(lane->points.back() - lane->points.front());
  const Vec3 right(along.z, 0, -along.x);
  placeCar(lane->points.front(), along);
  const Vec3 from = car->transform().position();
  auto lateral = [&] { return glm::dot(car->transform().position() - from, right); };
  auto drive = [&](double s) {
    for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) {
      holdSpeed(c.speed);
      step();
    }
  };
  auto tap = [&](Key key) {
    input.setKey(key, true);
    drive(c.tap);
    input.setKey(key, false);
  };
  while (car->speed < c.speed - 1) {
    holdSpeed(c.speed);
    step();
  }
  drive(1);
  const float before = lateral();
  tap(Key::Right);
  drive(c.heldOver);
  tap(Key::Left);
  drive(2);
  const float moved = lateral() - before;
  drive(1);
  EXPECT_GT(moved, 3.0f) << "the car should have moved a lane over";
  EXPECT_LT(moved, 5.5f) << "and not two";
  EXPECT_NEAR(lateral() - before, moved, 0.3f) << "settled in the new lane, not still drifting";
  EXPECT_LT(std::abs(turnBetween(along, forward())), 2.0f) << "heading down the avenue again";
  EXPECT_EQ(wheelsOffTheRoad, 0) << "the furthest wheel " << worstOff << " m beyond the carriageway";
  EXPECT_GT(car->speed, c.speed - 10);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AvenueLaneChange,
                         ::testing::Values(LaneChange{"Fifty", 50, 0.3, 0.75}, LaneChange{"Sixty", 60, 0.3, 0.6},
                                           LaneChange{"Eighty", 80, 0.3, 0.6}, LaneChange{"EightyShortTaps", 80, 0.25, 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
