/*
 * Turns slip of either sign into tyre force: a parabola up to the peak, a smooth fall, then a flat
 * tail.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::evaluate(float slip) const {
  const float s = std::abs(slip);
  const float peak = std::max(0.0f, extremumValue);
  const float tail = std::max(0.0f, asymptoteValue);
  float value;
  if (s < extremumSlip) {
    // Rises with twice the mean slope and arrives flat at the peak.
    const float t = s / extremumSlip;
    value = peak * t * (2.0f - t);
  } else if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    // With the default curve, slip 1.5 gives t = 0.5 and 15000.
    value = peak + (tail - peak) * t * t * (3.0f - 2.0f * t);
  } else {
    value = tail;
  }
  return value * std::max(0.0f, stiffness);
}

float WheelFrictionCurve::grip(float slip) const {
  // Lifting small slips to extremumSlip skips the rising part of the curve.
  return evaluate(std::max(std::abs(slip), extremumSlip));
}

}  // namespace engine
