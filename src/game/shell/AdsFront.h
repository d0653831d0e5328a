#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// What the subsystems below the ads manager ask of the game's advertising and analytics
// front: the splash its interstitial, the panels and the car their events. The ads manager
// implements it and claims it at creation, so nothing below needs its header; while no front
// lives, events and ads are dropped.
class AdsFront {
 public:
  virtual void LogEvent(const std::string& name) = 0;
  virtual void ShowInterstitialAd() = 0;

  template <class Front>
  static void claim(Front& front) {
    front_ = static_cast<engine::Component*>(&front);
  }
  static AdsFront* current() { return dynamic_cast<AdsFront*>(front_.get()); }

 protected:
  ~AdsFront() = default;

 private:
  static inline engine::Ref<engine::Component> front_;
};

// One analytics event through the front, if one lives.
inline void logAnalyticsEvent(const std::string& name) {
  if (AdsFront* front = AdsFront::current()) front->LogEvent(name);
}

}  // namespace game
