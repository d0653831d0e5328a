#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// Draws a mesh at its object's transform. Without a mesh it draws nothing; without a
// material it draws white.
class MeshRenderer : public RenderComponent<MeshRenderer> {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
};

}  // namespace engine
