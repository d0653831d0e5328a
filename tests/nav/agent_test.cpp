/*
 * Checks how a NavMeshAgent plans over the town built by RoadNetwork: when setDestination()
 * succeeds, what path and remaining distance follow, and what drops them. Planning uses the mesh
 * that NavModule holds at the moment of the call, so loadTown() comes before setDestination()
 * except where a missing mesh is the point. The agent plans but doesn't drive, so a test that
 * needs the car elsewhere moves it itself.
 */
#include <gtest/gtest.h>

#include "RoadNetwork.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"

using engine::NavMeshAgent;
using engine::Vec3;

namespace {

struct NavAgent : ::testing::Test {
  engine::Engine engine;
  engine::NavModule& nav = engine.addModule<engine::NavModule>();
  engine::Scene* scene = nullptr;
  RoadNetwork town = fixtureTown();

  void SetUp() override {
    engine.scenes().loadScene(engine.scenes().registerFixture("nav", [](engine::Scene&) {}));
    // Lets the scene load finish, so that activeScene() has something to return.
    frame();
    scene = engine.scenes().activeScene();
    // A fatal failure in SetUp() keeps GoogleTest from running the test body, which would use this
    // pointer.
    ASSERT_NE(scene, nullptr);
  }
  void frame() { engine.frame(1.0 / 60.0); }
  void loadTown() {
    nav.setNavMesh(engine::NavMesh::build(town.input));
    ASSERT_NE(nav.navMesh(), nullptr);
  }
  // A car standing on the road at `position` (its origin half a metre above the surface).
  NavMeshAgent& car(Vec3 position) {
    engine::SceneObject& o = scene->createObject("car");
    o.transform().setPosition(position + Vec3(0, 0.5f, 0));
    return o.addComponent<NavMeshAgent>();
  }
};

TEST_F(NavAgent, WithoutAMeshThereIsNoPath) {
  NavMeshAgent& agent = car({0, 0, 0});
  EXPECT_FALSE(agent.setDestination({100, 0, 100}));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(agent.path().corners().empty());
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavAgent, APathRunsFromTheCarToTheDestinationAndTheCarStaysPut) {
  loadTown();
  NavMeshAgent& agent = car({0, 0, 0});
  ASSERT_TRUE(agent.setDestination({100, 0, 100}));
  ASSERT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.isStopped());
  const auto& corners = agent.path().corners();
  EXPECT_EQ(agent.path().status(), engine::NavPathStatus::Complete);
  EXPECT_NEAR(corners.front().x, 0.0f, 0.5f);
  EXPECT_NEAR(corners.front().z, 0.0f, 0.5f);
  EXPECT_NEAR(corners.back().x, 100.0f, 0.5f);
  EXPECT_NEAR(corners.back().z, 100.0f, 0.5f);
  // The car's origin is half a metre above the road, so the distance measured from it can differ a
  // little from the path's length.
  EXPECT_NEAR(agent.remainingDistance(), agent.path().length(), 0.6f);

  for (int i = 0; i < 30; ++i) frame();
  // Compared exactly: half a second of frames with a path set must not move the car at all.
  EXPECT_EQ(agent.transform().position(), Vec3(0, 0.5f, 0));
  // The driver moves the car; what remains is measured from where it is now.
  const Vec3 halfway = glm::mix(corners[0], corners[1], 0.5f);
  agent.transform().setPosition(halfway);
  // Half of the first leg is behind the car, so that much comes off the full length.
  EXPECT_NEAR(agent.remainingDistance(), agent.path().length() - glm::distance(corners[0], halfway), 0.01f);
}

TEST_F(NavAgent, AnOffMeshDestinationLeavesNoPath) {
  loadTown();
  NavMeshAgent& agent = car({0, 0, 0});
  // A path is planned first, to show that the failed call below drops it and doesn't leave the old
  // one in place.
  ASSERT_TRUE(agent.setDestination({50, 0, 50}));
  EXPECT_FALSE(agent.setDestination({25, 0, 25}));  // middle of a block
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavAgent, StopDropsThePathUntilTheNextDestination) {
  loadTown();
  NavMeshAgent& agent = car({0, 0, 0});
  ASSERT_TRUE(agent.setDestination({100, 0, 0}));
  agent.stop();
  EXPECT_TRUE(agent.isStopped());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(agent.path().corners().empty());
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_FALSE(agent.setDestination({25, 0, 25}));
  // A failed plan doesn't end the stop. It takes one that succeeds, as below.
  EXPECT_TRUE(agent.isStopped());
  ASSERT_TRUE(agent.setDestination({100, 0, 0}));
  EXPECT_FALSE(agent.isStopped());
  EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavAgent, ADisabledOrInactiveAgentIsNotActiveAndEnabledAndPlansNothing) {
  loadTown();
  NavMeshAgent& agent = car({0, 0, 0});
  EXPECT_TRUE(agent.isActiveAndEnabled());
  ASSERT_TRUE(agent.setDestination({100, 0, 100}));

  agent.setEnabled(false);
  EXPECT_FALSE(agent.isActiveAndEnabled());
  // Disabling drops the path that was already planned, besides refusing new ones.
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.setDestination({100, 0, 100}));

  // Enabled again before the object is switched off, so the inactive object is the one cause of
  // the next refusal.
  agent.setEnabled(true);
  agent.object().setActive(false);
  EXPECT_FALSE(agent.isActiveAndEnabled());
  EXPECT_FALSE(agent.setDestination({100, 0, 100}));

  agent.object().setActive(true);
  EXPECT_TRUE(agent.isActiveAndEnabled());
  EXPECT_TRUE(agent.setDestination({100, 0, 100}));
}

TEST_F(NavAgent, AnAgentPlansOnTheMeshTheModuleHoldsNow) {
  // Created before the mesh is set, to show that an agent doesn't hold on to what was there when
  // it was made.
  NavMeshAgent& agent = car({0, 0, 0});
  loadTown();
  ASSERT_TRUE(agent.setDestination({100, 0, 100}));
  nav.setNavMesh(nullptr);
  EXPECT_FALSE(agent.setDestination({100, 0, 100}));
  // The path planned on the old mesh is gone too, once a new plan has failed.
  EXPECT_FALSE(agent.hasPath());
}

}  // namespace
