/*
 * Derives the lane graph from the finished roads and junctions, then picks spawn places on it.
 * Nodes are added in junction order, since lanes use a road's junction indices as their ends.
 * addSpawnPoints draws from the graph's lanes, so buildRoadGraph has to run first.
 */
#include <algorithm>
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/Polyline.h"

namespace content::layout {

using engine::Vec3;

void buildRoadGraph(City& city) {
  RoadGraph& graph = city.graph;
  for (const Junction& j : city.junctions) graph.addNode(j.position);
  for (int r = 0; r < static_cast<int>(city.roads.size()); ++r) {
    const Road& road = city.roads[r];
    for (bool forward : {true, false}) {
      // Reversing the centre line for the way back lets the same positive offset put both
      // directions on their own right-hand side.
      const polyline::Points centre = forward ? road.centre : polyline::reversed(road.centre);
      for (int k = 0; k < road.lanesPerDirection; ++k) {
        Lane lane;
        lane.from = forward ? road.from : road.to;
        lane.to = forward ? road.to : road.from;
        lane.road = r;
        // Lanes are counted outwards from the centre line: at a width of 3.5 m the first runs at
        // 1.75 m and the second at 5.25 m.
        lane.offset = (k + 0.5f) * road.laneWidth;
        lane.points = polyline::offset(centre, lane.offset);
        lane.speedLimit = road.speedLimit;
        graph.addLane(std::move(lane));
      }
    }
  }

  // Across each junction every arriving lane may take any departing lane of another road;
  // at a dead end it turns back.
  std::vector<std::vector<int>> arriving(city.junctions.size()), leaving(city.junctions.size());
  for (int l = 0; l < static_cast<int>(graph.lanes().size()); ++l) {
    arriving[graph.lanes()[l].to].push_back(l);
    leaving[graph.lanes()[l].from].push_back(l);
  }
  for (std::size_t n = 0; n < city.junctions.size(); ++n) {
    const auto& sides = city.junctions[n].roadSides;
    // With a single road side in use, the only way out is the road just travelled; elsewhere
    // turning back onto it is left out.
    const bool deadEnd = std::count(sides.begin(), sides.end(), true) == 1;
    for (int in : arriving[n])
      for (int out : leaving[n])
        if (deadEnd || graph.lanes()[in].road != graph.lanes()[out].road) graph.connect(in, out);
  }
}

// Spawn points in the middle of lanes of town streets, on different lanes.
void addSpawnPoints(City& city, CityRandom& random) {
  const auto& lanes = city.graph.lanes();
  std::vector<int> used;
  // The limit on tries ends the search when too few lanes qualify, leaving fewer spawn points than
  // configured.
  for (int tries = 0; static_cast<int>(used.size()) < city.config.spawnPoints && tries < 1000; ++tries) {
    const int l = random.below(static_cast<int>(lanes.size()));
    const Lane& lane = lanes[l];
    if (city.roads[lane.road].kind == RoadKind::Country || lane.length < 30.0f) continue;
    if (std::find(used.begin(), used.end(), l) != used.end()) continue;
    const float mid = lane.length * 0.5f;
    // Numbering by accepted lanes keeps the names free of gaps, whatever was rejected in between.
    city.graph.addPlace({"spawn_" + std::to_string(used.size()), polyline::pointAt(lane.points, mid),
                         polyline::yawOf(polyline::directionAt(lane.points, mid)), {2.0f, 0.0f, 4.5f}});
    used.push_back(l);
  }
}

}  // namespace content::layout
