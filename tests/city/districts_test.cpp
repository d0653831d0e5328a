// The districts the plan names: each looks its own way and names its places for the levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "CityTestSupport.h"
#include "content/city/CityConfig.h"

using content::City;
using content::DistrictStyle;
using content::Fixture;
using content::FixtureKind;
using content::flat;

namespace {

int countOf(const City& city, FixtureKind kind) {
  return static_cast<int>(std::count_if(city.fixtures.begin(), city.fixtures.end(),
                                        [&](const Fixture& f) { return f.kind == kind; }));
}

// Turns a district's cell range into world bounds, widened by the jitter on each side. With an
// origin at -500 and a spacing of 100, columns 2 to 4 run from x -300 to -100. The y of `p` and of
// the origin stands for world z.
bool inCells(const City& city, const content::District& d, engine::Vec2 p) {
  const auto& c = city.config;
  const float x0 = c.origin.x + d.column0 * c.spacing.x, x1 = c.origin.x + d.column1 * c.spacing.x;
  const float z0 = c.origin.y + d.row0 * c.spacing.y, z1 = c.origin.y + d.row1 * c.spacing.y;
  return p.x > x0 - c.jitter && p.x < x1 + c.jitter && p.y > z0 - c.jitter && p.y < z1 + c.jitter;
}

TEST(Districts, EachDistrictOfTheShippedTownHasItsLookAndItsPlaces) {
  const City& city = shippedCity();
  for (const char* name : {"station_quarter", "old_town", "suburb", "docks", "market", "market_square", "quay",
                           "quay_west", "quay_east"})
    EXPECT_NE(city.graph.place(name), nullptr) << name;
  // Cranes and bollards on the quays by the water, containers in the docks' yards, stalls on the
  // market square.
  EXPECT_FALSE(city.water.empty());
  EXPECT_GE(countOf(city, FixtureKind::Crane), 4);
  EXPECT_GE(countOf(city, FixtureKind::Bollard), 20);
  EXPECT_GE(countOf(city, FixtureKind::Containers), 10);
  EXPECT_GE(countOf(city, FixtureKind::Stall), 20);
  for (const Fixture& f : city.fixtures) {
    if (f.kind == FixtureKind::Crane) {
      EXPECT_LT(city.water.distanceTo(flat(f.position)), 20.0f) << "a crane stands by the water";
    }
  }

  // Buildings keep to their district's style: pitched old houses, houses in gardens, sheds.
  for (const auto& d : city.config.districts) {
    // This start value is not compared with anything, because a style outside the three below
    // skips the district.
    content::BuildingStyle wanted = content::BuildingStyle::Plain;
    if (d.style == DistrictStyle::OldTown) {
      wanted = content::BuildingStyle::OldHouse;
    } else if (d.style == DistrictStyle::Suburb) {
      wanted = content::BuildingStyle::House;
    } else if (d.style == DistrictStyle::Docks) {
      wanted = content::BuildingStyle::Warehouse;
    } else {
      continue;
    }
    int inside = 0;
    // A block's number is row times columns plus column, so with 10 columns block 23 is column 3,
    // row 2. Negative numbers are sorted out first, as they stand for no cell.
    for (const auto& b : city.buildings)
      if (b.block >= 0 && city.config.styleAt(b.block % city.config.columns, b.block / city.config.columns) == d.style) {
        EXPECT_EQ(b.style, wanted) << d.name;
        // Buildings are matched by their cell's style and not by district, so this relies on the
        // plan having one district of each of these styles.
        EXPECT_TRUE(inCells(city, d, b.footprint.centre())) << d.name;
        ++inside;
      }
    // Without this a district with no matching building would pass, since the loop would have
    // checked nothing.
    EXPECT_GT(inside, 5) << d.name;
  }
}

TEST(Districts, TheOldTownsLanesAreNarrowerThanTheStreetsOutside) {
  const City& city = shippedCity();
  // Ends as the last district of that style in the plan, or stays null and stops the test at the
  // ASSERT.
  const content::District* old = nullptr;
  for (const auto& d : city.config.districts)
    if (d.style == DistrictStyle::OldTown) old = &d;
  ASSERT_NE(old, nullptr);
  int narrow = 0;
  for (const content::Road& r : city.roads) {
    if (r.kind != content::RoadKind::Street) continue;
    // The middle between the street's two ends decides where the whole street lies.
    const engine::Vec3 mid = (r.centre.front() + r.centre.back()) * 0.5f;
    // The check runs one way: a narrow street has to lie in the old town, but a street there may
    // have the usual width. The count below makes sure that narrow ones exist.
    if (r.laneWidth < city.config.laneWidth) {
      EXPECT_TRUE(inCells(city, *old, flat(mid))) << "a narrow lane outside the old town";
      ++narrow;
    }
  }
  EXPECT_GE(narrow, 8);
  // Every lane still joins the town's one road network.
  for (const auto& d : city.config.districts)
    EXPECT_FALSE(city.graph.route(city.graph.place("spawn_player")->position, city.graph.place(d.name)->position).empty())
        << d.name;
}

TEST(Districts, DistrictsThePlanCannotBuildAreSkippedOrKeptToTheGrid) {
  struct Case {
    const char* entry;
    int kept;  // districts left
  };
  // The upper bounds are exclusive, so columns 3 to 3 hold no cell. The harbour asks for 8 to 30
  // on a grid of 10 and keeps 8 to 10.
  const Case cases[] = {
      {R"({"name": "harbour", "style": "docks", "cells": [8, 8, 30, 30]})", 1},  // clamped to the grid
      {R"({"name": "moon", "style": "lunar", "cells": [0, 0, 2, 2]})", 0},      // unknown style
      {R"({"style": "market", "cells": [1, 1, 2, 2]})", 0},                     // no name
      {R"({"name": "thin", "style": "suburb", "cells": [3, 3, 3, 6]})", 0},     // no cells
      {R"({"name": "short", "style": "suburb", "cells": [3, 3]})", 0},          // bounds missing
  };
  for (const Case& c : cases) {
    // The entry is spliced into a whole config, so the grid is the same in each case and the
    // district alone differs.
    TempFile file(std::string(R"({"grid": {"columns": 10, "rows": 10}, "districts": [)") + c.entry + "]}");
    const content::CityConfig config = content::loadCityConfig(file.path);
    // An ASSERT, because districts[0] is read below when one district should be left.
    ASSERT_EQ(static_cast<int>(config.districts.size()), c.kept) << c.entry;
    // Just the harbour case gets here, which is why the place name below is fixed. Another entry
    // that is kept would need its own name there, and docks for the water check.
    if (c.kept) {
      EXPECT_LE(config.districts[0].column1, config.columns);
      EXPECT_LE(config.districts[0].row1, config.rows);
      // The town is generated as well, to show that the clamped cells can be built and not just
      // loaded.
      const City city = content::generateCity(config);
      EXPECT_FALSE(city.water.empty()) << "docks on the town's edge get their water";
      EXPECT_NE(city.graph.place("harbour"), nullptr);
    }
  }
}

}  // namespace
