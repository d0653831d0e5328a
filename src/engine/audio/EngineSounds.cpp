#include <cmath>

#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/Synth.h"

// The three engine layers the car crossfades and pitches with its revs. Each is one second
// of a four-cylinder engine whose cycle rate divides the sample rate, so the clip holds a
// whole number of periods of every harmonic and loops without a seam.
namespace engine::synth {

namespace {

constexpr int kCylinders = 4;

struct EngineVoicing {
  const char* name;
  int cycleHz;    // engine cycles (two crank turns) per second; divides the sample rate
  double bodyHz;  // low exhaust resonance
  double bodyDecay;
  double raspHz;  // upper resonance, the growl
  float rasp;
  float drive;    // saturation: more is grittier
  std::uint64_t seed;
};

// One cylinder's exhaust pulse: a pressure bump ringing the exhaust's resonances, with a
// burst of noise. Each cylinder sounds a little different, which gives the engine its lope.
Samples firingPulse(const EngineVoicing& v, Rng& rng) {
  const int length = framesOf(0.06);
  const float level = rng.range(0.8f, 1.0f);
  const double body = v.bodyHz * rng.range(0.95f, 1.05f);
  const double rasp = v.raspHz * rng.range(0.93f, 1.07f);
  Biquad hiss = Biquad::bandPass(v.raspHz * 1.7, 1.5);
  Samples pulse(length);
  for (int i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    const float bump = t < 0.002 ? 0.5f - 0.5f * sine(t / 0.002 + 0.25) : 0.0f;
    const float ring = sine(body * t) * decay(t, v.bodyDecay) +
                       v.rasp * sine(rasp * t) * decay(t, 0.0018);
    const float noise = 0.35f * hiss.process(rng.bipolar()) * decay(t, 0.003);
    pulse[i] = level * (0.6f * bump + ring + noise);
  }
  return pulse;
}

ClipPtr engineLayer(const EngineVoicing& v) {
  const int period = kRate / v.cycleHz;
  Rng rng(v.seed);
  Samples pulses[kCylinders];
  int offsets[kCylinders];
  for (int c = 0; c < kCylinders; ++c) {
    pulses[c] = firingPulse(v, rng);
    offsets[c] = c * period / kCylinders + int(rng.range(-0.04f, 0.04f) * period / kCylinders);
  }
  Samples loop(kRate);
  for (int cycle = 0; cycle < v.cycleHz; ++cycle)
    for (int c = 0; c < kCylinders; ++c) addWrapped(loop, 1, cycle * period + offsets[c], pulses[c], 1, 1);
  removeDc(loop);
  for (int i = 0; i < kRate; ++i) {
    const double t = double(i) / kRate;
    // Crank whine and a slow breathing of the level, both whole cycles per loop.
    const float whine = 0.05f * sine(2 * v.cycleHz * t) + 0.03f * sine(4 * v.cycleHz * t + 0.3);
    const float breathe = 1.0f + 0.06f * sine(t) + 0.04f * sine(3 * t + 0.1);
    loop[i] = std::tanh(v.drive * (loop[i] * breathe + whine));
  }
  removeDc(loop);
  normalise(loop, 0.9f);
  return makeClip(v.name, 1, std::move(loop));
}

}  // namespace

ClipPtr engineIdle() { return engineLayer({"engine_idle", 8, 85.0, 0.012, 480.0, 0.35f, 1.2f, 11}); }
ClipPtr engineLow() { return engineLayer({"engine_low", 15, 120.0, 0.008, 760.0, 0.5f, 1.6f, 12}); }
ClipPtr engineHigh() { return engineLayer({"engine_high", 30, 170.0, 0.005, 1250.0, 0.7f, 2.2f, 13}); }

}  // namespace engine::synth
