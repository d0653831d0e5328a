#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EventChannel.h"

namespace game {

// On a level's mission object: each time it is switched on it publishes the level's task and
// first instruction to the HUD, and it may bring the level's own end-cutscene camera rig.
class LevelComponents : public engine::Component {
 public:
  engine::EventChannel<std::string>* task = nullptr;  // channels outlive scenes
  std::string taskText;
  engine::EventChannel<std::string>* instruction = nullptr;
  std::string instructionText;
  bool finalAnimationPresent = false;
  engine::Ref<engine::SceneObject> finalAnimation;

  void onEnable() override;
};

// Raises the task and instruction texts on their channels (shared by the level set-up objects).
void publishLevelTexts(engine::EventChannel<std::string>* task, const std::string& taskText,
                       engine::EventChannel<std::string>* instruction, const std::string& instructionText);

}  // namespace game
