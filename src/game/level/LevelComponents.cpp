/*
 * Announces a mission's texts when its object is enabled and hands its own camera rig to the level
 * manager, which shows it in the end cutscene.
 */
#include "game/level/LevelComponents.h"

#include "game/level/GameplaylevelManager.h"

namespace game {

void publishLevelTexts(engine::EventChannel<std::string>* task, const std::string& taskText,
                       engine::EventChannel<std::string>* instruction, const std::string& instructionText) {
  // A null channel is skipped, so either text can be left out.
  if (task) task->raise(taskText);
  if (instruction) instruction->raise(instructionText);
}

void LevelComponents::onEnable() {
  publishLevelTexts(task, taskText, instruction, instructionText);
  if (finalAnimationPresent)
    if (GameplaylevelManager* manager = GameplaylevelManager::instance.get()) manager->LevelEndCameras = finalAnimation;
}

}  // namespace game
