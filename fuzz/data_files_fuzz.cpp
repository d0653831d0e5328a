// Any bytes as the game's JSON data files (cars, city, build settings): every loader gives
// usable values within their ranges and never throws.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/city/CarCatalogue.h"
#include "content/city/CityConfig.h"
#include "content/menu/BuildSettings.h"

namespace {

const std::filesystem::path& scratch() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("patrol-fuzz-data-" + std::to_string(::getpid()) + ".json");
  return file;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
  (void)content::menu::loadStoreLinks(scratch());
  return 0;
}
