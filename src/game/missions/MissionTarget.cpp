/*
 * Keeps one shared list of targets, joined in onEnable and left in onDisable, from which current
 * picks the goal after dropping dead or inactive entries.
 */
#include "game/missions/MissionTarget.h"

namespace game {

std::vector<engine::Ref<MissionTarget>>& MissionTarget::shown() {
  static std::vector<engine::Ref<MissionTarget>> targets;
  return targets;
}

MissionTarget* MissionTarget::current() {
  auto& targets = shown();
  std::erase_if(targets, [](const engine::Ref<MissionTarget>& t) { return !t || !t->isActiveAndEnabled(); });
  MissionTarget* best = nullptr;
  // The comparison is strict, so the target enabled first wins a tie: priorities 1, 3, 3 give the
  // second entry.
  for (const auto& t : targets)
    if (!best || t->priority > best->priority) best = t.get();
  return best;
}

void MissionTarget::onEnable() { shown().emplace_back(this); }

void MissionTarget::onDisable() {
  std::erase_if(shown(), [this](const engine::Ref<MissionTarget>& t) { return !t || t.get() == this; });
}

}  // namespace game
