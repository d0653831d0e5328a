#pragma once
#include <string_view>

#include "engine/core/Engine.h"

namespace game {

// What a HUD element follows: `tracked` while it is active in the hierarchy, else the first
// active object carrying `tag` (which then becomes `tracked`). Null when neither exists; an
// empty tag finds nothing.
engine::SceneObject* trackedObject(engine::Engine& engine, engine::Ref<engine::SceneObject>& tracked,
                                   std::string_view tag);

}  // namespace game
