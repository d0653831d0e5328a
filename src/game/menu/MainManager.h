#pragma once
#include "engine/core/Engine.h"
#include "game/shell/ModeId.h"

namespace game {

// The menu scene's manager. Its statics carry the player's choices across scene loads.
class MainManager : public engine::Component {
 public:
  // Process memory only; StoryMode at launch.
  static inline ModeId ModeSelected = ModeId::StoryMode;
  static inline int remainingGifts = 1;
  static inline engine::Ref<MainManager> instance;

  void onCreate() override { instance = this; }
};

}  // namespace game
