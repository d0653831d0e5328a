#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A garage car's stats and price, set per car in the menu scene. The bars move toward
// topSpeed, handling and accleration; the buy button charges carPrice.
class CarStats : public engine::Component {
 public:
  std::string vehicleName;
  std::string vechicleClass;
  float topSpeed = 0;
  float handling = 0;
  float accleration = 0;
  float nitro = 0;
  int carPrice = 0;
};

}  // namespace game
