#pragma once
// Flat road geometry for navigation tests: straight strips and curved arcs on the ground.
#include <vector>

#include "engine/nav/NavMeshBuildInput.h"

struct RoadNetwork {
  engine::NavMeshBuildInput input;

  // A straight road of `width` along the ground from `from` to `to` (x, z).
  void addStrip(engine::Vec2 from, engine::Vec2 to, float width);
  // A road curving around `centre` from one angle to another (degrees, 0 along +x, 90
  // along +z), as `segments` quads.
  void addArc(engine::Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, int segments);
  // Whether (x, z) of `p` lies on some road triangle.
  bool onRoad(engine::Vec3 p) const;

 private:
  void addQuad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
};

// Three by three roads 50 m apart and 10 m wide (blocks of 40 m between them), a curve
// leaving the east end of the southern road and looping back to the north-east junction,
// and a separate strip west of the grid that no road reaches.
RoadNetwork fixtureTown();

// Road centre points on the connected network, the curve included.
std::vector<engine::Vec3> fixtureRoadPoints();
// A point in the middle of the unconnected strip.
inline constexpr engine::Vec3 kIslandPoint{-40.0f, 0.0f, 50.0f};
