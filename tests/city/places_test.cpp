/*
 * Checks the named places that other code looks up by string, and the ground they stand on.
 * Lookups return null for an unknown name, so the first test covers the fixed names that later
 * ones dereference directly. The rest compare positions with roads, surfaces and lanes: bays and
 * the station off the road, the crash site in the open field, spawn points on their lanes.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityTestSupport.h"

using content::City;
using content::Place;
using engine::Vec3;

TEST(CityPlaces, NamedPlacesExist) {
  const content::RoadGraph& graph = shippedCity().graph;
  for (const char* name : {"police_station", "police_station_door", "spawn_player", "crash_field", "airstrip",
                           "field_entrance", "parking_bay_0", "parking_bay_5", "spawn_0", "spawn_7"})
    EXPECT_NE(graph.place(name), nullptr) << name;
  EXPECT_EQ(graph.place("no_such_place"), nullptr);
}

// Bays are numbered without holes, so missions can count them.
TEST(CityPlaces, ParkingBaysAreNumberedFromZero) {
  const content::RoadGraph& graph = shippedCity().graph;
  int bays = 0;
  // Searching backwards from position 0 can only match at the start, so this is a prefix test that
  // adds 0 or 1.
  for (const Place& p : graph.places()) bays += p.name.rfind("parking_bay_", 0) == 0;
  EXPECT_GE(bays, 6);
  // With as many numbers to find as there are bays, finding each of them rules out a hole: bays 0,
  // 1 and 3 would fail at 2.
  for (int i = 0; i < bays; ++i) EXPECT_NE(graph.place("parking_bay_" + std::to_string(i)), nullptr) << i;
}

TEST(CityPlaces, BaysStationAndFieldLieOffTheCarriageway) {
  const City& city = shippedCity();
  for (const Place& p : city.graph.places()) {
    const bool offRoad = p.name.rfind("parking_bay_", 0) == 0 || p.name == "spawn_player" ||
                         p.name == "police_station" || p.name == "crash_field";
    // Other places are passed over because some belong on the road, such as the numbered spawn
    // points.
    if (!offRoad) continue;
    // Corners are tested rather than the centre, since a rectangle can reach onto the road while
    // its middle is clear of it.
    for (const Vec3& corner : placeCorners(p))
      EXPECT_GT(distanceOffCarriageway(city, corner), 0.5f) << p.name << " reaches onto a road";
  }
}

TEST(CityPlaces, CrashSiteIsOpenFieldBesideTheAirstrip) {
  const City& city = shippedCity();
  const Place& crash = *city.graph.place("crash_field");
  for (const Vec3& corner : placeCorners(crash)) {
    EXPECT_TRUE(city.field.contains(content::flat(corner)));
    EXPECT_FALSE(city.runway.contains(content::flat(corner)));
    EXPECT_GT(distanceOffCarriageway(city, corner), 10.0f);
  }
  for (const content::Building& b : city.buildings) EXPECT_FALSE(b.footprint.contains(content::flat(crash.position)));
  for (const content::Tree& t : city.trees) EXPECT_FALSE(city.field.contains(content::flat(t.position)));
  EXPECT_TRUE(city.runway.contains(content::flat(city.graph.place("airstrip")->position)));
}

// Every bay sits in a lot whose driveway crosses the pavement through a gap in the kerb.
TEST(CityPlaces, BaysAreReachedThroughADrivewayFromTheStreet) {
  const City& city = shippedCity();
  for (const content::ParkingBay& bay : city.bays) {
    bool inLot = false;
    for (const content::Surface& s : city.surfaces)
      inLot = inLot || (s.kind == content::SurfaceKind::Lot && s.area.contains(content::flat(bay.position)));
    EXPECT_TRUE(inLot);
  }
  int driveways = 0;
  for (const content::Surface& s : city.surfaces) {
    if (s.kind != content::SurfaceKind::Lot) continue;
    for (const content::Road& road : city.roads)
      for (const content::KerbGap& gap : road.kerbGaps) {
        // A point in the middle of the gap and 0.5 m outside the carriageway edge; the gap's side
        // picks left or right. A lot that contains it really opens onto that gap.
        const Vec3 mouth = content::polyline::pointAt(road.centre, (gap.from + gap.to) * 0.5f) +
                           content::polyline::rightOf(content::polyline::directionAt(road.centre, (gap.from + gap.to) * 0.5f)) *
                               (gap.side * (road.halfWidth() + 0.5f));
        driveways += s.area.contains(content::flat(mouth));
      }
  }
  // An exact count, so both a lot without a way in and a lot with a second one would show up.
  EXPECT_EQ(driveways, city.config.parkingLots + 1);  // the public lots and the station's
}

TEST(CityPlaces, PlayerStartsInTheStationLotFacingOut) {
  const City& city = shippedCity();
  const Place& spawn = *city.graph.place("spawn_player");
  const Place& station = *city.graph.place("police_station");
  const Vec3 ahead = spawn.rotation() * engine::kForward;
  const auto lane = city.graph.nearestLane(spawn.position);
  ASSERT_TRUE(lane);
  // A positive dot product means that the nearest lane point is less than 90 degrees off the way
  // the player faces.
  EXPECT_GT(glm::dot(lane->position - spawn.position, ahead), 0.0f) << "the street lies ahead";
  EXPECT_LT(glm::length(spawn.position - station.position), 30.0f);
}

TEST(CityPlaces, SpawnPointsStandOnLanesFacingTheirWay) {
  const City& city = shippedCity();
  for (int i = 0; i < city.config.spawnPoints; ++i) {
    const Place& p = *city.graph.place("spawn_" + std::to_string(i));
    const auto at = city.graph.nearestLane(p.position);
    ASSERT_TRUE(at);
    EXPECT_LT(at->distance, 0.05f);
    const Vec3 along = content::polyline::directionAt(city.graph.lanes()[at->lane].points, at->along);
    // Both directions have unit length, so 0.99 allows roughly 8 degrees of error and rejects a
    // car facing against the traffic.
    EXPECT_GT(glm::dot(p.rotation() * engine::kForward, along), 0.99f) << p.name;
  }
}
