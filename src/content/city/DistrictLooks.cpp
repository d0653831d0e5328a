/*
 * Maps a district style to the sizes, spacing, style and colours its buildings are generated with.
 * Downtown and market districts take sizes and palette from the config; the other styles are fixed
 * tables here.
 */
#include "content/city/DistrictLooks.h"

namespace content::layout {

using engine::Vec2;

BuildingLook lookOf(DistrictStyle style, const CityConfig& c) {
  BuildingLook look;
  switch (style) {
    case DistrictStyle::Downtown:
    case DistrictStyle::Market:
      look.width = c.buildingWidth;
      look.depth = c.buildingDepth;
      look.height = c.buildingHeight;
      // The upper end is raised to at least 1, so the range is never upside down: a maxBuildingGap
      // of 0.5 gives {1, 1}.
      look.gap = {1.0f, std::max(c.maxBuildingGap, 1.0f)};
      look.tallerInTheMiddle = true;
      look.palette = c.facadeColors;
      break;
    case DistrictStyle::Civic:  // stone offices round the station, of even height
      // These lists fill BuildingLook by position: here setback 2.0, terrace chance 0.3, gap {2,
      // 5}, 3 floors at least, 12 tree tries. Reordering the struct's fields means reordering each
      // list.
      look = {{20, 32}, {16, 26}, {13, 24}, 2.0f, 0.3f, {2, 5}, 3, false, BuildingStyle::Plain, 12,
              {{0.82f, 0.78f, 0.70f}, {0.75f, 0.72f, 0.66f}, {0.88f, 0.86f, 0.80f}, {0.70f, 0.66f, 0.60f}}};
      break;
    case DistrictStyle::OldTown:  // narrow terraced houses right on the pavement
      look = {{6, 11}, {10, 16}, {7, 13}, 0.6f, 0.9f, {0.5f, 1.5f}, 2, false, BuildingStyle::OldHouse, 8,
              {{0.85f, 0.68f, 0.42f}, {0.72f, 0.42f, 0.30f}, {0.92f, 0.86f, 0.72f}, {0.86f, 0.66f, 0.60f},
               {0.68f, 0.72f, 0.58f}, {0.80f, 0.55f, 0.35f}}};
      break;
    case DistrictStyle::Suburb:  // detached houses in their gardens
      look = {{9, 13}, {8, 11}, {3.5f, 6.5f}, 7.0f, 0.0f, {6, 11}, 1, false, BuildingStyle::House, 40,
              {{0.95f, 0.94f, 0.90f}, {0.93f, 0.87f, 0.62f}, {0.70f, 0.80f, 0.88f}, {0.74f, 0.84f, 0.68f},
               {0.70f, 0.40f, 0.32f}}};
      break;
    case DistrictStyle::Docks:  // long sheds of painted sheet metal
      look = {{24, 40}, {16, 24}, {8, 12}, 3.0f, 0.0f, {8, 14}, 2, false, BuildingStyle::Warehouse, 0,
              {{0.45f, 0.52f, 0.58f}, {0.62f, 0.35f, 0.28f}, {0.70f, 0.70f, 0.66f}, {0.38f, 0.45f, 0.38f}}};
      break;
  }
  return look;
}

}  // namespace content::layout
