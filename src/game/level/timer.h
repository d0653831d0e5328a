#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "game/shell/StoredKeys.h"

namespace engine {
class Text;
}

namespace game {

// The 300-second countdown of every level and open-world task: it counts down on each physics
// step (scaled time, so a pause holds it), shows "MM:SS" and fails the run of the selected
// mode's manager once when it runs out.
class timer : public engine::Component {
 public:
  static inline engine::Ref<timer> instance;
  static constexpr float kFullTime = kCountdownSeconds;

  engine::Ref<engine::Text> timer1;
  bool timerIsRunning = false;

  void startcounternow();
  void UpdateLevelTimer(float totalSeconds);
  float remaining() const { return totalTime; }
  bool started() const { return started_; }  // counted since this scene's level began, running or held

  void onCreate() override { instance = this; }
  void onFixedUpdate() override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  float totalTime = kFullTime;
  bool started_ = false;
};

// The countdown's display text for `totalSeconds` left: minutes (floored) and seconds
// (rounded half to even, 60 rolling over), each at least two digits.
std::string countdownText(float totalSeconds);

}  // namespace game
