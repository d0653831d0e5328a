#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace game {

class AiCarDriver;
class PlaySceneManager;

// On a mission vehicle whose intro is played by an animated model: hands the vehicle over to
// its AI driver (and the mission's other AI cars) when the model reaches the hand-over volume,
// or when the intro is cut short.
class turnoffanimatedobjects : public engine::Component {
 public:
  static inline engine::Ref<turnoffanimatedobjects> instance;
  engine::Ref<engine::SceneObject> AnimatedBody;
  std::vector<engine::Ref<AiCarDriver>> AiCars;  // entries may be empty

  void SkipLevelCalled();
  void waittoofblackfade();
  void EnableCamera();
  void DisableAudioScript();

  void onCreate() override { instance = this; }
  void onTriggerEnter(engine::Collider& other) override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  void handOver();
  // Whose fade and main camera frame the hand-over: the arcade or open-world manager; none in
  // story mode.
  static PlaySceneManager* framingManager();
};

}  // namespace game
