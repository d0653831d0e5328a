#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

// The parking overlay shown while the car settles into a bay: the bay's outline seen from
// above (green when the car is in it, red when not), a bar along its top and one along its
// bottom that fill as the car lines up, and the "P" badge with its pulse. The parking bay's
// mission drives it through these setters or through the images themselves.
class ParkingOverlay : public engine::Component {
 public:
  static constexpr const char* kPulseClip = "Pulse";
  static inline const engine::Color kInBay{0, 1, 0, 1};
  static inline const engine::Color kOutOfBay{1, 0, 0, 1};

  engine::Ref<engine::Image> badge;  // its object carries the pulse animation
  engine::Ref<engine::Image> upperbar;
  engine::Ref<engine::Image> lowerbar;
  std::vector<engine::Ref<engine::Image>> outline;  // the bay's four edges

  // Both bars, 0 (empty) to 1 (full).
  void setBars(float fill);
  void setInBay(bool inBay);
  void playBadge();
  void stopBadge();
};

}  // namespace game
