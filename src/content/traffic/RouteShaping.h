#pragma once
#include <vector>

#include "content/city/City.h"
#include "game/traffic/RoutePlanner.h"

namespace content {

// Turns the road graph's lane-centred waypoints into a route a car can drive: it keeps its
// lane straight over junctions (so it may end on a neighbouring lane of the goal's road),
// each junction crossing that turns becomes an arc of at least `minTurnRadius` tangent to
// both lanes (a turn back at a dead end becomes a loop), a right turn (round the near kerb)
// one of at least `rightTurnRadius`, stretches across junctions are marked, and every point
// carries the speed limit of the lane it came from.
std::vector<game::RoutePoint> drivingRoute(const City& city, const std::vector<engine::Vec3>& lanePoints,
                                           float minTurnRadius, float rightTurnRadius = 0.0f);

}  // namespace content
