/*
 * Loads the list of cars from a JSON file and keeps it for lookup by index. Each entry starts from
 * a default car, and its stats, look and tuning are then read over it, so a bad field costs a
 * warning and a corrected value rather than the whole car. The object that builds the warning
 * texts is passed down to the stats and tuning readers, so a message can point to the exact entry
 * and field. If a readable file yields no cars at all, the shipped file is parsed in its place.
 */
#include "content/city/CarCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <utility>

#include "content/city/DataFiles.h"
#include "content/city/JsonRead.h"

namespace content {

using json::Json;
using json::read;
using json::section;

namespace {

// The first row doubles as the fallback for an unknown name, so the order of this table and the
// next one matters.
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

// Matches the name exactly, including case, and returns the first row's value when nothing
// matches. No warning is given, so a misspelt name quietly becomes the fallback.
template <class E, std::size_t N>
E named(const std::array<std::pair<const char*, E>, N>& names, const std::string& name) {
  for (const auto& [n, value] : names)
    if (name == n) return value;
  return names.front().second;
}

// Names the field a car's entry refuses or brings into range, as "cars.json: cars[2].tuning.carPower".
struct FieldNames {
  std::string prefix;
  void refused(const std::string& field) const { json::dataWarning(prefix + field + " is not a usable value"); }
  void limited(const std::string& field, float lo, float hi) const {
    json::dataWarning(prefix + field + " is out of range; held to " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  // Reads a number and holds it to lo..hi.
  void number(const Json& j, const char* key, const std::string& section, float& value, float lo, float hi) const {
    // The range check runs even after a refused read, so whatever the value holds by then is also
    // brought within the limits.
    if (!read(j, key, value)) refused(section + key);
    if (value < lo || value > hi) {
      limited(section + key, lo, hi);
      value = std::clamp(value, lo, hi);
    }
  }
};

// The list pairs each key with a pointer to its member, so the copy made by the loop still writes
// into the caller's stats.
void readStats(const Json& j, CatalogueStats& s, const FieldNames& names) {
  for (auto [key, value] : {std::pair{"topSpeed", &s.topSpeed}, std::pair{"handling", &s.handling},
                            std::pair{"acceleration", &s.acceleration}, std::pair{"nitro", &s.nitro}})
    names.number(j, key, "stats.", *value, 0.0f, 1.0f);
}

// The words are set to the fallback names before reading. Results of the reads are ignored here,
// so the look is the one section that reports no problems.
void readLook(const Json& j, CatalogueLook& look) {
  std::string body = "sedan", lightBar = "classic";
  read(j, "body", body);
  read(j, "lightBar", lightBar);
  look.body = named(kBodies, body);
  look.lightBar = named(kLightBars, lightBar);
  read(j, "bodyColor", look.bodyColor);
  read(j, "stripeColor", look.stripeColor);
  read(j, "cabinColor", look.cabinColor);
}

// A gearbox needs a reverse ratio below zero and at least one forward ratio above it; ratios
// past a few dozen would spin the wheels beyond what the physics can step.
constexpr float kMaxGearRatio = 40.0f;
// The reverse gear counts toward this, which leaves room for 11 forward gears.
constexpr std::size_t kMaxGears = 12;
// The centre of mass stays within the car's body.
constexpr float kMaxCentreOffset = 3.0f;

// The reverse ratio comes first and the forward ones follow, as in {-3, 3.5, 2.1}. The size is
// tested before the first element is touched, so an empty list is refused without reading from it.
// The forward ratios may come in any order.
bool validGears(const std::vector<float>& gears) {
  return gears.size() >= 2 && gears.size() <= kMaxGears && gears.front() < 0 && gears.front() >= -kMaxGearRatio &&
         std::all_of(gears.begin() + 1, gears.end(), [](float g) { return g > 0 && g <= kMaxGearRatio; });
}

void readTuning(const Json& j, CatalogueTuning& t, const FieldNames& names) {
  // An untouched copy, used to restore values that cannot be repaired by holding them to a range.
  const CatalogueTuning defaults;
  struct Field {
    const char* key;
    float* value;
    float lo, hi;
  };
  // These limits treat each value alone; rules that link two values are checked after the loop.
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
  // This must come before the comparison of shift points, because limiting can itself make them
  // collide: shifting up at 30000 and down at 25000 are both held to 20000.
  for (const Field& f : fields) names.number(j, f.key, "tuning.", *f.value, f.lo, f.hi);
  // Shifting down must happen below shifting up, or the automatic box would hunt.
  if (t.shiftDownRPM >= t.shiftUpRPM) {
    names.refused("tuning.shiftDownRPM (not below shiftUpRPM)");
    // Both points go back together, since one default beside one value from the file could still
    // be in the wrong order.
    t.shiftUpRPM = defaults.shiftUpRPM;
    t.shiftDownRPM = defaults.shiftDownRPM;
  }
  // The list stands or falls as a whole: a single ratio out of range replaces all of them with the
  // default gears.
  if (!read(j, "gears", t.gears) || !validGears(t.gears)) {
    names.refused("tuning.gears");
    t.gears = defaults.gears;
  }
  if (!read(j, "shiftCentre", t.shiftCentre)) names.refused("tuning.shiftCentre");
  // Each axis is held separately, so (0, -5, 1) becomes (0, -3, 1). Values already in range come
  // back unchanged, which is why a plain comparison shows whether anything was moved.
  const engine::Vec3 held = glm::clamp(t.shiftCentre, engine::Vec3(-kMaxCentreOffset), engine::Vec3(kMaxCentreOffset));
  if (held != t.shiftCentre) {
    names.limited("tuning.shiftCentre", -kMaxCentreOffset, kMaxCentreOffset);
    t.shiftCentre = held;
  }
}

// Every usable car of the file's "cars" list, in order.
std::vector<CatalogueCar> parseCars(const Json& root, const std::string& file) {
  // Stays empty when the root has no "cars" array, and the caller takes that as a file without
  // cars.
  std::vector<CatalogueCar> out;
  const auto it = root.find("cars");
  if (it == root.end() || !it->is_array()) return out;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    // Warnings use the entry's position in the file, counted from zero and including entries that
    // are left out.
    const FieldNames names{file + ": cars[" + std::to_string(i) + "]."};
    if (!entry.is_object()) {
      json::dataWarning(file + ": cars[" + std::to_string(i) + "] is not a car; left out");
      continue;
    }
    CatalogueCar car;
    // The fallback name counts the cars accepted so far, not positions in the file: if cars[0] is
    // left out and cars[1] has no name, that car is "Police car 1".
    car.name = "Police car " + std::to_string(out.size() + 1);
    if (!read(entry, "name", car.name)) names.refused("name");
    if (!read(entry, "class", car.className)) names.refused("class");
    if (!read(entry, "price", car.price)) names.refused("price");
    if (car.price < 0) {
      names.limited("price", 0, 1e9f);
      car.price = 0;
    }
    readStats(section(entry, "stats"), car.stats, names);
    readLook(section(entry, "look"), car.look);
    readTuning(section(entry, "tuning"), car.tuning, names);
    out.push_back(std::move(car));
  }
  return out;
}

}  // namespace

// The result may still be empty, so callers must be ready for a catalogue without cars.
CarCatalogue CarCatalogue::load(const std::filesystem::path& path) {
  CarCatalogue catalogue;
  const auto root = json::loadDataObject(path, "cars.json");
  // When nothing could be loaded, an empty object stands in, which parses to no cars.
  catalogue.cars_ = parseCars(root.value_or(Json::object()), path.filename().string());
  // Without a root the empty catalogue is returned as it is; only a file that was read but held no
  // cars goes on to the fallback.
  if (!catalogue.cars_.empty() || !root) return catalogue;
  // A readable file without a single car is no garage: the shipped one stands in.
  const std::filesystem::path shipped = shippedDataFile("cars.json");
  json::dataWarning(path.string() + " holds no usable car; using the shipped " + shipped.string());
  std::string why;
  std::error_code ec;
  // If the path already is the shipped file, parsing it again would give the same empty list. The
  // error code overload returns false instead of throwing when the comparison fails, so the
  // shipped file is then tried anyway.
  if (!std::filesystem::equivalent(path, shipped, ec))
    if (auto shippedRoot = json::readObjectFile(shipped, why))
      catalogue.cars_ = parseCars(*shippedRoot, shipped.filename().string());
  return catalogue;
}

// Gives null for an index outside the list. The pointer refers to the catalogue's own storage, so
// it must not outlive the catalogue.
const CatalogueCar* CarCatalogue::car(int index) const {
  return index >= 0 && index < size() ? &cars_[index] : nullptr;
}

}  // namespace content
