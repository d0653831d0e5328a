#include <cmath>

#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/Synth.h"

// Police sirens: a horn-like tone swept between two pitches. The sweep repeats a whole
// number of times per clip and the tone's phase is trimmed to end on a whole cycle, so both
// loop without a seam.
namespace engine::synth {

namespace {

struct SirenSweep {
  const char* name;
  double lowHz, highHz;
  int sweepFrames;  // one rise and fall
  int sweeps;       // per clip
  double rise;      // share of the sweep spent rising
};

float smoothstep(double x) { return float(x * x * (3 - 2 * x)); }

// 0 at the bottom of the sweep, 1 at the top; flat at both turns.
float sweepShape(double u, double rise) {
  return u < rise ? smoothstep(u / rise) : smoothstep(1 - (u - rise) / (1 - rise));
}

ClipPtr siren(const SirenSweep& s) {
  const int length = s.sweepFrames * s.sweeps;
  std::vector<double> hz(length);
  double cycles = 0;
  for (int i = 0; i < length; ++i) {
    const double u = double(i % s.sweepFrames) / s.sweepFrames;
    hz[i] = s.lowHz + (s.highHz - s.lowHz) * sweepShape(u, s.rise);
    cycles += hz[i] / kRate;
  }
  const double trim = std::round(cycles) / cycles;

  Samples loop(length);
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    // Odd harmonics like a horn speaker, with a touch of the second for its rasp.
    loop[i] = std::tanh(0.9f * (sine(phase) + 0.33f * sine(3 * phase) + 0.15f * sine(5 * phase) +
                                0.08f * sine(7 * phase) + 0.12f * sine(2 * phase + 0.25)));
    phase += hz[i] * trim / kRate;
  }
  normalise(loop, 0.85f);
  return makeClip(s.name, 1, std::move(loop));
}

}  // namespace

// The long rise and fall, about five seconds a sweep.
ClipPtr sirenWail() { return siren({"siren_wail", 620.0, 1380.0, framesOf(4.8), 1, 0.45}); }
// The rapid warble, three sweeps a second.
ClipPtr sirenYelp() { return siren({"siren_yelp", 720.0, 1550.0, framesOf(1.0 / 3.0), 12, 0.5}); }

}  // namespace engine::synth
