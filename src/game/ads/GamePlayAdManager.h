#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

// In a play scene: asks for an interstitial after every `maxTime` seconds of play (the remote
// "ad_time"), with "Ad Loading In N" over the last five seconds. Play time is scaled time, so
// a pause holds the count.
class GamePlayAdManager : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  float maxTime = 45;
  float temp = 0;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
