#pragma once
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

// In a play scene: asks for an interstitial after every `maxTime` seconds of play (the remote
// "ad_time"), with "Ad Loading In N" over the last five seconds. Play is the time the player
// drives: `playing` (set by the scene's author) says when that is; briefings, cutscenes, pauses
// and result panels hold the count. Without it the whole scene counts, in scaled time. The
// label shows only while the player drives and an interstitial could be shown, so it never
// promises an ad that cannot come (offline, none loaded, too soon after the last one).
class GamePlayAdManager : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  float maxTime = 45;
  float temp = 0;
  std::function<bool()> playing;

  void onStart() override;
  void onUpdate() override;

 private:
  bool counting() const { return !playing || playing(); }
};

}  // namespace game
