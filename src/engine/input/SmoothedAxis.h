#pragma once

namespace engine {

// A virtual axis that follows its raw value at a fixed rate, the way a thumb on a key feels
// like a stick: it moves toward the raw value (or back to 0) by `unitsPerSecond`, and jumps to
// 0 first when the raw value points the other way, so reversing the steering is immediate.
class SmoothedAxis {
 public:
  static constexpr float kUnitsPerSecond = 3.0f;

  void step(float raw, float dt);
  float value() const { return value_; }

 private:
  float value_ = 0;
};

}  // namespace engine
