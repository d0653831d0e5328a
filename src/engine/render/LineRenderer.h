#pragma once
#include <vector>

#include "engine/render/RenderComponent.h"

namespace engine {

// A polyline drawn as a ribbon that faces the camera.
class LineRenderer : public RenderComponent<LineRenderer> {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  Color color;
  // When false, positions are in the object's local space and move with it.
  bool useWorldSpace = true;

  std::vector<Vec3> worldPositions() const;
};

}  // namespace engine
