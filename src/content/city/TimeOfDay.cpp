#include "content/city/TimeOfDay.h"

#include <algorithm>

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

Color mixed(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

std::optional<TimeOfDay> timeOfDayNamed(std::string_view word) {
  if (word == "day") return TimeOfDay::Day;
  if (word == "dusk") return TimeOfDay::Dusk;
  if (word == "night") return TimeOfDay::Night;
  return std::nullopt;
}

const char* nameOf(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Dusk: return "dusk";
    case TimeOfDay::Night: return "night";
    case TimeOfDay::Day: break;
  }
  return "day";
}

// By day a high sun from the south-east and a pale blue haze far out; at dusk a low orange sun
// from the west under a pink sky, the lamps coming on; at night a faint blue moon, a dark navy
// sky, the haze drawn in and every lamp lit. The ambient keeps the streets readable at night.
TownLight townLightAt(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Dusk:
      return {{0.78f, 0.52f, 0.42f, 1}, {0.66f, 0.5f, 0.46f, 1}, 240.0f, glm::normalize(Vec3(0.85f, -0.28f, 0.35f)),
              {1.0f, 0.62f, 0.36f, 1}, 0.85f, {0.3f, 0.27f, 0.34f, 1}, 0.7f};
    case TimeOfDay::Night:
      return {{0.03f, 0.05f, 0.12f, 1}, {0.05f, 0.07f, 0.13f, 1}, 150.0f, glm::normalize(Vec3(-0.3f, -0.7f, 0.6f)),
              {0.45f, 0.55f, 0.8f, 1}, 0.22f, {0.12f, 0.14f, 0.22f, 1}, 1.0f};
    case TimeOfDay::Day: break;
  }
  return {{0.55f, 0.74f, 0.94f, 1}, {0.74f, 0.82f, 0.9f, 1}, 300.0f, glm::normalize(Vec3(-0.4f, -0.75f, 0.55f)),
          {1.0f, 0.95f, 0.86f, 1}, 1.1f, {0.42f, 0.45f, 0.52f, 1}, 0.0f};
}

TownLight blend(const TownLight& a, const TownLight& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  TownLight out;
  out.sky = mixed(a.sky, b.sky, t);
  out.fog = mixed(a.fog, b.fog, t);
  out.fogStart = a.fogStart + (b.fogStart - a.fogStart) * t;
  const Vec3 d = a.sunDirection + (b.sunDirection - a.sunDirection) * t;
  out.sunDirection = glm::length(d) > 1e-4f ? glm::normalize(d) : b.sunDirection;
  out.sunColor = mixed(a.sunColor, b.sunColor, t);
  out.sunIntensity = a.sunIntensity + (b.sunIntensity - a.sunIntensity) * t;
  out.ambient = mixed(a.ambient, b.ambient, t);
  out.lamps = a.lamps + (b.lamps - a.lamps) * t;
  return out;
}

}  // namespace content
