#pragma once
#include "engine/core/SceneObject.h"

namespace game {

// Shows or hides a scene-given object; an unset or destroyed one is left alone.
inline void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace game
