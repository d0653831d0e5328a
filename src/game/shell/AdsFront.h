#pragma once
#include <string>

#include "game/shell/Claimed.h"

namespace game {

// What the subsystems below the ads manager ask of the game's advertising and analytics
// front: the splash its interstitial, the panels and the car their events. The ads manager
// implements it and claims it at creation; while no front lives, events and ads are dropped.
class AdsFront : public Claimed<AdsFront> {
 public:
  virtual void LogEvent(const std::string& name) = 0;
  virtual void ShowInterstitialAd() = 0;

 protected:
  ~AdsFront() = default;
};

// One analytics event through the front, if one lives.
inline void logAnalyticsEvent(const std::string& name) {
  if (AdsFront* front = AdsFront::current()) front->LogEvent(name);
}

}  // namespace game
