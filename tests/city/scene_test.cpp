/*
 * Builds the shipped city as a live scene in an engine with rendering and physics, then probes it
 * from outside. Rays cast straight down read the tag of the ground, rays limited to one layer tell
 * buildings from everything else solid, and searches from the root count meshes and colliders. The
 * fixture loads the scene and runs frames before each of its tests, so a test body can query at
 * once. One test then loads a different scene over it, and the headless test makes two engines of
 * its own to compare a drawn town with an undrawn one.
 */
#include <gtest/gtest.h>

#include "CityTestSupport.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

using engine::Vec3;

namespace {

struct CitySceneTest : ::testing::Test {
  engine::Engine engine;
  // Both module references come from `engine`, so it has to stay declared above them: members are
  // initialised in declaration order.
  engine::RenderModule& render = engine.addModule<engine::RenderModule>();
  engine::PhysicsModule& physics = engine.addModule<engine::PhysicsModule>();
  // Points into the scene that SetUp builds. A test that loads another scene does not reset it,
  // and must look its objects up by name instead.
  engine::SceneObject* root = nullptr;

  // Can be called again inside a test to change scenes. The frames run before control returns, so
  // tests see a scene the engine has already stepped, not one just built.
  void load(engine::SceneBuilder builder) {
    engine.scenes().loadScene(engine.scenes().registerFixture("city", std::move(builder)));
    engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
  }
  void SetUp() override {
    load([this](engine::Scene& scene) { root = &content::buildCity(scene, shippedCity()); });
  }
  // What a wheel would stand on at p.
  std::string groundTagAt(Vec3 p) {
    // The ray starts 5 above p and is 10 long, so ground is found from 5 above to 5 below p: for p
    // at height 0, between 5 and -5. A miss reads as "nothing", which no case expects, so it shows
    // up in the failure text.
    const auto hit = physics.raycast(p + Vec3(0, 5, 0), {0, -1, 0}, 10.0f);
    return hit && hit->collider ? hit->collider->object().tag() : "nothing";
  }
};

}  // namespace

TEST_F(CitySceneTest, StaticGeometryIsAFewHundredDrawItems) {
  const auto renderers = root->getComponentsInChildren<engine::MeshRenderer>();
  EXPECT_GT(renderers.size(), 50u);
  EXPECT_LT(renderers.size(), 400u);
  // The mesh pointer is tested before its indices, since a renderer may have none, as in the
  // headless build below.
  for (const auto* r : renderers) ASSERT_TRUE(r->mesh && !r->mesh->indices().empty()) << r->object().name();
}

TEST_F(CitySceneTest, GroundSurfacesCarryTheirWheelTags) {
  const content::City& city = shippedCity();
  // Fixed picks: the shipped city must have at least six lanes here and thirteen junctions below.
  // The lane names its road by index, so the pavement point is measured from the road this lane
  // belongs to.
  const content::Lane& lane = city.graph.lanes()[5];
  const content::Road& road = city.roads[lane.road];
  const Vec3 mid = content::polyline::pointAt(road.centre, 20.0f);
  // Half the road's width reaches its edge and half the pavement's width reaches the pavement's
  // middle. With a half width of 4 and a pavement of 2, the point lies 5 to the right of the
  // centre line.
  const Vec3 pavement = mid + content::polyline::rightOf(content::polyline::directionAt(road.centre, 20.0f)) *
                                  (road.halfWidth() + city.config.pavementWidth * 0.5f);
  const content::Place& crash = *city.graph.place("crash_field");
  // The field is flat, so its y size runs along world z. The edge is at 0.5 of the size, so 0.4
  // stays inside: in a field 100 deep, 40 from the centre and 10 short of the edge.
  const Vec3 meadow = content::lift(city.field.centre()) + Vec3(0, 0, city.field.size().y * 0.4f);
  struct Case {
    const char* what;
    Vec3 at;
    const char* tag;
  };
  for (const Case& c : {Case{"lane", content::polyline::pointAt(lane.points, 20.0f), "street"},
                        Case{"junction", city.junctions[12].position, "street"},
                        Case{"pavement", pavement, "street"},
                        Case{"station lot", city.graph.place("police_station")->position, "street"},
                        Case{"crash site", crash.position, "dirt"},
                        Case{"field", meadow, "grass"},
                        Case{"runway", city.graph.place("airstrip")->position, "street"}})
    EXPECT_EQ(groundTagAt(c.at), c.tag) << c.what;
}

