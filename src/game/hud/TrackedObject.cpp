#include "game/hud/TrackedObject.h"

namespace game {

engine::SceneObject* trackedObject(engine::Engine& engine, engine::Ref<engine::SceneObject>& tracked,
                                   std::string_view tag) {
  if (tracked && tracked->activeInHierarchy()) return tracked.get();
  if (tag.empty()) return nullptr;
  // Goals come and go with tasks: the one active now is the one to show.
  if (engine::SceneObject* found = engine.scenes().findWithTag(tag)) tracked = found;
  return tracked && tracked->activeInHierarchy() ? tracked.get() : nullptr;
}

}  // namespace game
