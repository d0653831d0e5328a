// The navigation HUD as the play scenes build it: the pointer to the goal at the screen's edge
// or over the goal, and the minimap with the car, the goal and the traffic.
#include <cmath>

#include "PlayFixture.h"
#include "content/car/DrivingHud.h"
#include "content/town/NavigationHud.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/Minimap.h"
#include "game/hud/NavigationPointer.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Degrees apart, the short way round.
float angleBetween(float a, float b) { return std::abs(engine::deltaAngle(a, b)); }

// The player stays at the origin facing a camera 2 m up, so a goal's coordinates are also its
// offset from the car. Tests change the scene, call step() so that the HUD catches up, and then
// read the HUD's components.
struct NavigationHudTest : PlayFixture {
  engine::SceneObject* player = nullptr;
  engine::Camera* camera = nullptr;
  content::NavigationHud hud;

  void SetUp() override {
    PlayFixture::SetUp();
    build([&](engine::Scene& s) {
      player = &s.createObject("Player");
      auto& eye = s.createObject("Eye");
      eye.transform().setPosition({0, 2, 0});  // looking north (+z)
      camera = &eye.addComponent<engine::Camera>();
      // No driving controls are handed over, unlike in PointerOverControlsTest, so the positions
      // expected below do not depend on where any control lies.
      hud = content::buildNavigationHud(s, *player, *camera, {});
    });
  }
  // The HUD is never given the goal: it finds it by the TP_Point tag, and the name only tells
  // several goals apart. The lambda spells out its reference return type because a deduced one
  // would drop the reference and try to return a copy.
  engine::SceneObject& goal(Vec3 at, const char* name = "Goal") {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& g = s.createObject(name);
      g.setTag("TP_Point");
      g.transform().setPosition(at);
      return g;
    });
  }
  engine::SceneObject& part(const std::string& path) {
    engine::SceneObject* o = engine.scenes().findByPath("HUDNavigationSystem/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  game::NavigationPointer& pointer() { return *part("NavigationPointer").getComponent<game::NavigationPointer>(); }
  // In the canvas's reference units with y growing upward: {1830, 540} is halfway up the right
  // edge and {960, 90} is the middle of the bottom one.
  Vec2 pointerAt() { return part("NavigationPointer").getComponent<engine::RectTransform>()->anchoredPosition; }
  game::Minimap& map() { return *hud.map; }
  engine::Image& mapMarker(const char* name) {
    return *part(std::string("MinimapFrame/Minimap/") + name).getComponent<engine::Image>();
  }
  // Map markers are placed by their anchors, which are fractions of the map, so the result
  // compares directly with onMap() whatever the map's size on screen.
  Vec2 anchor(const engine::Image& marker) { return marker.object().getComponent<engine::RectTransform>()->anchorMin; }
  // Where a point near the player (at the origin) lies on the map, as a fraction of it from
  // the bottom-left.
  Vec2 onMap(Vec3 p) { return Vec2(0.5f) + Vec2(p.x, p.z) / map().metresAcross; }
};

// The canvas is 1920 x 1080 reference units; the pointer keeps 90 of them from each edge.
TEST_F(NavigationHudTest, PointerSitsOverAGoalInViewAndAtTheEdgeTowardOneOutOfIt) {
  // The angle is in degrees counter-clockwise from the right: 0 points right, 90 up, 270 down.
  // Over a goal in view the arrow points down at it (270). For the goal behind to the right it
  // points at 315, and along that diagonal the 450 units from the centre down to the margin (540 -
  // 90) go with 450 to the right, giving 960 + 450 = 1410.
  struct Case {
    const char* where;
    Vec3 goal;
    Vec2 at;
    float angle;
  };
  // The in-view marker floats 4 m over the goal: goals 2 m under the camera's height show
  // it on the horizon line.
  const Case cases[] = {
      {"ahead", {0, -2, 50}, {960, 540}, 270},
      {"far right ahead", {300, -2, 50}, {1830, 540}, 0},
      {"far left ahead", {-300, -2, 50}, {90, 540}, 180},
      {"straight behind", {0, -2, -50}, {960, 90}, 270},
      {"behind to the right", {40, -2, -40}, {1410, 90}, 315},
  };
  auto& g = goal({0, 0, 0});
  for (const Case& c : cases) {
    g.transform().setPosition(c.goal);
    // One step is enough for the pointer to follow a goal that was moved, even from ahead of the
    // camera to behind it.
    step();
    EXPECT_NEAR(pointerAt().x, c.at.x, 2.0f) << c.where;
    EXPECT_NEAR(pointerAt().y, c.at.y, 2.0f) << c.where;
    // Compared the short way round because an arrow at 359.9 is right for an expected 0, while the
    // plain difference would be almost a full turn.
    EXPECT_LT(angleBetween(pointer().arrow->iconAngle, c.angle), 1.0f) << c.where;
    EXPECT_TRUE(pointer().arrow->enabled()) << c.where;
    // The distance is the straight line from the player at the origin, not from the camera: {300,
    // -2, 50} is about 304 m away.
    EXPECT_EQ(pointer().distance->text, game::distanceText(glm::length(c.goal))) << c.where;
  }
}

// The comparisons are strict, so rectangles that only share an edge do not count as overlapping:
// spans 0 to 10 and 10 to 20 fail at 10 < 10. Both axes have to overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The driving controls and the navigation HUD as the play scenes lay them out.
struct PointerOverControlsTest : PlayFixture {
  content::DrivingHud driving;
  engine::SceneObject* pointerNode = nullptr;
  engine::SceneObject* map = nullptr;
  engine::SceneObject* goal = nullptr;

  void SetUp() override {
    PlayFixture::SetUp();
    build([&](engine::Scene& s) {
      auto& player = s.createObject("Player");
      auto& eye = s.createObject("Eye");
      eye.transform().setPosition({0, 2, 0});
      auto& camera = eye.addComponent<engine::Camera>();
      // The driving HUD has to come first, because its list of controls is an argument of the
      // navigation HUD, whose pointer must keep off them.
      driving = content::buildDrivingHud(s);
      const content::NavigationHud nav = content::buildNavigationHud(s, player, camera, driving.controls);
      map = nav.minimap.get();
      pointerNode = nav.hudNavigationSystem->findChild("NavigationPointer");
      goal = &s.createObject("Goal");
      goal->setTag("TP_Point");
    });
  }
};

TEST_F(PointerOverControlsTest, ThePointerNeverCoversADrivingControlOrTheMinimap) {
  std::vector<engine::SceneObject*> kept{map};
  // Empty references and controls that are switched off are left out, since nothing of them is
  // drawn for the pointer to cover.
  for (const auto& c : driving.controls)
    if (c && c->activeInHierarchy()) kept.push_back(c.get());
  // Keeps the test from passing on an almost empty list: with the minimap counted in, at least
  // eight active controls must have been found.
  ASSERT_GT(kept.size(), 8u);
  // Round the car at a distance, and close in front and to the sides, low in the view.
  std::vector<Vec3> goals;
  // 36 goals on a 60 m circle. At y = -2 the marker, 4 m higher, is level with the camera, so the
  // goals ahead show on the horizon line and the others push the pointer along the edges.
  for (int degrees = 0; degrees < 360; degrees += 10)
    goals.push_back({60 * std::sin(glm::radians(float(degrees))), -2, 60 * std::cos(glm::radians(float(degrees)))});
  // 45 more goals (9 across by 5 deep). At y = -6 the marker hangs at -2, which is 4 m below the
  // camera, so near goals pull the pointer down to where the controls are.
  for (float x = -12; x <= 12; x += 3)
    for (float z = 4; z <= 16; z += 3) goals.push_back({x, -6, z});
  for (Vec3 at : goals) {
    goal->transform().setPosition(at);
    step();
    const engine::Rect arrow = pointerNode->getComponent<engine::RectTransform>()->screenRect();
    // The distance has a rectangle of its own beside the arrow's, so it is checked separately: an
    // arrow clear of a button does not mean that its label is.
    const engine::Rect label = pointerNode->findChild("Distance")->getComponent<engine::RectTransform>()->screenRect();
    for (engine::SceneObject* o : kept) {
      const engine::Rect r = o->getComponent<engine::RectTransform>()->screenRect();
      EXPECT_FALSE(overlap(arrow, r)) << o->path() << " under the pointer, goal at " << at.x << " " << at.z;
      EXPECT_FALSE(overlap(label, r)) << o->path() << " under the distance, goal at " << at.x << " " << at.z;
    }
  }
}

TEST_F(NavigationHudTest, TheDistanceStaysOnTheScreenSideOfTheArrow) {
  auto& g = goal({0, -2, -50});
  step();
  // The label's position is relative to the arrow, so its sign alone tells the side. The component
  // is kept across the move, as the same label changes sides.
  auto* label = pointer().distance->object().getComponent<engine::RectTransform>();
  EXPECT_GT(label->anchoredPosition.y, 0.0f) << "above an arrow at the bottom edge";
  // 300 m up at 50 m ahead is about 80 degrees above the horizon, far out of view, so the arrow
  // stops at the top margin: 1080 - 90 = 990.
  g.transform().setPosition({0, 300, 50});
  step();
  EXPECT_NEAR(pointerAt().y, 990, 2.0f);
  EXPECT_LT(label->anchoredPosition.y, 0.0f) << "below an arrow at the top edge";
}

TEST_F(NavigationHudTest, PointerFollowsWhicheverGoalIsActiveAndHidesWithoutOne) {
  auto& first = goal({0, -2, 30}, "First");
  auto& second = goal({0, -2, 80}, "Second");
  step();
  EXPECT_EQ(pointer().distance->text, "30 m");
  // Switching a goal off is enough to lose it: the pointer must look for an active one again
  // rather than hold on to the object it already has.
  first.setActive(false);
  step();
  EXPECT_EQ(pointer().distance->text, "80 m");
  second.setActive(false);
  step();
  EXPECT_FALSE(pointer().arrow->enabled());
  EXPECT_FALSE(pointer().distance->enabled());
  // A goal that comes back after a spell with none must be picked up too, so the search may not
  // end when it finds nothing.
  first.setActive(true);
  step();
  EXPECT_TRUE(pointer().arrow->enabled());
  EXPECT_EQ(pointer().distance->text, "30 m");
  // Here the goal is destroyed while the pointer is following it, which must hide the pointer just
  // as switching the goal off does. The second step is needed because the object goes only at the
  // end of the first.
  engine.destroy(first);
  step(2);
  EXPECT_FALSE(pointer().arrow->enabled());
}

TEST_F(NavigationHudTest, DistancesReadInMetresThenKilometres) {
  struct Case {
    float metres;
    const char* text;
  };
  // The figure is rounded before its unit is chosen: 999.4 reads "999 m", but 999.6 would round to
  // 1000 m and so reads "1.0 km". Negative, NaN and infinite distances read "0 m".
  for (const Case& c : {Case{0, "0 m"}, Case{85.4f, "85 m"}, Case{999.4f, "999 m"}, Case{999.6f, "1.0 km"},
                        Case{1234, "1.2 km"}, Case{-5, "0 m"}, Case{NAN, "0 m"}, Case{INFINITY, "0 m"}})
    EXPECT_EQ(game::distanceText(c.metres), c.text) << c.metres;
}

// The map shows the part of the town's picture around the car, north up, the same ground
// across wherever the car goes.
TEST_F(NavigationHudTest, MapShowsThePictureAroundTheCarWithNorthUp) {
  // A made-up picture that covers x from -500 to 500 and z from -300 to 300. It is not square, so
  // mixing up the axes or their scales would show.
  map().pictureCorner = {-500, -300};
  map().pictureSize = {1000, 600};
  auto* image = map().object().getComponent<engine::Image>();
  struct Case {
    Vec3 car;
    Vec2 middle;  // of the part shown, as a fraction of the picture
  };
  // For the car at {120, 0, -40} the middle is (120 + 500) / 1000 = 0.62 across and (-40 + 300) /
  // 600 = 260 / 600 up; the height plays no part. At {-500, 3, 300} the car is on the picture's
  // corner, and the part shown must still centre on it rather than stop at the picture's border.
  for (const Case& c : {Case{{0, 0.2f, 0}, {0.5f, 0.5f}}, Case{{120, 0, -40}, {0.62f, 260.0f / 600}},
                        Case{{-500, 3, 300}, {0, 1}}}) {
    player->transform().setPosition(c.car);
    step();
    EXPECT_LT(glm::distance((image->textureMin + image->textureMax) * 0.5f, c.middle), 1e-5f) << c.car.x;
    // Turned back into metres, since equal ground is a different fraction on each axis:
    // metresAcross / 1000 in x but metresAcross / 600 in z.
    const Vec2 across = (image->textureMax - image->textureMin) * map().pictureSize;
    EXPECT_NEAR(across.x, map().metresAcross, 1e-2f);
    EXPECT_NEAR(across.y, map().metresAcross, 1e-2f);
    EXPECT_GT(image->textureMax.y, image->textureMin.y) << "north at the top";
  }
}

TEST_F(NavigationHudTest, CarMarkerSitsInTheMiddleTurnedWithTheCar) {
  engine::Image& car = mapMarker("PlayerMarker");
  struct Case {
    float yaw, angle;
  };
  // Yaw turns clockwise from north and the icon counter-clockwise from the right, so the icon's
  // angle is 90 - yaw: 90 gives 0, and 270 gives -180, which is 180.
  for (const Case& c : {Case{0, 90}, Case{90, 0}, Case{180, 270}, Case{270, 180}, Case{45, 45}}) {
    player->transform().setEulerAngles({0, c.yaw, 0});
    step();
    EXPECT_LT(glm::distance(anchor(car), Vec2(0.5f)), 1e-4f) << c.yaw;
    EXPECT_LT(angleBetween(car.iconAngle, c.angle), 0.5f) << c.yaw;
  }
}

TEST_F(NavigationHudTest, GoalMarkerShowsWhereTheGoalIsAndWaitsAtTheEdgeWhenOffTheMap) {
  engine::Image& marker = mapMarker("GoalMarker");
  auto& g = goal({45, 0, 0});
  struct Case {
    Vec3 goal;
    // Goals on the map are expected at their true place from onMap(), those beyond it at a kept
    // edge position: 500 m north stops at 1 - 0.06 = 0.94 up the map, still centred across.
    Vec2 at;
  };
  // An edge-kept marker stays 6 % inside the map.
  for (const Case& c : {Case{{45, 0, 0}, onMap({45, 0, 0})}, Case{{0, 0, -30}, onMap({0, 0, -30})},
                        Case{{0, 0, 500}, {0.5f, 0.94f}}, Case{{-1000, 0, -1000}, {0.06f, 0.06f}}}) {
    g.transform().setPosition(c.goal);
    step();
    EXPECT_TRUE(marker.enabled());
    EXPECT_LT(glm::distance(anchor(marker), c.at), 1e-3f) << c.goal.x << " " << c.goal.z;
  }
  // Waiting at the edge is for a goal that is far away; with no active goal the marker has to go
  // altogether.
  g.setActive(false);
  step();
  EXPECT_FALSE(marker.enabled());
}

TEST_F(NavigationHudTest, EveryTrafficCarGetsAMarkerThatHidesOffTheMap) {
  engine::SceneObject& traffic = build([](engine::Scene& s) -> engine::SceneObject& {
    auto& t = s.createObject("Traffic");
    // Two cars near the player and one 500 m off. They are children of one group, and the minimap
    // is handed only that group, so cars added or removed later need no further call.
    for (float x : {18.0f, -36.0f, 500.0f}) s.createObject("TrafficCar", &t).transform().setPosition({x, 0, 0});
    return t;
  });
  content::showTrafficOnMinimap(hud, traffic);
  step();
  const auto& markers = map().groupMarkersInUse();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_LT(glm::distance(anchor(*markers[0].marker), onMap({18, 0, 0})), 1e-3f);
  EXPECT_LT(glm::distance(anchor(*markers[1].marker), onMap({-36, 0, 0})), 1e-3f);
  EXPECT_TRUE(markers[0].marker->enabled());
  // The far car has its marker, as the count of 3 shows, but it is switched off instead of waiting
  // at the edge as the goal's does.
  EXPECT_FALSE(markers[2].marker->enabled()) << "off the map";

  // A car that goes leaves its marker to the next one that comes.
  engine.destroy(*traffic.transform().children()[0]);
  step(2);  // gone at the end of the first
  EXPECT_FALSE(markers[0].marker->enabled());
  build([&](engine::Scene& s) { s.createObject("TrafficCar", &traffic).transform().setPosition({0, 0, 9}); });
  step();
  // Still three: the new car took over the marker that was freed. A fourth entry would mean that
  // markers pile up as traffic comes and goes.
  ASSERT_EQ(map().groupMarkersInUse().size(), 3u);
  EXPECT_TRUE(markers[0].marker->enabled());
  EXPECT_LT(glm::distance(anchor(*markers[0].marker), onMap({0, 0, 9})), 1e-3f);
}

TEST_F(NavigationHudTest, TheRouteIsDrawnAgainOnTheMapWhileItShows) {
  auto& route = build([](engine::Scene& s) -> engine::LineRenderer& {
    auto& line = s.createObject("Route").addComponent<engine::LineRenderer>();
    line.width = 1;
    return line;
  });
  content::showRouteOnMinimap(hud, route);
  // Set after the route was handed over, so the map has to read the line's points at each step and
  // not just once at the start.
  route.positions = {{0, 0, 0}, {0, 0, 40}, {30, 0, 40}};
  step();
  engine::SceneObject* copy = engine.scenes().findByPath("HUDNavigationSystem/MinimapFrame/Minimap/MinimapRoute");
  ASSERT_NE(copy, nullptr);
  const auto& onTheMap = *copy->getComponent<engine::Polyline>();
  ASSERT_EQ(onTheMap.points.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_LT(glm::distance(onTheMap.points[i], onMap(route.positions[i])), 1e-5f);
  route.positions.pop_back();
  step();
  EXPECT_EQ(onTheMap.points.size(), 2u);
  // The line still holds two positions here, so an empty copy proves that the map heeds the
  // renderer's enabled state and not only its points.
  route.setEnabled(false);
  step();
  EXPECT_TRUE(onTheMap.points.empty()) << "no route, none on the map";
}

}  // namespace
