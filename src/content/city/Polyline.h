#pragma once
#include <vector>

#include "engine/core/Math.h"

// Ground polylines (roads, lanes, kerbs). Distances and directions are measured in the XZ
// plane; heights are carried along untouched.
namespace content::polyline {

using Points = std::vector<engine::Vec3>;

// The horizontal direction a quarter turn clockwise from `dir` seen from above: the side
// right-hand traffic keeps to.
engine::Vec3 rightOf(engine::Vec3 dir);
// Heading in degrees of a horizontal direction (0 along +Z, 90 along +X).
float yawOf(engine::Vec3 dir);

float length(const Points& points);
// The point `along` metres from the start, clamped to the ends.
engine::Vec3 pointAt(const Points& points, float along);
// Unit horizontal direction of travel at `along`.
engine::Vec3 directionAt(const Points& points, float along);
// The stretch between two distances from the start (clamped, in order).
Points slice(const Points& points, float from, float to);
// Shifted sideways by `right` metres (negative: to the left) using the mean direction at
// each corner.
Points offset(const Points& points, float right);
Points reversed(Points points);

struct Projection {
  float along = 0;    // distance from the start of the nearest point
  float lateral = 0;  // signed distance to the right of the line
  float distance = 0;
  engine::Vec3 point{0.0f};
};
// Nearest point of the polyline to `p`. An empty polyline projects to the origin at infinity.
Projection project(const Points& points, engine::Vec3 p);

// A cubic Bezier curve sampled into pieces no longer than `step` metres.
Points bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float step);

}  // namespace content::polyline
