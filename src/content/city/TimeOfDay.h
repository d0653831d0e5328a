#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace content {

// When a level is played; the level file names it ("day", "dusk", "night").
enum class TimeOfDay { Day, Dusk, Night };

// The time of day a level file's word names, or nullopt for a word it does not know.
std::optional<TimeOfDay> timeOfDayNamed(std::string_view word);
const char* nameOf(TimeOfDay time);

// How the town is lit at one time of day: the sky and the haze, the sun (the moon at night) and
// the ambient light, and how bright its lamps burn (street lamps, lit windows, headlights),
// from 0 (off, as by day) to 1.
struct TownLight {
  engine::Color sky;
  engine::Color fog;
  float fogStart = 300;  // m
  engine::Vec3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  engine::Color sunColor;
  float sunIntensity = 1;
  engine::Color ambient;
  float lamps = 0;
};

TownLight townLightAt(TimeOfDay time);
// The light `t` of the way from `a` to `b` (0: a, 1: b), as the evening falls.
TownLight blend(const TownLight& a, const TownLight& b, float t);

}  // namespace content
