#pragma once
#include "content/missions/MissionHud.h"
#include "engine/core/Engine.h"

namespace content {

// The drive fixture's run through the mission widgets, over and over: the busted meter
// draining from full to empty in four seconds, the security meter stepping down its stages,
// then the parking overlay with the car in the bay.
class MissionHudTour : public engine::Component {
 public:
  static constexpr float kRound = 15.0f;  // seconds of one run through

  MissionHud hud;

  void onUpdate() override;

 private:
  float clock_ = 0;
};

}  // namespace content
