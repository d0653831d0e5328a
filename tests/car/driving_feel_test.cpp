// How the car feels on the keyboard: a lane change at speed stays a lane change, and a car
// that leaves the world comes back onto the road.
#include <cmath>
#include <ostream>

#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "content/city/City.h"
#include "content/city/CityColliders.h"
#include "engine/render/Camera.h"
#include "game/car/CarRecovery.h"
#include "game/car/VehicleCamera.h"
#include "game/car/WallClipDetect.h"

namespace {

using engine::Key;
using engine::Vec3;
using game::VehicleControl;

constexpr float kLaneWidth = 4.0f;

struct DrivingFeelTest : CarFixture {
  VehicleControl* car = nullptr;

  void SetUp() override {
    CarFixture::SetUp();
    ground("street", {200, 1, 2400});
    car = &policeCar({0, 0.05f, -1150});
    build([](engine::Scene& s) -> game::VehicleCamera& { return content::buildChaseCamera(s); });
    seconds(1.2);  // the camera finds the car after a second
  }

  float yawDegrees() const {
    const Vec3 f = car->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  // Holds the throttle the way a player does: on below `speed`, off above it.
  void cruiseFor(double s, float speed, float& widest) {
    for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) {
      input.setKey(Key::Up, car->speed < speed);
      step();
      widest = std::max(widest, std::abs(car->transform().position().x));
    }
  }
};

struct LaneChange {
  const char* name;
  float speed;        // speed units
  double tapSeconds;  // how long each steering key is held
};
void PrintTo(const LaneChange& c, std::ostream* os) { *os << c.name; }

struct KeyboardLaneChange : DrivingFeelTest, ::testing::WithParamInterface<LaneChange> {};

// A quick right-then-left on the keys, as a player moves over one lane on a straight road.
TEST_P(KeyboardLaneChange, StaysOnTheRoad) {
  const LaneChange c = GetParam();
  float widest = 0;
  cruiseFor(12, c.speed, widest);
  ASSERT_GT(car->speed, c.speed - 8) << "the car should have reached the test speed";
  widest = 0;
  input.setKey(Key::Right, true);
  cruiseFor(c.tapSeconds, c.speed, widest);
  input.setKey(Key::Right, false);
  input.setKey(Key::Left, true);
  cruiseFor(c.tapSeconds, c.speed, widest);
  input.setKey(Key::Left, false);
  cruiseFor(4, c.speed, widest);

  // A two-lane carriageway each way: the car may move over a lane or so, never off the road.
  EXPECT_LT(widest, 2 * kLaneWidth) << "the car left the carriageway";
  EXPECT_LT(std::abs(yawDegrees()), 12) << "the car should be heading down the road again";
  EXPECT_GT(car->speed, c.speed - 25) << "the car should not have spun or slid to a stop";
  EXPECT_GT(car->transform().up().y, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, KeyboardLaneChange,
                         ::testing::Values(LaneChange{"TownSpeedQuickTap", 50, 0.25},
                                           LaneChange{"EightyQuickTap", 80, 0.25},
                                           LaneChange{"EightyLongerTap", 80, 0.45}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a car ends up that has left the world, and how.
struct Mishap {
  const char* name;
  Vec3 position;
  Vec3 eulerDegrees;
  double waitSeconds;
};
void PrintTo(const Mishap& m, std::ostream* os) { *os << m.name; }

struct CarPutBackOnTheLane : DrivingFeelTest, ::testing::WithParamInterface<Mishap> {};

TEST_P(CarPutBackOnTheLane, FacingAlongIt) {
  const Mishap m = GetParam();
  auto& recovery = car->object().addComponent<game::CarRecovery>();
  recovery.areaMin = {-100, -10, -1200};
  recovery.areaMax = {100, 400, 1200};
  // One lane along x = 2 running toward +z.
  recovery.nearestLane = [](Vec3 at) { return game::LanePose{{2, 0, at.z}, {0, 0, 1}}; };
  step();
  car->transform().setPositionAndRotation(m.position, engine::quatFromEuler(m.eulerDegrees));
  body(*car).setVelocity({3, -5, 0});
  seconds(m.waitSeconds);
  ASSERT_EQ(recovery.recoveries(), 1);
  seconds(1.5);  // settles on its wheels
  const Vec3 at = car->transform().position();
  EXPECT_NEAR(at.x, 2, 0.5);
  EXPECT_NEAR(at.z, m.position.z, 2);
  EXPECT_NEAR(at.y, 0.4, 0.5) << "on the road, not under it";
  EXPECT_GT(car->transform().up().y, 0.95f);
  EXPECT_GT(car->transform().forward().z, 0.95f) << "facing the way the lane runs";
}

INSTANTIATE_TEST_SUITE_P(
    Mishaps, CarPutBackOnTheLane,
    ::testing::Values(Mishap{"FallenBelowTheGround", {30, -25, -300}, {0, 40, 0}, 0.1},
                      Mishap{"PastTheEdgeOfTheWorld", {130, 2, 200}, {0, 90, 0}, 0.1},
                      Mishap{"LyingOnItsRoof", {-20, 1.2f, 100}, {0, 150, 180}, 3.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Backing into a wall, a plain one and one on the layer the camera's wall check pulls in from.
struct ReverseIntoAWall : DrivingFeelTest, ::testing::WithParamInterface<int> {};

TEST_P(ReverseIntoAWall, ChaseCameraStaysOutOfTheWallTheGroundAndTheCar) {
  const float wallFace = car->transform().position().z - 4;
  build([&](engine::Scene& s) {
    auto& wall = s.createObject("Wall");
    wall.setLayer(GetParam());
    wall.transform().setPosition({0, 1.5f, wallFace - 0.5f});
    wall.addComponent<engine::BoxCollider>().setSize({30, 3, 1});
    return 0;
  });
  auto* camera = game::VehicleCamera::instance.get();
  float lowest = 1e9f;
  int insideTheCar = 0, inWall = 0;
  step(2);  // the wall is in the physics world
  input.setKey(Key::Down, true);
  for (int i = 0; i < 300; ++i) {
    step();
    const Vec3 eye = camera->_camera->transform().position();  // the lens, where the picture is taken
    lowest = std::min(lowest, eye.y);
    // Behind the wall's face is fine only over its top (it is 3 m high).
    inWall += eye.z < wallFace + 0.1f && eye.y < 3.1f;
    // The body to the belt line and the cabin over its middle, with a little room round them,
    // in the car's own frame.
    const Vec3 local = car->transform().inverseTransformPoint(eye);
    const bool inside = std::abs(local.x) < 1.1f && std::abs(local.z) < (local.y < 1.1f ? 2.5f : 1.3f) && local.y < 1.7f;
    insideTheCar += inside;
  }
  input.setKey(Key::Down, false);
  ASSERT_LT(car->transform().position().z, wallFace + 3) << "the car should have backed up to the wall";
  EXPECT_EQ(inWall, 0) << "frames with the camera in or behind the wall";
  EXPECT_GT(lowest, 0.1f) << "the camera went under the ground";
  EXPECT_EQ(insideTheCar, 0) << "frames with the camera inside the car";
}

INSTANTIATE_TEST_SUITE_P(Walls, ReverseIntoAWall, ::testing::Values(0, game::WallClipDetect::kWallLayer),
                         [](const auto& info) { return info.param == 0 ? std::string("Plain") : std::string("WallLayer"); });

// The reset key (R, or the reset button) by where the car is and how long it has stood still.
struct Reset {
  const char* name;
  float offLane;       // metres beside the lane
  double stillFor;     // seconds standing before the reset
  bool toTheLane;      // put on the lane rather than righted where it is
};
void PrintTo(const Reset& r, std::ostream* os) { *os << r.name; }

struct ResetKey : DrivingFeelTest, ::testing::WithParamInterface<Reset> {};

TEST_P(ResetKey, PutsALostCarOnTheLaneAndRightsOneOnTheRoadWhereItIs) {
  const Reset r = GetParam();
  auto& recovery = car->object().addComponent<game::CarRecovery>();
  // One lane along x = 2 running toward +z.
  recovery.nearestLane = [](Vec3 at) { return game::LanePose{{2, 0, at.z}, {0, 0, 1}}; };
  auto* camera = game::VehicleCamera::instance.get();
  // Tipped on its side, turned across the lane, off it by `offLane`.
  car->transform().setPositionAndRotation({2 + r.offLane, 0.9f, -1150}, engine::quatFromEuler({0, 70, 60}));
  step(5);
  const Vec3 from = car->transform().position();
  seconds(r.stillFor);
  camera->RestCar();
  seconds(2);
  const Vec3 at = car->transform().position();
  EXPECT_GT(car->transform().up().y, 0.95f) << "on its wheels";
  if (r.toTheLane) {
    EXPECT_EQ(recovery.recoveries(), 1);
    EXPECT_NEAR(at.x, 2, 0.5) << "on the lane";
    EXPECT_GT(car->transform().forward().z, 0.95f) << "facing along it";
  } else {
    EXPECT_EQ(recovery.recoveries(), 0);
    EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(from.x, 0, from.z)), 2.5f) << "righted where it is";
  }
}

INSTANTIATE_TEST_SUITE_P(Places, ResetKey,
                         ::testing::Values(Reset{"OnTheRoadJustTipped", 1, 0.5, false},
                                           Reset{"OffTheRoad", 9, 0.5, true},
                                           Reset{"OnTheRoadButStuck", 1, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A street lamp's post or a tree's trunk caught with a front corner at town speed: the car glances
// off and drives on instead of hanging on it.
struct Glance {
  const char* name;
  float radius, height;  // of the post
  float across;          // how far the post stands from the car's centre line, m
};
void PrintTo(const Glance& g, std::ostream* os) { *os << g.name; }

struct StreetPost : DrivingFeelTest, ::testing::WithParamInterface<Glance> {};

TEST_P(StreetPost, CaughtWithAFrontCornerIsGlancedOff) {
  const Glance g = GetParam();
  const Vec3 base = car->transform().position() + Vec3(g.across, 0, 40);
  build([&](engine::Scene& s) {
    content::addPostCollider(s.createObject("Post"), Vec3(base.x, 0, base.z), g.radius, g.height);
    return 0;
  });
  float widest = 0;
  cruiseFor(6, 40, widest);
  EXPECT_GT(car->transform().position().z, base.z + 5) << "past the post";
  EXPECT_GT(car->speed, 15) << "and driving on";
  EXPECT_GT(car->transform().up().y, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Posts, StreetPost,
                         ::testing::Values(Glance{"LampPost", 0.15f, 6, 0.85f}, Glance{"TreeTrunk", 0.25f, 4, 1.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Street furniture run into at 30 to 50 km/h, square on or with a corner: the player backs off
// and steers away, and the car is free within a second or two. (Pressed against a post by its own
// wheels with the post off to one side, a car cannot swing its nose away without backing off: the
// corner that would swing out is the one on the post.)
enum class Prop { LampPost, TreeTrunk, Bollard };
struct Collision {
  const char* name;
  Prop prop;
  float kmh;
  float across;  // how far the prop stands from the car's centre line, m
};
void PrintTo(const Collision& c, std::ostream* os) { *os << c.name; }

struct StreetFurniture : DrivingFeelTest, ::testing::WithParamInterface<Collision> {};

TEST_P(StreetFurniture, HitAndSteeredAwayTheCarIsFree) {
  const Collision c = GetParam();
  const Vec3 base = car->transform().position() + Vec3(c.across, 0, 30);
  build([&](engine::Scene& s) {
    auto& o = s.createObject("Prop");
    switch (c.prop) {
      case Prop::LampPost: content::addLampPostCollider(o, Vec3(base.x, 0, base.z)); break;
      case Prop::TreeTrunk: content::addTreeTrunkCollider(o, Vec3(base.x, 0, base.z), 7); break;
      case Prop::Bollard: {
        content::Fixture bollard{content::FixtureKind::Bollard, Vec3(base.x, 0, base.z)};
        const Vec3 half = Vec3(bollard.footprint().x, 0, bollard.footprint().y) * 0.5f;
        content::addBoxCollider(o, bollard.position - half, bollard.position + Vec3(half.x, bollard.height(), half.z));
        break;
      }
    }
    return 0;
  });
  const float speed = c.kmh / 3.6f * game::kSpeedUnitsPerMetrePerSecond;
  float widest = 0;
  for (int i = 0; i < 1000 && car->transform().position().z < base.z - 5; ++i) cruiseFor(kStep, speed, widest);
  ASSERT_GT(car->speed, speed - 4) << "the car should come at the prop at the test speed";
  // Into it: the car stops against it (or glances off).
  cruiseFor(0.6, speed, widest);
  input.setKey(Key::Up, false);
  input.setKey(Key::Down, true);
  seconds(0.8);
  input.setKey(Key::Down, false);
  input.setKey(Key::Left, true);
  input.setKey(Key::Up, true);
  seconds(1.6);
  const float movingAt = car->speed;
  const Vec3 at = car->transform().position();
  input.setKey(Key::Left, false);
  input.setKey(Key::Up, false);
  EXPECT_GT(movingAt, 12) << "the car should be driving away";
  EXPECT_GT(glm::length(Vec3(at.x - base.x, 0, at.z - base.z)), 3) << "and off the prop";
  EXPECT_GT(car->transform().up().y, 0.9f) << "on its wheels";
}

INSTANTIATE_TEST_SUITE_P(
    Props, StreetFurniture,
    ::testing::Values(Collision{"LampPostSquareOnAt30", Prop::LampPost, 30, 0},
                      Collision{"LampPostSquareOnAt50", Prop::LampPost, 50, 0},
                      Collision{"LampPostWithACornerAt40", Prop::LampPost, 40, 0.8f},
                      Collision{"TreeSquareOnAt30", Prop::TreeTrunk, 30, 0},
                      Collision{"TreeSquareOnAt50", Prop::TreeTrunk, 50, 0},
                      Collision{"TreeWithACornerAt40", Prop::TreeTrunk, 40, 0.9f},
                      Collision{"BollardSquareOnAt30", Prop::Bollard, 30, 0},
                      Collision{"BollardWithACornerAt50", Prop::Bollard, 50, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingFeelTest, ABrieflyTippedCarIsLeftAlone) {
  auto& recovery = car->object().addComponent<game::CarRecovery>();
  step();
  car->transform().setRotation(engine::quatFromEuler({0, 0, 100}));
  seconds(1);
  car->transform().setRotation(engine::quatFromEuler({0, 0, 0}));
  seconds(3);
  EXPECT_EQ(recovery.recoveries(), 0);
}

}  // namespace
