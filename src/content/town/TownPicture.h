#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/city/City.h"

namespace engine {
struct RenderTexture;
}

namespace content {

// The town drawn from above as the minimap shows it, north up: grass, parks, pavements, roads,
// lots, the runway, buildings' roofs and trees, in flat colours.
struct TownPicture {
  static constexpr float kPixelsPerMetre = 1.0f;
  // The grass the town stands on, and the margin around it.
  static constexpr engine::Color kGrass{0.36f, 0.50f, 0.29f, 1};
  Rect ground;  // what it covers: the town with a margin of grass
  int width = 0, height = 0;
  // Five, six and five bits a pixel (a map's flat colours need no more), rows bottom-up (south
  // first), as the GL texture keeps them.
  std::vector<std::uint16_t> rgb565;

  // Where a ground point falls, in pixels from the bottom-left.
  engine::Vec2 pixelAt(engine::Vec2 ground) const;
  // The colour at a ground point (for checking the picture).
  engine::Color colorAt(engine::Vec2 ground) const;
};

TownPicture drawTownPicture(const City& city, float margin);

// A hash of everything the picture is drawn from, and of how it is drawn.
std::uint64_t townPictureHash(const City& city, float margin);

// The town's picture read from `cacheDirectory`, or drawn and stored there for the next load
// (a damaged or foreign file is drawn anew); an empty directory keeps nothing on disk.
TownPicture loadOrDrawTownPicture(const City& city, float margin, const std::filesystem::path& cacheDirectory);

}  // namespace content
