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

  int node(int i, int j) const { return nodes[j * (columns + 1) + i]; }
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
void layAirfield(City& city, const Grid& grid);
void layProps(City& city, const Grid& grid, CityRandom& random);
void buildRoadGraph(City& city);
void addSpawnPoints(City& city, CityRandom& random);

}  // namespace content::layout
