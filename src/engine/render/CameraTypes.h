#pragma once
#include "engine/core/Math.h"

namespace engine {

// What a camera paints before drawing: the environment's sky colour, its own colour, or
// nothing but depth (an overlay on the cameras drawn before it).
enum class CameraClear { Sky, SolidColor, DepthOnly };

// A part of the screen (or target) in 0..1, with the origin at the top-left like screen points.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

// Pixels of a target, origin at the top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
