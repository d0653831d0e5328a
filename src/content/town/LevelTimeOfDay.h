#pragma once
#include "content/city/TimeOfDay.h"
#include "engine/core/Engine.h"

namespace content {

// On a level's mission object: when the level (or the open world's task) begins, the town
// turns to its time of day.
class LevelTimeOfDay : public engine::Component {
 public:
  TimeOfDay time = TimeOfDay::Day;

  void onEnable() override;
};

}  // namespace content
