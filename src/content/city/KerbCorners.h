#pragma once
#include <vector>

#include "content/city/City.h"

namespace content {

// Where two roads with pavements meet at a crossing, the kerb does not turn square: it curves
// from one road's kerb round to the other's on a quarter circle, wide enough that a car can
// turn in its lane. The pavement, the roadway, its collider and the navigation mesh all follow
// the same curve.
struct KerbCorner {
  engine::Vec2 point{0.0f};  // where the two kerb lines meet
  engine::Vec2 outA{0.0f};   // unit direction out of the junction along the road on its x side
  engine::Vec2 outB{0.0f};   // and along the road on its z side
  float radius = 0;          // m

  engine::Vec2 centre() const { return point + (outA + outB) * radius; }
  // The kerb's edge from the first road's kerb (`radius` out along outA) to the second's.
  std::vector<engine::Vec2> curve() const;
  // Whether p lies on the roadway the curve adds beside the junction's square.
  bool roadwayContains(engine::Vec2 p) const;
};

// The corners of a junction whose kerb curves (none at a junction without pavement).
std::vector<KerbCorner> kerbCorners(const Junction& junction);

// How far along a road, from the junction's edge, the curve of the corner at `kerbPoint`
// reaches (0 where no curved corner is there).
float kerbCurveReach(const Junction& junction, engine::Vec2 kerbPoint);

// Whether p lies on the roadway any junction's curved corners add.
bool onKerbCornerRoadway(const City& city, engine::Vec2 p);

// The radius a lane's turn across a crossing is driven on: round the kerb's curve, half a
// lane out from it.
float laneTurnRadius(const CityConfig& config);

namespace layout {
// Gives each crossing corner between two roads with pavements its curve, after the streets
// are laid.
void curveKerbCorners(City& city);
}  // namespace layout

}  // namespace content
