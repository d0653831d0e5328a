#pragma once

namespace engine {

// Grip of a tyre against slip (see WheelHit for the slips). The force rises from zero to the
// extremum, then falls to the asymptote and stays there; values are newtons while the tyre
// carries its share of the body's weight, and are scaled by stiffness.
struct WheelFrictionCurve {
  float extremumSlip = 1.0f;
  float extremumValue = 20000.0f;
  float asymptoteSlip = 2.0f;
  float asymptoteValue = 10000.0f;
  float stiffness = 1.0f;

  // Force at `slip` (either sign); never negative.
  float evaluate(float slip) const;
  // Force the tyre can give at `slip`: below the extremum it holds up to the peak.
  float grip(float slip) const;
};

}  // namespace engine
