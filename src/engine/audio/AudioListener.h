#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, on a camera object. Only an enabled one counts; when several are,
// the first enabled one hears.
class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
