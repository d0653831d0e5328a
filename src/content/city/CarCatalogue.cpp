/*
 * Turns a JSON file into the garage's list of police cars. `load` checks the root object and its
 * "cars" array, then builds one record per object entry. Each record starts from the struct
 * defaults, the read helpers write the file's values over them, and numbers are then clamped or
 * swapped for defaults. Records are appended in file order, and that position is the index `car`
 * looks up.
 */
#include "content/city/CarCatalogue.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "content/city/JsonRead.h"
#include "engine/core/Engine.h"

namespace content {

using json::Json;
using json::read;
using json::section;

namespace {

// The first entry doubles as the fallback of `named`, so moving another body to the front changes
// what an unknown name gives.
constexpr std::array<std::pair<const char*, CarBody>, 6> kBodies{{{"sedan", CarBody::Sedan},
                                                                  {"hatchback", CarBody::Hatchback},
                                                                  {"suv", CarBody::Suv},
                                                                  {"muscle", CarBody::Muscle},
                                                                  {"sports_interceptor", CarBody::SportsInterceptor},
                                                                  {"van", CarBody::Van}}};
constexpr std::array<std::pair<const char*, LightBarStyle>, 4> kLightBars{{{"classic", LightBarStyle::Classic},
                                                                           {"slim", LightBarStyle::Slim},
                                                                           {"pods", LightBarStyle::Pods},
                                                                           {"beacon", LightBarStyle::Beacon}}};

// Linear search by exact, case-sensitive match. The table must not be empty, since a miss returns
// its first value: "truck" gives Sedan.
template <class E, std::size_t N>
E named(const std::array<std::pair<const char*, E>, N>& names, const std::string& name) {
  for (const auto& [n, value] : names)
    if (name == n) return value;
  return names.front().second;
}

void readStats(const Json& j, CatalogueStats& s) {
  // Pairs each key with a pointer into `s`, so the clamp changes the struct itself: a topSpeed of
  // 1.4 ends up as 1.
  for (auto [key, value] : {std::pair{"topSpeed", &s.topSpeed}, std::pair{"handling", &s.handling},
                            std::pair{"acceleration", &s.acceleration}, std::pair{"nitro", &s.nitro}}) {
    read(j, key, *value);
    *value = std::clamp(*value, 0.0f, 1.0f);
  }
}

void readLook(const Json& j, CatalogueLook& look) {
  // `named` overwrites both enums whatever the file holds, so these starting names have to agree
  // with the defaults in CatalogueLook.
  std::string body = "sedan", lightBar = "classic";
  read(j, "body", body);
  read(j, "lightBar", lightBar);
  look.body = named(kBodies, body);
  look.lightBar = named(kLightBars, lightBar);
  read(j, "bodyColor", look.bodyColor);
  read(j, "stripeColor", look.stripeColor);
  read(j, "cabinColor", look.cabinColor);
}

// A gearbox needs a reverse ratio below zero and at least one forward ratio above it.
bool validGears(const std::vector<float>& gears) {
  // The size test comes first because `front()` is undefined on an empty vector. {-10, 9, 6}
  // passes; {9, 6} and {-10, 0} fail.
  return gears.size() >= 2 && gears.front() < 0 &&
         std::all_of(gears.begin() + 1, gears.end(), [](float g) { return g > 0; });
}

void readTuning(const Json& j, CatalogueTuning& t) {
  // An untouched copy to fall back on once `t` has been overwritten.
  const CatalogueTuning defaults;
  struct Field {
    const char* key;
    float* value;
    float lo, hi;
  };
  // Each row holds the key, the target inside `t` and the lowest and highest value allowed; a
  // wheelRadius of 3 becomes 1.5.
  const Field fields[] = {{"carPower", &t.carPower, 0, 10000},
                          {"shiftPower", &t.shiftPower, 0, 10000},
                          {"brakePower", &t.brakePower, 0, 1e6f},
                          {"maxSteerAngle", &t.maxSteerAngle, 1, 60},
                          {"shiftUpRPM", &t.shiftUpRPM, 100, 20000},
                          {"shiftDownRPM", &t.shiftDownRPM, 50, 20000},
                          {"idleRPM", &t.idleRPM, 1, 10000},
                          {"stiffness", &t.stiffness, 0.01f, 100},
                          {"LimitForwardSpeed", &t.LimitForwardSpeed, 0, 1000},
                          {"LimitBackwardSpeed", &t.LimitBackwardSpeed, 0, 1000},
                          {"springs", &t.springs, 1, 1e7f},
                          {"dampers", &t.dampers, 0, 1e6f},
                          {"wheelRadius", &t.wheelRadius, 0.15f, 1.5f},
                          {"bodyMass", &t.bodyMass, 100, 20000}};
  for (const Field& f : fields) {
    read(j, f.key, *f.value);
    *f.value = std::clamp(*f.value, f.lo, f.hi);
  }
  // Shifting down must happen below shifting up, or the automatic box would hunt.
  if (t.shiftDownRPM >= t.shiftUpRPM) {
    // Both limits are replaced together, as one default beside one file value could still be the
    // wrong way round. The test follows the clamping because that can make them equal: 30000 up
    // and 25000 down both become 20000, so the pair returns to 2500 and 1500.
    t.shiftUpRPM = defaults.shiftUpRPM;
    t.shiftDownRPM = defaults.shiftDownRPM;
  }
  read(j, "gears", t.gears);
  // One bad ratio discards the whole list, so file gears are not mixed with default ones.
  if (!validGears(t.gears)) t.gears = defaults.gears;
  read(j, "shiftCentre", t.shiftCentre);
}

}  // namespace

CarCatalogue CarCatalogue::load(const std::filesystem::path& path) {
  CarCatalogue catalogue;
  std::ifstream in(path);
  // With exceptions turned off, malformed text gives a discarded value that is not an object, so
  // it takes the same path as a file that did not open.
  const Json root = in ? Json::parse(in, nullptr, false) : Json();
  const Json* cars = root.is_object() && root.contains("cars") ? &root.at("cars") : nullptr;
  if (!cars || !cars->is_array()) {
    // The log belongs to the engine, so without a running one the catalogue comes back empty with
    // no message.
    if (engine::Engine::exists())
      engine::Engine::current().log().warn("cars: cannot read " + path.string() + ", the garage is empty");
    return catalogue;
  }
  for (const Json& entry : *cars) {
    if (!entry.is_object()) continue;
    CatalogueCar car;
    // Counts the cars kept so far, not the entries read: a skipped entry uses up neither a number
    // nor an index.
    car.name = "Police car " + std::to_string(catalogue.cars_.size() + 1);
    read(entry, "name", car.name);
    read(entry, "class", car.className);
    read(entry, "price", car.price);
    car.price = std::max(car.price, 0);
    readStats(section(entry, "stats"), car.stats);
    readLook(section(entry, "look"), car.look);
    readTuning(section(entry, "tuning"), car.tuning);
    catalogue.cars_.push_back(std::move(car));
  }
  return catalogue;
}

// The pointer leads into `cars_`, so it must not be used after the catalogue is gone.
const CatalogueCar* CarCatalogue::car(int index) const {
  return index >= 0 && index < size() ? &cars_[index] : nullptr;
}

}  // namespace content
