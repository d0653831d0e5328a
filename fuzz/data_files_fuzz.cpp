// Any bytes as each of the JSON files the game reads (cars, city, levels, build settings, the
// services' settings with the remote values they hand out): every loader gives usable values
// within their ranges, or refuses the file, and never throws.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/city/CarCatalogue.h"
#include "content/city/City.h"
#include "content/city/CityConfig.h"
#include "content/city/DataFiles.h"
#include "content/level/LevelData.h"
#include "content/menu/BuildSettings.h"
#include "engine/core/Engine.h"
#include "services/ServicesConfig.h"

namespace {

const std::filesystem::path& scratch() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("patrol-fuzz-data-" + std::to_string(::getpid()) + ".json");
  return file;
}

void check(bool ok) {
  if (!ok) std::abort();
}

// The shipped town the levels are checked against, made once.
const content::City& shippedTown() {
  static const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
  return city;
}

engine::Engine& quietEngine() {
  static engine::Engine engine;  // the loaders' warnings go to its log, which stays quiet
  static const bool quiet = (engine.log().setSink([](std::string_view, std::string_view) {}), true);
  (void)quiet;
  return engine;
}

bool inRange(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quietEngine();
  {
    std::ofstream out(scratch(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const content::CarCatalogue cars = content::CarCatalogue::load(scratch());
  check(cars.size() > 0);
  for (int i = 0; i < cars.size(); ++i) {
    const auto* car = cars.car(i);
    check(car && car->price >= 0);
    check(std::isfinite(car->tuning.shiftCentre.y) && std::isfinite(car->tuning.carPower));
  }

  const content::CityConfig city = content::loadCityConfig(scratch());
  check(city.columns > 0 && city.rows > 0 && std::isfinite(city.origin.x) && std::isfinite(city.origin.y));
  check(std::abs(city.origin.x) <= 10000 && std::abs(city.origin.y) <= 10000);
  check(float(city.columns * city.rows) * (city.spacing.x + city.spacing.y) <= 100000.0f);

  if (const auto levels = content::loadLevels(scratch(), shippedTown().graph))
    check(!levels->story.empty() && !levels->arcade.empty() && !levels->openWorld.empty());

  (void)content::menu::loadStoreLinks(scratch());
  (void)content::menu::loadAdUnits(scratch());

  std::vector<std::string> problems;
  const services::ServicesConfig services = services::ServicesConfig::loadOrCreate(scratch(), problems);
  check(inRange(services.ads.defaultUnit.fill, 0, 1) && inRange(services.ads.initSeconds, 0, 3600));
  for (const auto& [id, unit] : services.ads.units)
    check(inRange(unit.fill, 0, 1) && inRange(unit.loadSeconds, 0, 3600));
  for (const auto& [format, micros] : services.ads.paidMicros) check(micros >= 0);
  check(services.remoteA.values.is_object() && services.remoteB.values.is_object());
  return 0;
}
