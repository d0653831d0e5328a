// The flip check: a car with nothing beneath its floor has its roll cleared each step.
#include "../traffic/TrafficFixture.h"
#include "game/missions/RotationChecker.h"

namespace {

using engine::Vec3;

struct FlipCheckTest : TrafficFixture {
  // A civilian car with the check on a child at its floor, posed by Euler angles (degrees).
  engine::SceneObject& car(Vec3 at, Vec3 euler, std::shared_ptr<const game::RoutePlanner> planner = nullptr) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject("Car");
      content::buildCivilianCar(o, {});
      o.transform().setPositionAndRotation(at, engine::quatFromEuler(euler));
      auto& probe = o.createChild("FlipCheck");
      probe.transform().setLocalPosition({0, 0.35f, 0});
      probe.addComponent<game::RotationChecker>();
      if (planner) {
        auto& d = o.addComponent<game::AiCarDriver>();
        d.planner = std::move(planner);
        d.routeChoice = game::AiCarDriver::RouteChoice::Destination;
      }
      return o;
    });
  }
  static float roll(const engine::SceneObject& o) {
    const float z = o.transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(FlipCheckTest, ACarWithNothingUnderItHasItsRollClearedTheNextStep) {
  ground();
  struct Case {
    const char* what;
    Vec3 at, euler;
  } cases[] = {
      {"on its right side", {0, 1.0f, 0}, {0, 30, 90}},
      {"on its left side", {10, 1.0f, 0}, {0, 120, -90}},
      {"on its roof", {20, 1.6f, 0}, {0, 0, 180}},
      {"rolled in the air", {30, 8.0f, 0}, {10, 200, 35}},
  };
  for (const Case& c : cases) {
    auto& o = car(c.at, c.euler);
    const Vec3 before = o.transform().eulerAngles();
    step();
    EXPECT_NEAR(roll(o), 0.0f, 0.5f) << c.what;
    const Vec3 after = o.transform().eulerAngles();
    // Heading kept; a roof roll of 180 reads as pitch and heading turned half a turn.
    if (c.euler.z != 180) {
      EXPECT_NEAR(after.y, before.y, 1.0f) << c.what;
    }
    engine.destroy(o);
    step();
  }
}

// On a cambered road the car leans with the road; were the check to fire, the lean would go.
TEST_F(FlipCheckTest, ACarStandingOrDrivingOnACamberedRoadKeepsItsLean) {
  struct StraightAhead final : game::RoutePlanner {
    std::vector<game::RoutePoint> route(Vec3 from, Vec3 to) const override {
      std::vector<game::RoutePoint> out;
      for (float z = from.z; z < to.z; z += 10) out.push_back({{from.x, 0, z}, 12, false});
      out.push_back({{from.x, 0, to.z}, 12, false});
      return out;
    }
    std::optional<game::LanePose> randomLanePoint(std::mt19937&) const override { return std::nullopt; }
    std::optional<game::LanePose> nearestLanePoint(Vec3 p) const override { return game::LanePose{p, engine::kForward}; }
    bool onRoad(Vec3) const override { return true; }
  };
  constexpr float kCamber = 6;  // degrees, falling to the right
  build([&](engine::Scene& s) {
    auto& road = s.createObject("Road");
    road.setTag("street");
    road.transform().setPositionAndRotation({0, -0.5f, 0}, engine::quatFromEuler({0, 0, -kCamber}));
    road.addComponent<engine::BoxCollider>().setSize({60, 1, 500});
  });
  auto& parked = car({-8, 1.0f, 0}, {0, 0, -kCamber});
  auto& driving = car({0, 0.3f, -200}, {0, 0, -kCamber}, std::make_shared<StraightAhead>());
  driver(driving).destination = {0, 0, 200};
  seconds(1);
  float least[2] = {90, 90}, most[2] = {0, 0};
  for (int i = 0; i < 500; ++i) {
    step();
    const float leans[2] = {-roll(parked), -roll(driving)};
    for (int k = 0; k < 2; ++k) {
      least[k] = std::min(least[k], leans[k]);
      most[k] = std::max(most[k], leans[k]);
    }
  }
  EXPECT_GT(speed(driving), 5.0f);
  for (int k = 0; k < 2; ++k) {
    const char* what = k == 0 ? "parked" : "driving";
    EXPECT_GT(least[k], kCamber - 2) << what;
    EXPECT_LT(most[k], kCamber + 2) << what;
  }
}

}  // namespace
