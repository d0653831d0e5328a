// The props fixture and the drive fixture: every piece is there, stands, and the drive goes.
#include <gtest/gtest.h>

#include <string_view>

#include "content/missions/MissionFixtures.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "game/missions/RiderBalance.h"
#include "game/traffic/AiCarDriver.h"

namespace {

// The constructor registers the builder as a scene, loads it and runs one frame, so a test's first
// lookup sees a scene that has already been stepped once.
struct FixtureRun {
  engine::Engine engine;
  explicit FixtureRun(void (*build)(engine::Scene&)) {
    engine.addModule<engine::PhysicsModule>();
    engine.addModule<engine::RenderModule>();
    engine.scenes().loadScene(engine.scenes().registerFixture("fixture", build));
    engine.frame(0.02);
  }
  // Adding 0.5 rounds to the nearest frame count, where plain truncation could lose a frame to
  // floating-point error: 32 s gives 1600 frames.
  void seconds(double s) {
    for (int i = 0; i < int(s / 0.02 + 0.5); ++i) engine.frame(0.02);
  }
  // The part before the first slash picks a root and the rest goes to findChild:
  // "Props/ShopWindow/Glass" looks for "ShopWindow/Glass" under "Props". Without a slash the whole
  // path is the root's name. A root lacking the child does not end the search, and null comes back
  // when no root matches.
  engine::SceneObject* find(const char* path) {
    engine::Scene* scene = engine.scenes().activeScene();
    const std::string_view whole(path);
    const std::string_view top = whole.substr(0, whole.find('/'));
    for (engine::SceneObject* root : scene->roots()) {
      if (root->name() != top) continue;
      if (top.size() == whole.size()) return root;
      if (engine::SceneObject* o = root->findChild(whole.substr(top.size() + 1))) return o;
    }
    return nullptr;
  }
};

TEST(PropsFixture, ShowsEveryVehicleAndPropStandingAndBreaksTheWindowOnTour) {
  FixtureRun run(content::buildPropsScene);
  const char* pieces[] = {"Motorbike", "RobbersCar", "RobbersVan", "TerroristVan", "MayorsCar", "Ambulance",
                          "Policeman", "MedicalTeam", "NewsTV", "ShopWindow", "Aeroplane", "AeroplaneWreck", "BlastStand", "SparksStand"};
  for (const char* name : pieces) EXPECT_NE(run.find((std::string("Props/") + name).c_str()), nullptr) << name;
  EXPECT_NE(run.find("Props/Motorbike/Rider"), nullptr);
  EXPECT_NE(run.find("Props/TourCamera"), nullptr);
  run.seconds(32);
  // The y of the up vector is the cosine of the tilt, so 0.995 allows a little under 6 degrees.
  for (const char* name : {"Motorbike", "RobbersCar", "RobbersVan", "TerroristVan", "MayorsCar", "Ambulance"})
    EXPECT_GT(run.find((std::string("Props/") + name).c_str())->transform().up().y, 0.995f) << name;
  EXPECT_FALSE(run.find("Props/ShopWindow/Glass")->activeSelf()) << "broken while the camera looks";
  EXPECT_TRUE(run.find("Props/ShopWindow/BreakParticles")->activeSelf());
}

TEST(PropsDriveFixture, TheBikeAndTheVanSetOffAcrossTownAndStayUpright) {
  FixtureRun run(content::buildPropsDriveScene);
  engine::SceneObject* bike = run.find("Motorbike");
  engine::SceneObject* van = run.find("RobbersVan");
  ASSERT_TRUE(bike && van);
  const engine::Vec3 bikeStart = bike->transform().position(), vanStart = van->transform().position();
  float worstLean = 0;
  // Roll is sampled after each of 40 simulated seconds, and its absolute value counts left and
  // right leans alike.
  for (int i = 0; i < 40; ++i) {
    run.seconds(1);
    worstLean = std::max(worstLean, std::abs(bike->getComponent<game::RiderBalance>()->roll()));
  }
  // This is the straight-line distance from the start, so driving in circles would not pass.
  EXPECT_GT(glm::length(bike->transform().position() - bikeStart), 200.0f);
  EXPECT_GT(glm::length(van->transform().position() - vanStart), 200.0f);
  EXPECT_LT(worstLean, 12.0f);
  EXPECT_GT(van->transform().up().y, 0.98f);
}

}  // namespace
