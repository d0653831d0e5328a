/*
 * Turns the stored mode and level into one vehicle and activates it; when none matches, nothing is
 * switched.
 */
#include "game/level/thingfstoonaccordingtolevel.h"

#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace game {

thingfstoonaccordingtolevel::ObjectRef thingfstoonaccordingtolevel::vehicleFor(bool storyMode, int level) const {
  // The same number means different things by mode: level 2 gives the bike in arcade but nothing
  // in story, where only level 0 has a vehicle.
  if (storyMode) return level == 0 ? bike : ObjectRef{};
  switch (level) {
    case 1: return robberscar;
    case 2: return bike;
    case 3: return robbersvan;
    case 4: return terroristvan;
    case 5: return policecar;
    default: return {};
  }
}

void thingfstoonaccordingtolevel::onEnable() {
  const bool story = ModeSelected == ModeId::StoryMode;
  if (engine::SceneObject* vehicle = vehicleFor(story, keys::Level.get(engine().settings())).get())
    vehicle->setActive(true);
}

}  // namespace game
