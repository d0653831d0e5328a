#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

// A flat coloured quad lying in its object's local XZ plane (a decal on the ground, such as
// a painted parking bay). Drawn just above the surface it lies on.
class SpriteRenderer : public RenderComponent<SpriteRenderer> {
 public:
  Vec2 size{1.0f, 1.0f};  // along local X and Z
  Color color;
};

}  // namespace engine
