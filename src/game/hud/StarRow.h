#pragma once
#include <array>

#include "engine/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

// Three stars in a row, lit up to a count: a level's stars on its grid button, a result's on
// the result card.
class StarRow : public engine::Component {
 public:
  static constexpr int kStars = 3;
  std::array<engine::Ref<engine::Image>, kStars> stars;
  engine::Color lit{1.0f, 0.8f, 0.2f, 1.0f};
  engine::Color unlit{0.35f, 0.38f, 0.48f, 0.7f};

  // Lights the first `count` stars (held to 0..3).
  void show(int count);
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace game
