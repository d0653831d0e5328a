/*
 * Switches the badge by whether a record exists, then fills in its time and stars.
 */
#include "game/hud/RecordBadge.h"

#include "engine/ui/Text.h"
#include "game/hud/RunTimes.h"

namespace game {

void RecordBadge::show(const std::optional<LevelRecord>& record) const {
  if (engine::SceneObject* b = badge.get(); b && b->activeSelf() != record.has_value()) b->setActive(record.has_value());
  // The old time and stars stay in place while hidden.
  if (!record) return;
  if (engine::Text* line = best.get()) line->text = runTimeText(record->seconds);
  if (StarRow* row = stars.get()) row->show(record->stars);
}

}  // namespace game
