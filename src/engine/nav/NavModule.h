#pragma once
#include <memory>
#include <utility>

#include "engine/core/EngineModule.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// Holds the navigation mesh of the scene being played. The scene's author sets it at load
// and clears it when a scene without roads loads.
class NavModule : public EngineModule {
 public:
  void setNavMesh(std::shared_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<NavMesh>& navMesh() const { return mesh_; }

 private:
  std::shared_ptr<NavMesh> mesh_;
};

}  // namespace engine
