// Five minutes of the town's traffic, headless: no car may stand stuck for long, and none may
// leave the carriageway.
#include <algorithm>
#include <iostream>

#include "TrafficFixture.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"
#include "content/traffic/Traffic.h"
#include "game/traffic/TrafficSystem.h"

namespace {

// How far outside the carriageway a point lies, seen from above (0 on it).
float offCarriageway(engine::Vec3 p) {
  const content::City& city = *shippedTown();
  // Rounded kerb corners reach beyond the junction areas and road strips measured below, so they
  // are asked first.
  if (content::onKerbCornerRoadway(city, content::flat(p))) return 0.0f;
  float best = 1e30f;
  for (const content::Junction& j : city.junctions) best = std::min(best, j.area().distanceTo(content::flat(p)));
  // Distance from the centre line less half the width: 5 m out on a road with a half width of 4
  // gives 1 m off. On the road it is negative, which the final max turns into 0.
  for (const content::Road& road : city.roads)
    best = std::min(best, content::polyline::project(road.centre, p).distance - road.halfWidth());
  return std::max(best, 0.0f);
}

TEST_F(TrafficFixture, FiveMinutesOfTrafficNeverStuckLongAndNeverOffTheRoad) {
  town();
  // The player's car stands in the police station's car park, where it blocks no lane.
  const content::Place* parking = shippedTown()->graph.place("spawn_player");
  ASSERT_NE(parking, nullptr);
  car(parking->position, parking->rotation() * engine::kForward, nullptr).setTag("Player");
  auto& traffic = *build([](engine::Scene& s) { return &content::buildTraffic(s, shippedTown(), 24, 11); })
                       ->getComponent<game::TrafficSystem>();
  step();
  ASSERT_EQ(traffic.cars().size(), 24u);

  constexpr int kCheckEvery = 10;  // steps
  constexpr float kTeleport = 20.0f;  // metres in one check: a recovery, not driving
  const float dt = static_cast<float>(kStep) * kCheckEvery;
  const std::size_t n = traffic.cars().size();
  std::vector<float> standing(n, 0.0f);
  std::vector<engine::Vec3> last(n);
  // Starting positions, so that the first check measures only its own ten steps.
  for (std::size_t i = 0; i < n; ++i) last[i] = traffic.cars()[i]->transform().position();
  float longestStanding = 0, farthestOff = 0;
  int offRoadSamples = 0;
  double driven = 0;
  // Counts steps, not checks, so the loop covers 300 simulated seconds whatever kCheckEvery is.
  for (int s = 0; s < static_cast<int>(300 / kStep); s += kCheckEvery) {
    step(kCheckEvery);
    for (std::size_t i = 0; i < n; ++i) {
      const game::AiCarDriver& d = *traffic.cars()[i];
      const engine::Vec3 p = d.transform().position();
      const float moved = glm::length(p - last[i]);
      last[i] = p;
      // A jump of 20 m or more is left out, or recoveries would pass for distance driven.
      if (moved < kTeleport) driven += moved;
      // Time adds up while the car is slower than 1 m/s, converted to the units of speed(). A
      // faster reading or a jump starts it again from zero.
      standing[i] = moved < kTeleport && d.speed() < game::kSpeedUnitsPerMetrePerSecond ? standing[i] + dt : 0.0f;
      longestStanding = std::max(longestStanding, standing[i]);
      if (const float off = offCarriageway(p); off > 0.0f) {
        farthestOff = std::max(farthestOff, off);
        // Every off-road sample is counted, but only the first ten get a message of their own, as
        // a car that stays off would add one at each check.
        if (++offRoadSamples <= 10)
          ADD_FAILURE() << d.object().name() << " is " << off << " m off the road at " << p.x << ", " << p.z << " after "
                        << now() << " s";
      }
    }
  }
  std::cout << "traffic soak: " << traffic.recoveries() << " recoveries, longest standing " << longestStanding
            << " s, mean distance " << driven / double(n) << " m, farthest off the road " << farthestOff << " m\n";
  // Puts the figures into gtest's report, so they can be compared between runs that pass.
  RecordProperty("recoveries", traffic.recoveries());
  RecordProperty("longestStanding", std::to_string(longestStanding));
  EXPECT_LT(longestStanding, 20.0f);
  EXPECT_EQ(offRoadSamples, 0);
  // 1500 m in 300 s is a mean of 5 m/s, waiting at junctions included.
  EXPECT_GT(driven / double(n), 1500.0) << "the cars cruise, they do not just stand safely";
}

}  // namespace
