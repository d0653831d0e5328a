#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A colour a meter takes while its value is above `above`.
struct MeterStage {
  float above = 0;
  engine::Color color;
};

// A labelled bar on the driving HUD showing a value from 0 (empty) to 1 (full): the busted
// meter of a chase, the security meter of an escort. The mission that owns it may write the
// fill image directly, as a meter image; the setters here keep the value in 0..1 and, when
// stages are given, colour the bar by them.
class HudMeter : public engine::Component {
 public:
  engine::Ref<engine::Image> fill;  // horizontal fill from the left
  engine::Ref<engine::Text> caption;
  // Highest first: the first stage the value is above gives the colour, else the last one's.
  std::vector<MeterStage> stages;

  void setValue(float value);
  float value() const;
  void setColor(engine::Color color);
  void setLabel(std::string label);
};

}  // namespace game
