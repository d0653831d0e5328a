#pragma once
#include <functional>

#include "content/city/City.h"

namespace content::citymesh {

// One window of a building's wall, on the wall's face: its middle, its outward normal, the
// horizontal direction along the wall, and its size in metres.
struct WindowPane {
  engine::Vec3 centre;
  engine::Vec3 normal;
  engine::Vec3 along;
  float width = 1, height = 1;
};

// Rows of windows on every wall but the back one, a floor apart; shop windows on the ground
// floor of the street front (none where the station's entrance is). Warehouses, hangars and
// towers have none.
void forEachWindow(const Building& b, float floorHeight, const std::function<void(const WindowPane&)>& fn);

}  // namespace content::citymesh
