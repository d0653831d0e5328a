#pragma once
#include <vector>

#include "engine/render/RenderComponent.h"

namespace engine {

// A polyline drawn as a ribbon that faces the camera, or that lies flat (its face up), as a
// line painted on the ground does.
class LineRenderer : public RenderComponent<LineRenderer> {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  Color color;
  bool flat = false;
  // When false, positions are in the object's local space and move with it.
  bool useWorldSpace = true;

  std::vector<Vec3> worldPositions() const;
};

}  // namespace engine
