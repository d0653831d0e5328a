#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The car HUD's elements, drawn by VehicleCamera::ShowCarUI.
struct CarUIClass {
  engine::Ref<engine::Image> tachometerNeedle;
  engine::Ref<engine::Image> barShiftGUI;  // boost bar, scaled along x by the reserve
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> GearText;
};

}  // namespace game
