#pragma once
#include <cstdint>

#include "content/city/Rect.h"
#include "engine/core/Scene.h"

namespace content {

// The country round a playable area: a fence with a solid barrier along its edge, so no car
// drives out, rolling hills beyond it toward the horizon, and (where the scene has none of its
// own) grass from the fence out past any camera's far clip.
struct Landscape {
  static constexpr float kBarrierHeight = 4.0f;
  static constexpr float kGrassReach = 900.0f;

  Rect playable;
  bool grass = false;  // lay grass round the area (the town has its own)
  std::uint32_t seed = 1;
};

// Builds it under one object "Landscape"; the barrier is on the wall layer, so the chase
// camera pulls in from it.
engine::SceneObject& buildLandscape(engine::Scene& scene, const Landscape& landscape);

}  // namespace content
