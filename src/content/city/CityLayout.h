#pragma once
// The steps generateCity runs, in order, each adding its part of the town.
#include <vector>

#include "content/city/City.h"
#include "content/city/CityRandom.h"

namespace content::layout {

// The street grid's lines and which junction stands at each crossing.
struct Grid {
  int columns = 0, rows = 0;
  std::vector<float> x, z;  // line positions
  std::vector<RoadKind> xKind, zKind;
  std::vector<int> nodes;   // junction at crossing (i, j), or -1 where a corner was rounded
  int airfieldEnd = -1;     // the country road's turning area
  // Half widths of the carriageways: the one along column line i from row j to j + 1, and the
  // one along row line j from column i to i + 1. The old town's lanes are narrower.
  std::vector<float> columnHalf, rowHalf;

  int node(int i, int j) const { return nodes[j * (columns + 1) + i]; }
  float columnRoadHalf(int i, int j) const { return columnHalf[j * (columns + 1) + i]; }
  float rowRoadHalf(int i, int j) const { return rowHalf[j * columns + i]; }
  // A cell's plot inside the carriageways and pavements round it.
  Rect plot(int i, int j, float pavement) const;
};

float halfWidthOf(const CityConfig& config, RoadKind kind);
// The midpoint of a junction's side, where a road leaves it.
engine::Vec3 junctionEdge(const Junction& junction, Side side);
// The road joining two junctions (either way round), or -1.
int roadBetween(const City& city, int a, int b);

// How far a rectangle keeps clear of every carriageway and its pavements (negative: it
// overlaps one).
float roadClearance(const City& city, const Rect& rect);

Grid layStreets(City& city, CityRandom& random);
void layBlocks(City& city, const Grid& grid, CityRandom& random);
// The docks' quays, water and cranes, the market square's stalls, and every district's named
// places; after the blocks, so that the yards' containers stand clear of the warehouses.
void layDistricts(City& city, const Grid& grid, CityRandom& random);
void layAirfield(City& city, const Grid& grid);
void layProps(City& city, const Grid& grid, CityRandom& random);
void buildRoadGraph(City& city);
void addSpawnPoints(City& city, CityRandom& random);

}  // namespace content::layout
