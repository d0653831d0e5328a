/*
 * Limits how far an axis value moves per step: 0.3 for a dt of 0.1.
 */
#include "engine/input/SmoothedAxis.h"

#include "engine/core/Math.h"

namespace engine {

void SmoothedAxis::step(float raw, float dt) {
  // Written this way so that NaN also becomes 0.
  if (!(dt > 0)) dt = 0;
  if ((raw > 0 && value_ < 0) || (raw < 0 && value_ > 0)) value_ = 0;
  value_ = moveTowards(value_, raw, kUnitsPerSecond * dt);
}

}  // namespace engine
