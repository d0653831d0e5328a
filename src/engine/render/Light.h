#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

enum class LightType { Directional, Point };

// A directional light shines along its object's forward and sets the ambient light; a point
// light lights what lies within `range` of its object, fading to nothing at the edge.
class Light : public RenderComponent<Light> {
 public:
  LightType type = LightType::Point;
  Color color;
  float intensity = 1.0f;
  float range = 10.0f;                     // point lights
  Color ambient{0.25f, 0.25f, 0.3f, 1.0f};  // directional lights
};

}  // namespace engine
