#pragma once
#include <memory>

#include "content/city/City.h"
#include "engine/core/Component.h"

namespace content {

// Carried by the city's root object, so whoever drives in the town while the scene runs
// (the autopilot, mission set-up) can reach its road graph and places.
class CityMap : public engine::Component {
 public:
  std::shared_ptr<const City> city;
};

}  // namespace content
