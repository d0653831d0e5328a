#pragma once
// How each district's buildings come out of the generator: their sizes, how far they stand
// back from the pavement, the gaps between them, their colours and their style.
#include <vector>

#include "content/city/City.h"

namespace content::layout {

struct BuildingLook {
  engine::Vec2 width, depth, height;  // metres, low..high
  float setback = 1.0f;               // from the pavement to the front wall
  float terraceChance = 0.45f;        // of standing wall to wall with the next one
  engine::Vec2 gap{1.0f, 4.0f};       // otherwise, the gap to the next one
  int minFloors = 2;
  bool tallerInTheMiddle = false;     // downtown rises toward the middle of town
  BuildingStyle style = BuildingStyle::Plain;
  int courtyardTrees = 20;            // tries
  std::vector<engine::Color> palette;
};

// The look of a district style; downtown takes its sizes and colours from the plan.
BuildingLook lookOf(DistrictStyle style, const CityConfig& config);

}  // namespace content::layout
