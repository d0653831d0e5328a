#pragma once
#include <cstdint>

namespace engine {

// The engine's clock. Scaled values stop at time scale 0; unscaled ones always run.
// Inside onFixedUpdate, deltaTime() reads the fixed step.
class Time {
 public:
  // What carries from one frame to the next (each frame's deltas come from its own length).
  struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double sceneLoadTime = 0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool operator==(const Clock&) const = default;
  };
  Clock clock() const { return {time_, unscaledTime_, fixedTime_, sceneLoadTime_, timeScale_, frameCount_}; }

  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // caps physics catch-up per frame

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double frameSeconds() const { return unscaledDelta_; }  // this frame's wall-clock length, as given
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double sceneLoadTime_ = 0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
