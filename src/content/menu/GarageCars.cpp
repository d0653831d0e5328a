#include "content/menu/GarageCars.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/menu/DataFiles.h"

namespace content::menu {

namespace {

using nlohmann::json;

float rating(const json& stats, const char* key) {
  const auto v = stats.value(key, 0.0f);
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

engine::Color colour(const json& look, const char* key, engine::Color fallback) {
  const auto it = look.find(key);
  if (it == look.end() || !it->is_array() || it->size() < 3) return fallback;
  auto c = [&](std::size_t i) { return (*it)[i].is_number() ? std::clamp((*it)[i].get<float>(), 0.0f, 1.0f) : 0.0f; };
  return {c(0), c(1), c(2), 1};
}

}  // namespace

std::vector<ShowroomCar> loadGarageCars() {
  std::ifstream in(dataFile("cars.json"));
  const json data = in.is_open() ? json::parse(in, nullptr, false) : json();
  std::vector<ShowroomCar> cars;
  if (!data.is_object() || !data.contains("cars") || !data["cars"].is_array()) return cars;
  for (const json& entry : data["cars"]) {
    if (!entry.is_object()) continue;
    ShowroomCar car;
    car.name = entry.value("name", "Police car");
    car.carClass = entry.value("class", "");
    car.price = std::max(0, entry.value("price", 0));
    const json stats = entry.value("stats", json::object());
    car.topSpeed = rating(stats, "topSpeed");
    car.handling = rating(stats, "handling");
    car.acceleration = rating(stats, "acceleration");
    car.nitro = rating(stats, "nitro");
    const json look = entry.value("look", json::object());
    car.look.body = colour(look, "body", car.look.body);
    car.look.stripe = colour(look, "stripe", car.look.stripe);
    car.look.trim = colour(look, "trim", car.look.trim);
    cars.push_back(std::move(car));
  }
  return cars;
}

}  // namespace content::menu
