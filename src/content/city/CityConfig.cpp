/*
 * Turns the plan's JSON into a CityConfig whose values the layout can build. loadCityConfig starts
 * from the struct's defaults, fills the plain values through a table of member pointers, and
 * leaves the values with a shape of their own to readSpecial. Only then does sanitize run, because
 * many of its limits depend on other values of the plan. The same table drives a second pass that
 * compares the config before and after sanitize and warns about what changed. The lookups at the
 * end answer which district and style a cell has.
 */
#include "content/city/CityConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <variant>

#include "content/city/JsonRead.h"

namespace content {

using json::Json;
using json::read;
using json::section;

namespace {

// How far from the world's centre the town may start. Farther out, float positions are too
// coarse for the navigation mesh's cells and the car's physics.
constexpr float kMaxOrigin = 10000.0f;
// A corner's kerb curve up to this many pavement widths stays inside the pavement's square corner.
constexpr float kMaxKerbRadiusShare = 3.0f;
// Five times the shipped town's streets: the largest town accepted stays near 250 MB.
constexpr float kMostStreetMetres = 100000.0f;

// The position in this array is the corner number stored in roundedCorners, so "north_east"
// becomes 2. Reordering the names would round other corners.
constexpr std::array<const char*, 4> kCornerNames{"south_west", "south_east", "north_east", "north_west"};
constexpr std::array<std::pair<const char*, DistrictStyle>, 6> kStyleNames{{{"downtown", DistrictStyle::Downtown},
                                                                             {"civic", DistrictStyle::Civic},
                                                                             {"oldtown", DistrictStyle::OldTown},
                                                                             {"suburb", DistrictStyle::Suburb},
                                                                             {"docks", DistrictStyle::Docks},
                                                                             {"market", DistrictStyle::Market}}};

// One entry of "districts": a name, a known style and four cell bounds; anything else is
// skipped with a warning.
void readDistricts(const Json& list, CityConfig& c) {
  // Anything but an array leaves the districts as they were, without a warning.
  if (!list.is_array()) return;
  for (const Json& d : list) {
    District district;
    bool known = false;
    // Declared inside the loop so that no entry inherits the bounds of the one before. The result
    // of read is not looked at below; the count of four decides.
    std::vector<int> cells;
    if (d.is_object() && d.contains("style") && d.at("style").is_string())
      for (const auto& [name, style] : kStyleNames)
        if (d.at("style").get<std::string>() == name) {
          district.style = style;
          known = true;
        }
    if (d.is_object() && d.contains("name") && d.at("name").is_string()) district.name = d.at("name").get<std::string>();
    if (d.is_object()) read(d, "cells", cells);
    if (!known || district.name.empty() || cells.size() != 4) {
      json::dataWarning("city.json: a district needs a name, a known style and four cell bounds; skipped");
      continue;
    }
    // The file's order is first column, first row, end column, end row, with the ends excluded:
    // [2, 3, 5, 4] covers columns 2 to 4 of row 3.
    district.column0 = cells[0];
    district.row0 = cells[1];
    district.column1 = cells[2];
    district.row1 = cells[3];
    // File order is kept because districtAt lets the later entry win where two overlap.
    c.districts.push_back(std::move(district));
  }
}

using Member = std::variant<float CityConfig::*, int CityConfig::*, engine::Vec2 CityConfig::*,
                             std::vector<int> CityConfig::*, engine::Color CityConfig::*>;
// The variant lets one table hold members of different types. std::visit compiles its lambda for
// every alternative, so a type added to Member also needs a `read` and a `shown` that accept it,
// and an equality operator.
struct Field {
  const char* section;
  const char* key;
  Member member;
};

// Where each plain value sits in the file.
const Field kFields[] = {
    {"grid", "origin", &CityConfig::origin},
    {"grid", "columns", &CityConfig::columns},
    {"grid", "rows", &CityConfig::rows},
    {"grid", "spacing", &CityConfig::spacing},
    {"grid", "jitter", &CityConfig::jitter},
    {"grid", "avenueColumns", &CityConfig::avenueColumns},
    {"grid", "avenueRows", &CityConfig::avenueRows},
    {"roads", "laneWidth", &CityConfig::laneWidth},
    {"roads", "pavementWidth", &CityConfig::pavementWidth},
    {"roads", "kerbHeight", &CityConfig::kerbHeight},
    {"roads", "kerbRadius", &CityConfig::kerbRadius},
    {"roads", "streetSpeedLimit", &CityConfig::streetSpeedLimit},
    {"roads", "avenueSpeedLimit", &CityConfig::avenueSpeedLimit},
    {"roads", "countrySpeedLimit", &CityConfig::countrySpeedLimit},
    {"buildings", "width", &CityConfig::buildingWidth},
    {"buildings", "depth", &CityConfig::buildingDepth},
    {"buildings", "height", &CityConfig::buildingHeight},
    {"buildings", "floorHeight", &CityConfig::floorHeight},
    {"buildings", "maxGap", &CityConfig::maxBuildingGap},
    {"buildings", "windowColor", &CityConfig::windowColor},
    {"props", "lampSpacing", &CityConfig::lampSpacing},
    {"props", "streetTreeSpacing", &CityConfig::streetTreeSpacing},
    {"props", "outskirtsTrees", &CityConfig::outskirtsTrees},
    {"places", "parkingLots", &CityConfig::parkingLots},
    {"places", "baysPerLot", &CityConfig::baysPerLot},
    {"places", "baySize", &CityConfig::baySize},
    {"places", "lotAisle", &CityConfig::lotAisle},
    {"places", "parks", &CityConfig::parks},
    {"places", "spawnPoints", &CityConfig::spawnPoints},
    {"airfield", "row", &CityConfig::airfieldRow},
    {"airfield", "roadLength", &CityConfig::airfieldRoadLength},
    {"airfield", "roadJog", &CityConfig::airfieldRoadJog},
    {"airfield", "fieldSize", &CityConfig::fieldSize},
    {"airfield", "runwaySize", &CityConfig::runwaySize},
    {"airfield", "crashSite", &CityConfig::crashSite},
};

// The values that are not plain numbers: named corners, the palette, the station's cell.
void readSpecial(const Json& root, CityConfig& c) {
  // A negative, fractional or quoted seed is passed over and the default stays.
  if (auto it = root.find("seed"); it != root.end() && it->is_number_unsigned()) c.seed = it->get<std::uint32_t>();
  const Json& grid = section(root, "grid");
  if (auto it = grid.find("roundedCorners"); it != grid.end() && it->is_array()) {
    // Cleared only once an array is found: an empty list means no rounded corners, while a missing
    // one keeps the default pair. Unknown names add nothing.
    c.roundedCorners.clear();
    for (const Json& name : *it)
      for (int corner = 0; corner < 4; ++corner)
        if (name.is_string() && name.get<std::string>() == kCornerNames[corner]) c.roundedCorners.push_back(corner);
  }
  const Json& buildings = section(root, "buildings");
  if (auto it = buildings.find("facadeColors"); it != buildings.end() && it->is_array()) {
    // Gathered aside so that a list without a single readable colour keeps the default palette
    // instead of leaving it empty.
    std::vector<engine::Color> colors;
    for (const Json& v : *it)
      if (engine::Color col; json::readColor(v, col)) colors.push_back(col);
    if (!colors.empty()) c.facadeColors = std::move(colors);
  }
  if (auto it = root.find("districts"); it != root.end()) readDistricts(*it, c);
  std::vector<int> station;
  read(section(root, "places"), "policeStation", station);
  // The cell is taken whole or not at all: a list of one or three numbers leaves both defaults in
  // place.
  if (station.size() == 2) {
    c.stationColumn = station[0];
    c.stationRow = station[1];
  }
}

// Both bounds are included. Values outside are dropped rather than clamped, which would move an
// avenue to a line the plan never named. Sorting has to come before std::unique, which removes
// only neighbouring duplicates: {7, 3, 3, 0} kept within 1..9 becomes {3, 7}.
std::vector<int> keepInRange(std::vector<int> values, int lo, int hi) {
  std::erase_if(values, [&](int v) { return v < lo || v > hi; });
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

// Takes the two ends in either order. The upper end is clamped from `a` upward, so the result
// never runs backwards: {30, 2} within 4..40 gives {4, 30}. `lo` must not exceed `hi`.
engine::Vec2 orderedRange(engine::Vec2 r, float lo, float hi) {
  const float a = std::clamp(std::min(r.x, r.y), lo, hi);
  return {a, std::clamp(std::max(r.x, r.y), a, hi)};
}

// Brings every value into a range the layout can build.
void sanitize(CityConfig& c) {
  c.origin = glm::clamp(c.origin, engine::Vec2(-kMaxOrigin), engine::Vec2(kMaxOrigin));
  c.columns = std::clamp(c.columns, 2, 40);
  c.rows = std::clamp(c.rows, 2, 40);
  c.spacing = glm::clamp(c.spacing, engine::Vec2(60.0f), engine::Vec2(400.0f));
  // The town's memory grows with the length of its streets: a grid whose lines are longer
  // than kMostStreetMetres keeps its spacing and loses blocks, both ways alike.
  const float streets = static_cast<float>(c.columns * c.rows) * (c.spacing.x + c.spacing.y);
  if (streets > kMostStreetMetres) {
    // Street length grows with the product of both counts, so each is scaled by the square root.
    // 40 x 40 blocks at 400 m spacing come to 1,280,000 m; the factor is about 0.28, which leaves
    // 11 x 11 blocks and 96,800 m. Rounding down keeps the result under the limit.
    const float shrink = std::sqrt(kMostStreetMetres / streets);
    c.columns = std::max(2, static_cast<int>(static_cast<float>(c.columns) * shrink));
    c.rows = std::max(2, static_cast<int>(static_cast<float>(c.rows) * shrink));
  }
  // Measured against the spacing already clamped above, and the smaller of the two: 60 by 100 m
  // allows at most 9 m.
  c.jitter = std::clamp(c.jitter, 0.0f, std::min(c.spacing.x, c.spacing.y) * 0.15f);
  // Avenues on the outer lines would not fit the rounded corners; only inner lines qualify.
  c.avenueColumns = keepInRange(c.avenueColumns, 1, c.columns - 1);
  c.avenueRows = keepInRange(c.avenueRows, 1, c.rows - 1);
  c.roundedCorners = keepInRange(c.roundedCorners, 0, 3);

  c.laneWidth = std::clamp(c.laneWidth, 2.5f, 6.0f);
  c.pavementWidth = std::clamp(c.pavementWidth, 1.0f, 8.0f);
  c.kerbHeight = std::clamp(c.kerbHeight, 0.0f, 0.4f);
  // At least the pavement's width, and no more than keeps the curve inside the pavement's corner.
  c.kerbRadius = std::clamp(c.kerbRadius, c.pavementWidth, c.pavementWidth * kMaxKerbRadiusShare);
  c.streetSpeedLimit = std::clamp(c.streetSpeedLimit, 1.0f, 80.0f);
  c.avenueSpeedLimit = std::clamp(c.avenueSpeedLimit, 1.0f, 80.0f);
  c.countrySpeedLimit = std::clamp(c.countrySpeedLimit, 1.0f, 80.0f);

  // Spacing is at least 60 m by now, so this is at least 24 m and stays above the lower bound of 4
  // that orderedRange is given.
  const float plot = std::min(c.spacing.x, c.spacing.y) * 0.4f;
  c.buildingWidth = orderedRange(c.buildingWidth, 4.0f, plot);
  c.buildingDepth = orderedRange(c.buildingDepth, 4.0f, plot);
  c.floorHeight = std::clamp(c.floorHeight, 2.5f, 6.0f);
  // Comes after floorHeight is clamped, since the lowest building is two floors: 6.6 m with floors
  // of 3.3 m.
  c.buildingHeight = orderedRange(c.buildingHeight, c.floorHeight * 2.0f, 300.0f);
  c.maxBuildingGap = std::clamp(c.maxBuildingGap, 0.0f, 30.0f);

  c.lampSpacing = std::clamp(c.lampSpacing, 8.0f, 500.0f);
  c.streetTreeSpacing = std::clamp(c.streetTreeSpacing, 5.0f, 500.0f);
  c.outskirtsTrees = std::clamp(c.outskirtsTrees, 0, 5000);

  // Cells run from 0 to columns - 1, one fewer than the grid lines. A station outside the grid
  // moves to the nearest edge cell.
  c.stationColumn = std::clamp(c.stationColumn, 0, c.columns - 1);
  c.stationRow = std::clamp(c.stationRow, 0, c.rows - 1);
  c.parkingLots = std::clamp(c.parkingLots, 0, 20);
  c.baysPerLot = std::clamp(c.baysPerLot, 1, 12);
  c.baySize = glm::clamp(c.baySize, engine::Vec2(2.0f, 4.0f), engine::Vec2(5.0f, 10.0f));
  c.lotAisle = std::clamp(c.lotAisle, 5.0f, 15.0f);
  c.parks = std::clamp(c.parks, 0, 20);
  c.spawnPoints = std::clamp(c.spawnPoints, 0, 64);

  // Only inner lines are allowed; the minimum of two rows keeps this range from being empty.
  c.airfieldRow = std::clamp(c.airfieldRow, 1, c.rows - 1);
  c.airfieldRoadLength = std::clamp(c.airfieldRoadLength, 40.0f, 1000.0f);
  c.airfieldRoadJog = std::clamp(c.airfieldRoadJog, -200.0f, 200.0f);
  c.fieldSize = glm::clamp(c.fieldSize, engine::Vec2(80.0f), engine::Vec2(2000.0f));
  c.runwaySize = glm::clamp(c.runwaySize, engine::Vec2(10.0f, 100.0f), engine::Vec2(80.0f, 3000.0f));
  // Districts keep to the grid; one left with no cells is dropped.
  for (District& d : c.districts) {
    // Each end is clamped from its own start upward, so reversed bounds collapse to an empty span
    // and the district is erased below. With 10 columns, 8..14 becomes 8..10, while 5..3 becomes
    // 5..5 and is dropped.
    d.column0 = std::clamp(d.column0, 0, c.columns);
    d.column1 = std::clamp(d.column1, d.column0, c.columns);
    d.row0 = std::clamp(d.row0, 0, c.rows);
    d.row1 = std::clamp(d.row1, d.row0, c.rows);
  }
  std::erase_if(c.districts, [](const District& d) { return d.column1 <= d.column0 || d.row1 <= d.row0; });
  // Keeps the site 30 m inside the field's edges and so has to follow the clamp of fieldSize. That
  // clamp's minimum of 80 m leaves 30..50 along x and -10..10 along y, so the limits never cross.
  c.crashSite = glm::clamp(c.crashSite, engine::Vec2(30.0f, -c.fieldSize.y * 0.5f + 30.0f),
                           engine::Vec2(c.fieldSize.x - 30.0f, c.fieldSize.y * 0.5f - 30.0f));
}

// The overloads cover the types in Member, for the warnings of loadCityConfig. A stream prints
// 30.0f as 30, where std::to_string would give 30.000000.
std::string shown(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string shown(int v) { return std::to_string(v); }
// Written through a stream: GCC 12 at -O3 takes `"[" + std::string` for an overlapping copy.
std::string shown(engine::Vec2 v) {
  std::ostringstream out;
  out << '[' << v.x << ", " << v.y << ']';
  return out.str();
}
std::string shown(engine::Color c) {
  std::ostringstream out;
  out << '[' << c.r << ", " << c.g << ", " << c.b << ']';
  return out.str();
}
std::string shown(const std::vector<int>& v) {
  std::string out = "[";
  // The separator goes before each element but the first: {3, 7} gives "[3, 7]" and an empty list
  // "[]".
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + shown(v[i]);
  return out + "]";
}

}  // namespace

const District* CityConfig::districtAt(int column, int row) const {
  // Searched from the back so that the latest match is found first. The pointer returned leads
  // into `districts` and is valid only while that vector is unchanged.
  for (auto it = districts.rbegin(); it != districts.rend(); ++it)
    if (it->contains(column, row)) return &*it;
  return nullptr;
}

DistrictStyle CityConfig::styleAt(int column, int row) const {
  const District* d = districtAt(column, row);
  return d ? d->style : DistrictStyle::Downtown;
}

CityConfig loadCityConfig(const std::filesystem::path& path) {
  CityConfig config;
  // A file that cannot be loaded becomes an empty object, so the code below needs no branch for
  // it.
  const Json root = json::loadDataObject(path, "city.json").value_or(Json::object());
  const std::string file = path.filename().string();
  for (const Field& f : kFields)
    std::visit(
        [&](auto member) {
          if (!read(section(root, f.section), f.key, config.*member))
            json::dataWarning(file + ": " + f.section + "." + f.key + " is not a usable value; using " +
                              shown(config.*member));
        },
        f.member);
  readSpecial(root, config);
  // Has to be copied after all reading and before sanitize; taken elsewhere, the comparison below
  // would mix up values from the file with corrected ones.
  const CityConfig asWritten = config;
  sanitize(config);
  // Values the town cannot be built from are brought into range; say which ones.
  for (const Field& f : kFields)
    std::visit(
        [&](auto member) {
          // A laneWidth of 9 is reported as "roads.laneWidth 9 is out of range; using 6". Only
          // members in kFields are compared, so changes to districts, rounded corners or the
          // station's cell are not announced.
          if (!(asWritten.*member == config.*member))
            json::dataWarning(file + ": " + f.section + "." + f.key + " " + shown(asWritten.*member) +
                              " is out of range; using " + shown(config.*member));
        },
        f.member);
  return config;
}

}  // namespace content
