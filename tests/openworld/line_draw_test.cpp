// The route guidance line on a small L-shaped road: it follows the path's corners, runs
// straight to a goal it cannot route to, freezes for good once its agent is switched off, and
// keeps its world rotation however the car turns.
#include "PlayFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/missions/LineDraw.h"

namespace {

using engine::Vec3;

// A road 10 m wide north from the origin for 100 m, then east for 100 m.
engine::NavMeshBuildInput lRoad() {
  engine::NavMeshBuildInput in;
  auto quad = [&in](float x0, float z0, float x1, float z1) {
    // Must be read before the vertices are added. For the second quad it is 4, giving the
    // triangles 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(in.vertices.size());
    in.vertices.insert(in.vertices.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
    in.indices.insert(in.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  quad(-5, -5, 5, 100);
  // Touches the first quad along x = 5 from z = 90 to 100. A gap there would cut the road in two.
  quad(5, 90, 100, 100);
  return in;
}

struct LineDrawTest : PlayFixture {
  engine::SceneObject* car = nullptr;
  engine::SceneObject* goal = nullptr;
  game::LineDraw* draw = nullptr;

  void SetUp() override {
    // This override replaces the base SetUp, so it has to be called by hand.
    PlayFixture::SetUp();
    nav.setNavMesh(engine::NavMesh::build(lRoad()));
    ASSERT_NE(nav.navMesh(), nullptr);
  }

  // The car at `at` with the route line on a child, and a goal tagged "TP_Point" at `target`.
  void start(Vec3 at, Vec3 target, float width = 2, float yaw = 0) {
    build([&](engine::Scene& s) {
      goal = &s.createObject("Goal");
      goal->setTag("TP_Point");
      goal->transform().setPosition(target);
      car = &s.createObject("Car");
      car->transform().setPositionAndRotation(at, engine::quatFromEuler({0, yaw, 0}));
      // The line sits on a child of the car, so it would turn with the car if nothing held its
      // rotation. The renderer and agent go on the same object, ahead of LineDraw.
      auto& o = s.createObject("RouteLine", car);
      o.addComponent<engine::LineRenderer>();
      o.addComponent<engine::NavMeshAgent>();
      draw = &o.addComponent<game::LineDraw>();
      // Set after the component is added but before the first step, so LineDraw must not read the
      // width any earlier than that.
      draw->lineWidth = width;
    });
  }
  // Usable only after a step, once line has been filled in.
  const std::vector<Vec3>& points() const { return draw->line->positions; }
  engine::NavMeshAgent& agent() const { return *draw->agent; }
};

TEST_F(LineDrawTest, FollowsThePathCornersFromTheCarToTheGoalWithItsWidth) {
  start({0, 0, 0}, {90, 0, 95}, 3);
  step();
  ASSERT_TRUE(draw->line);
  ASSERT_TRUE(draw->agent);
  EXPECT_EQ(draw->target.get(), goal) << "found by its tag";
  EXPECT_FLOAT_EQ(draw->line->width, 3);
  const engine::NavPath path = nav.navMesh()->findPath({0, 0, 0}, {90, 0, 95});
  // Two ends and at least one corner between them, so the comparison below cannot be met by the
  // straight fallback line.
  ASSERT_GE(path.corners().size(), 3u) << "round the bend";
  EXPECT_EQ(points(), path.corners());
  EXPECT_LT(glm::distance(points().front(), Vec3(0, 0, 0)), 0.5f);
  EXPECT_LT(glm::distance(points().back(), Vec3(90, 0, 95)), 0.5f);
  EXPECT_FALSE(agent().hasPath()) << "the agent only plans";
  EXPECT_TRUE(agent().isStopped());
}

TEST_F(LineDrawTest, WithoutCornersItRunsStraightFromTheCarToTheGoal) {
  struct Case {
    const char* what;
    Vec3 car, goal;
  };
  // The point (60, 0, 40) is 55 m from one road and 50 m from the other, too far to be snapped to
  // either.
  for (const Case& c : {Case{"goal off the road", {0, 0, 0}, {60, 0, 40}},
                        Case{"car off the road", {60, 0, 40}, {0, 0, 50}}}) {
    start(c.car, c.goal);
    step();
    ASSERT_EQ(points().size(), 2u) << c.what;
    // Compared exactly, since the fallback line uses the objects' own positions and not points on
    // the mesh.
    EXPECT_EQ(points()[0], c.car) << c.what;
    EXPECT_EQ(points()[1], c.goal) << c.what;
    engine.destroy(*car);
    // The goal goes too, or the next pass could find this one by its tag.
    engine.destroy(*goal);
    step();
  }
}

TEST_F(LineDrawTest, WithoutANavigationMeshItRunsStraightToTheGoal) {
  nav.setNavMesh(nullptr);
  start({0, 0, 0}, {90, 0, 95});
  step();
  EXPECT_EQ(points(), (std::vector<Vec3>{{0, 0, 0}, {90, 0, 95}}));
}

TEST_F(LineDrawTest, RefreshesAboutFiveTimesASecondWithOnePlanEach) {
  start({0, 0, 0}, {0, 0, 20});
  step();
  int refreshes = 0;
  std::vector<Vec3> last = points();
  for (int frame = 0; frame < 100; ++frame) {  // two seconds
    // The goal moves 0.5 m a frame, so a refresh shows as a changed line. It ends at z = 69.5,
    // still on the road.
    goal->transform().setPosition({0, 0, 20.0f + 0.5f * static_cast<float>(frame)});
    step();
    if (points() != last) ++refreshes;
    last = points();
    EXPECT_FALSE(agent().hasPath());
  }
  // Five a second over two seconds makes ten. The lower bound allows for intervals rounded up to
  // whole frames.
  EXPECT_GE(refreshes, 8);
  EXPECT_LE(refreshes, 10);
}

TEST_F(LineDrawTest, FreezesForGoodOnceTheAgentIsSwitchedOff) {
  start({0, 0, 0}, {0, 0, 50});
  step();
  agent().setEnabled(false);
  // Longer than one refresh interval of about 0.2 s, so a refresh that was already waiting gets to
  // see the agent switched off.
  seconds(0.5);
  const std::vector<Vec3> frozen = points();
  // Without moving the goal, a line that was still refreshing would look frozen as well.
  goal->transform().setPosition({90, 0, 95});
  seconds(1);
  EXPECT_EQ(points(), frozen);
  agent().setEnabled(true);
  seconds(1);
  EXPECT_EQ(points(), frozen) << "the refresh is not started again";
  // The routine has ended, not merely paused, which is why enabling the agent again changes
  // nothing.
  EXPECT_EQ(draw->runningRoutineCount(), 0u);
}

TEST_F(LineDrawTest, KeepsTheWorldRotationItWasMadeWithWhileTheCarTurns) {
  start({0, 0, 10}, {0, 0, 80}, 2, 30);
  step();
  const engine::Quat made = engine::quatFromEuler({0, 30, 0});
  for (float yaw : {75.0f, 160.0f, 290.0f}) {
    car->transform().setEulerAngles({0, yaw, 0});
    draw->transform().setLocalPosition({3, 1, 0});  // knocked aside
    // Long enough for at least one refresh after the turn.
    seconds(0.3);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(draw->transform().rotation(), made)), 1.0f, 1e-4f) << yaw;
    EXPECT_EQ(draw->transform().localPosition(), Vec3(0.0f)) << yaw;
    EXPECT_LT(glm::distance(points().front(), Vec3(0, 0, 10)), 0.5f) << yaw;
  }
}

}  // namespace
