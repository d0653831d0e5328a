/*
 * Returns the polyline's points in world space, as a fresh copy either way, so a caller may change
 * it.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

std::vector<Vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  const Mat4 m = transform().localToWorld();
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (Vec3 p : positions) out.push_back(Vec3(m * Vec4(p, 1.0f)));
  return out;
}

}  // namespace engine
