#pragma once
#include "engine/core/Engine.h"

namespace game {

// Switches on the one target vehicle the stored level calls for (arcade chases 1 to 5 and the
// story's first level).
class thingfstoonaccordingtolevel : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  ObjectRef robberscar, robbersvan, terroristvan, policecar, bike;

  void onEnable() override;
  // The vehicle for `mode` and level index `level`, or none.
  ObjectRef vehicleFor(bool storyMode, int level) const;
};

}  // namespace game
