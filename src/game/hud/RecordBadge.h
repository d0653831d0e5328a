#pragma once
#include <optional>

#include "engine/core/Engine.h"
#include "game/hud/StarRow.h"
#include "game/shell/StoredKeys.h"

namespace engine {
class Text;
}

namespace game {

// A level's kept record where the level is chosen or offered (its grid button, its briefing, an
// open-world task's offer): the best time and its stars, hidden while the level has none.
struct RecordBadge {
  engine::Ref<engine::SceneObject> badge;
  engine::Ref<engine::Text> best;  // "1:23.4"
  engine::Ref<StarRow> stars;

  void show(const std::optional<LevelRecord>& record) const;
};

}  // namespace game
