#pragma once

#include "game/traffic/DrivingRoute.h"

namespace game {

// How fast the autopilot may take the bends of its route. A route turns at a crossing on a
// tight arc from lane to lane, but a car steering for a point some metres up the road drives a
// wider line through it; a bend's speed follows from the curvature of that line: the route's
// turn over a stretch `window` metres either side of each point.
struct CornerPlan {
  float lateralAcceleration = 6.5f;  // m/s² the car is taken round a bend at
  float deceleration = 6.0f;         // m/s² planned braking toward a bend
  float window = 5.0f;               // metres either side of a point its bend is measured over
  float nose = 2.5f;                 // metres from the car's middle to its front
};

// The fastest speed now from which the car can still slow, braking at the plan's deceleration,
// to what every bend within `reach` metres ahead on `route` allows by the time its front is there.
float cornerSpeedAhead(const DrivingRoute& route, const CornerPlan& plan, float reach);

}  // namespace game