TEST_F(CitySceneTest, BuildingsAreWallsForTheChaseCamera) {
  const content::City& city = shippedCity();
  // Turns a layer number into a bit mask, so layer 3 would give 8. Passing the bare number would
  // select other layers.
  const int walls = 1 << content::kCityWallLayer;
  const content::Building& b = city.buildings[city.buildings.size() / 2];
  // The ray starts 20 above the roof of a building picked from the middle of the list, so the
  // first wall it meets should be that roof, at the building's own height.
  const Vec3 above = content::lift(b.footprint.centre(), b.height + 20.0f);
  const auto hit = physics.raycast(above, {0, -1, 0}, 100.0f, walls);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, b.height, 0.1f);
  EXPECT_EQ(hit->collider->object().layer(), content::kCityWallLayer);
  // Roads, lamps and trees are not walls.
  EXPECT_FALSE(physics.raycast(city.junctions[12].position + Vec3(0, 5, 0), {0, -1, 0}, 10.0f, walls));
  const Vec3 lamp = city.lamps[0].position;
  EXPECT_FALSE(physics.raycast(lamp + Vec3(-3, 2, 0), {1, 0, 0}, 6.0f, walls));
  // The same ray without the mask must hit. That shows the miss above comes from the layer and not
  // from a ray that passes the lamp by.
  EXPECT_TRUE(physics.raycast(lamp + Vec3(-3, 2, 0), {1, 0, 0}, 6.0f));
}

TEST_F(CitySceneTest, RootCarriesTheRoadGraph) {
  const auto* map = root->getComponent<content::CityMap>();
  ASSERT_TRUE(map && map->city);
  // Compares contents rather than addresses, so the map may share the city or hold its own.
  EXPECT_EQ(map->city->graph.lanes().size(), shippedCity().graph.lanes().size());
  EXPECT_NE(map->city->graph.place("police_station"), nullptr);
}

TEST_F(CitySceneTest, FixtureLooksOverTheTownInDaylight) {
  load(content::buildCityFixture);
  const engine::SceneObject* eye = engine.scenes().find("FreeCamera");
  ASSERT_TRUE(eye && eye->getComponent<engine::Camera>());
  EXPECT_NEAR(eye->transform().position().y, 40.0f, 1.0f);
  // The dot product with straight down is the sine of the downward pitch, so 0.1 asks for a tilt
  // of about 6 degrees or more.
  EXPECT_GT(glm::dot(eye->transform().forward(), Vec3(0, -1, 0)), 0.1f) << "looks down on the town";
  const engine::SceneObject* sun = engine.scenes().find("Sun");
  ASSERT_TRUE(sun && sun->getComponent<engine::Light>());
  EXPECT_EQ(sun->getComponent<engine::Light>()->type, engine::LightType::Directional);
  const engine::RenderFrame& frame = render.frame();
  ASSERT_EQ(frame.views.size(), 1u);
  EXPECT_TRUE(frame.sun.enabled);
  EXPECT_GT(frame.items.size(), 20u);
  EXPECT_LT(frame.items.size(), 400u);
}

// Headless, nobody sees the town: it is built with the same colliders, so cars drive it alike,
// but without the meshes only a picture would need (and without the glows after dark).
TEST(CitySceneHeadlessTest, ATownNobodyDrawsHasItsCollidersAndNoMeshes) {
  // Plain values copied out of a build, because the engine and its scene are gone when the lambda
  // returns.
  struct Built {
    std::size_t objects = 0, colliders = 0, meshes = 0;
    std::string groundAtSpawn;
  };
  const auto build = [](bool drawn) {
    engine::Engine engine;
    // The one difference between the two builds, set before the scene is loaded and built.
    engine.addModule<engine::RenderModule>().setBuildsFramesWithoutBackend(drawn);
    auto& physics = engine.addModule<engine::PhysicsModule>();
    engine::SceneObject* root = nullptr;
    engine.scenes().loadScene(engine.scenes().registerFixture(
        "city", [&](engine::Scene& scene) { root = &content::buildCity(scene, shippedCity()); }));
    engine.frame(1.0 / 60.0);
    Built b;
    for (const auto* r : root->getComponentsInChildren<engine::MeshRenderer>()) {
      // Counts renderers whether or not they have a mesh. Equal counts then mean that no renderer
      // lacks one, and a headless town must still have renderers for its zero meshes to mean
      // anything.
      ++b.objects;
      b.meshes += r->mesh != nullptr;
    }
    b.colliders = root->getComponentsInChildren<engine::Collider>().size();
    const Vec3 spawn = shippedCity().graph.place("spawn_player")->position;
    const auto hit = physics.raycast(spawn + Vec3(0, 5, 0), {0, -1, 0}, 10.0f);
    b.groundAtSpawn = hit && hit->collider ? hit->collider->object().tag() : "nothing";
    return b;
  };
  const Built drawn = build(true), headless = build(false);
  EXPECT_GT(headless.objects, 0u);
  EXPECT_EQ(headless.colliders, drawn.colliders);
  EXPECT_EQ(headless.groundAtSpawn, drawn.groundAtSpawn);
  EXPECT_EQ(drawn.meshes, drawn.objects);
  EXPECT_EQ(headless.meshes, 0u);
}
