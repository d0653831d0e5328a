#pragma once
#include <memory>

#include "engine/core/Engine.h"

namespace engine {
class Light;
struct Material;
}  // namespace engine

namespace game {

// Makes a lamp's lens glow exactly while its light shines, so the light bar's flashes and the
// brake and reverse lamps show on the car itself and not only on what they light.
class LightGlow : public engine::Component {
 public:
  engine::Ref<engine::Light> light;
  std::shared_ptr<engine::Material> lens;

  void onLateUpdate() override;
};

}  // namespace game
